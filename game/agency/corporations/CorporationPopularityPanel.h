#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
class Label;
class Random;
}  // namespace sa

namespace game {

// One row of the popularity ranking: a rival company whose figure drifts every 70 seconds, or the
// player's agency, whose figure is the popularity balance. The row takes its place in the list.
class CorporationPopularityPanel : public sa::Component {
  public:
    static constexpr const char* kYouFormat = "<color=cyan>{0}</color> (you)";
    static constexpr const char* kLeadGoal = "pass_all_companies";

    std::string id;      // the company, stem of its popularity key
    std::string itemId;  // the corporation whose ownership shares this company's gains
    std::int32_t popularity = 10000;
    std::int32_t min = 0, max = 0;
    bool player = false;
    bool copyNameInId = false;
    sa::Handle<sa::Label> nameTxt;
    sa::Handle<sa::Label> popularityTxt;
    sa::Handle<sa::GameObject> crown;
    int index = 0;

    // One drift of the figure (a rival's timer runs it); stores the figure and pays the player's share.
    void Drift(sa::Random& random);
    // The player's row's name: the agency name as plain text in the row's markup.
    static std::string PlayerName();

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
