/*
 * Exercises the mission list screen from stored missions to label texts. The fixture stores the
 * missions, builds the scene, opens the panel and runs a frame; the tests then read the entries
 * from the object tree, where each is named after its mission id. A completion raises
 * MissionList::SIGNAL_REFRESH, and the list takes it up in a later frame, so a frame has to run
 * before the result is read. The last test needs no screen and looks up the catalogue's texts in
 * the table of languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/TextUtil.h"
#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"
#include "game/goals/missions/MissionBook.h"
#include "game/goals/missions/MissionCatalogue.h"
#include "game/goals/missions/MissionCompletion.h"
#include "game/goals/ui/MissionList.h"
#include "scenes/main/MissionList.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;

namespace {

class MissionListUiTest : public game::test::DiscoveryFixture {
  protected:
    void SetUp() override {
        DiscoveryFixture::SetUp();
        MissionBook::SetMissions();
        scenes::BuildMissionList(world);
        // The panel is made active before the frame runs, so that the frame can fill the open
        // list.
        world.FindPath("MissionList/SafeArea/Panel")->SetActive(true);
        world.Frame(0.02f);
    }

    sa::GameObject* Content() { return world.FindPath("MissionList/SafeArea/Panel/Scroll/Content"); }
    // Gives the ids in the order of the children. Destroyed and inactive children are skipped,
    // because an entry already given up by a rebuild could otherwise be counted beside its
    // replacement.
    std::vector<std::string> LiveEntries() {
        std::vector<std::string> ids;
        for (size_t i = 0; i < Content()->childCount(); ++i) {
            const sa::GameObject* c = Content()->child(i);
            if (!c->destroyed() && c->activeSelf()) ids.push_back(c->name());
        }
        return ids;
    }
    // The path starts below the content, as in "Mission5/Money", and has to exist; a check for an
    // absent part calls Find itself.
    std::string Text(const std::string& path) {
        return Content()->Find(path)->GetComponent<sa::Label>()->text();
    }
    // Unfinished entries have the mark too, only inactive, so its state and not its presence tells
    // whether a mission is done.
    bool Done(const std::string& id) { return Content()->Find(id + "/Done")->activeSelf(); }

    sa::World world;
};

}  // namespace

TEST_F(MissionListUiTest, ListsEveryMissionInStoredOrderWithItsRewards) {
    std::vector<std::string> ids;
    for (const auto& m : MissionCatalogue::Build()) ids.push_back(m.id);
    // Comparing whole lists checks the order and also that nothing besides the missions, such as a
    // template, shows up as an entry.
    EXPECT_EQ(LiveEntries(), ids);

    const struct {
        const char* id;
        const char* description;
        const char* money;
        const char* xp;
    } cases[] = {
        {"Mission0_2_1000000", "Collect 1.000.000 asteroids", "10000", "200"},  // plain decimals
        {"Mission19", "Reach 1mi money", "50000", "2000"},
        {"Mission5", "Sell first asteroid", "300", "20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(std::string(c.id) + "/Description"), c.description) << c.id;
        EXPECT_EQ(Text(std::string(c.id) + "/Money"), c.money) << c.id;
        EXPECT_EQ(Text(std::string(c.id) + "/XP"), c.xp) << c.id;
        EXPECT_FALSE(Done(c.id)) << c.id;
    }
    // Main missions come from their own template, with a heading above the description.
    EXPECT_EQ(Text("Main1/Title"), "Complete all puzzles");
    // The catalogue keeps colour tags in this text, but the label gives it back without them.
    EXPECT_EQ(Text("Main1/Description"), "Complete all puzzles in Deciphering Department");
    // Mission5 is an ordinary mission, and its entry has no heading child at all.
    EXPECT_EQ(Content()->Find("Mission5/Title"), nullptr);
}

TEST_F(MissionListUiTest, CompletionRebuildsTheListWithItsDoneMark) {
    MissionCompletion::TryAndUnlockOne("sell_first_asteroid");
    // The flag stays up until a frame runs; that frame rebuilds the list and lowers it.
    EXPECT_TRUE(MissionList::SIGNAL_REFRESH);
    world.Frame(0.02f);
    EXPECT_FALSE(MissionList::SIGNAL_REFRESH);
    EXPECT_TRUE(Done("Mission5"));
    EXPECT_FALSE(Done("Mission4"));
    // A rebuild that added entries without removing the old ones would show 136 instead of 68.
    EXPECT_EQ(LiveEntries().size(), MissionCatalogue::Build().size());  // the old entries went

    // A completion while the screen is shut shows when it opens again.
    world.FindPath("MissionList/SafeArea/Panel")->SetActive(false);
    MissionCompletion::TryAndUnlockOne("sell_first_planet");
    // Runs with the panel shut, so this frame must not use up the completion without it showing
    // after the panel opens.
    world.Frame(0.02f);
    world.FindPath("MissionList/SafeArea/Panel")->SetActive(true);
    world.Frame(0.02f);
    EXPECT_TRUE(Done("Mission4"));
    EXPECT_TRUE(Done("Mission5"));
}

// Every title and description the list shows, in every language of the table.
TEST(MissionTexts, EveryMissionTextIsTranslatedInEveryLanguage) {
    // Reads the real text files from the source tree, not a small table written for the test.
    TextAssets::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "text");
    Translation::Load();
    // Leads from an English text back to its table id. Missions carry the text and not that id, so
    // this is the way to the same entry in the other languages.
    std::map<std::string, std::string> idOf;
    for (const auto& [id, text] : Translation::GetLanguageValues("en-US"))
        idOf[Translation::Normalise(text)] = id;
    for (const auto& m : MissionCatalogue::Build()) {
        for (const std::string& text : {m.title, m.description}) {
            const auto id = idOf.find(Translation::Normalise(text));
            // Records the failure and goes on, so that one run names each absent text; the
            // iterator has nothing to point at here and must not be used.
            if (id == idOf.end()) {
                ADD_FAILURE() << m.id << ": \"" << text << "\" is not in the languages table";
                continue;
            }
            for (const char* lang : {"en-US", "pt-BR", "es-ES"}) {
                // Held in a local so that the iterator found in it stays valid for the check.
                const auto values = Translation::GetLanguageValues(lang);
                const auto it = values.find(id->second);
                EXPECT_TRUE(it != values.end() && !sa::TextUtil::IsBlank(it->second)) << m.id << " " << lang;
            }
        }
    }
    // Empties the shared table so that tests run later in the same process do not see these texts.
    Translation::LoadFromText("{}");
}
