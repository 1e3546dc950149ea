#pragma once
// Stands in for the tutorials' conversations that tables and departments start; each function left
// empty does nothing.
#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "game/agency/departments/IDepartmentConversations.h"
#include "game/tables/framework/ITableConversations.h"

namespace test_support {

struct ConversationsDouble final : game::ITableConversations, game::IDepartmentConversations {
    std::function<void()> tutorialHowToSellPlanets, notEnoughOre, welcomerTimed;

    void TutorialHowToSellPlanets() override { Call(tutorialHowToSellPlanets); }
    void NotEnoughOre() override { Call(notEnoughOre); }
    void WelcomerTimed() override { Call(welcomerTimed); }

  private:
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};

// Binds `d` (a new double when null) for both conversation services in `world`; returns it.
inline std::shared_ptr<ConversationsDouble> BindConversations(sa::World& world,
                                                              std::shared_ptr<ConversationsDouble> d = nullptr) {
    if (!d) d = std::make_shared<ConversationsDouble>();
    world.services().Bind<game::ITableConversations>(d);
    world.services().Bind<game::IDepartmentConversations>(d);
    return d;
}

}  // namespace test_support
