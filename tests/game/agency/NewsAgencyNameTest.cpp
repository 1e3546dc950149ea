#include <gtest/gtest.h>

#include "game/agency/news/News.h"
#include "game/core/store/Player.h"
#include "support/TestStore.h"

namespace {

// The agency name is the player's free text: markup typed into it must show as typed in the news,
// and a "{1}" in it must not pull in another argument.
TEST(NewsAgencyNameTest, TheNameIsOnlyAnArgumentAndItsMarkupShowsAsTyped) {
    const auto dir = test_support::FreshTestFolder("news-name");
    auto store = test_support::OpenTestStore(dir);
    game::Player::SetStore(store.get());
    game::Player::SaveAgencyName("<b>Nova</b> {1}");
    const std::string text = game::News::AgencyNews("Space agency {0} buys company {1} for {2} units", {"Acme", "5"});
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;   // no tag the labels would parse
    EXPECT_NE(text.find("Nova"), std::string::npos) << text;
    EXPECT_NE(text.find("{1}"), std::string::npos) << text;   // the name's own braces stay as typed
    EXPECT_NE(text.find("Acme"), std::string::npos) << text;
    game::Player::SetStore(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
