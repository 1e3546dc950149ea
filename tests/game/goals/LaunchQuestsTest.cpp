/*
 * Follows launch quests from creation to payment or expiry, first through LaunchQuestBook and then
 * through the list screen. A quest is kept as JSON text in a stored list; choosing one stores its
 * text as the active quest, and a separate trigger flag says that a launch succeeded. Payment
 * needs both, for the same quest, and then clears both along with the list entry. Time is play
 * time passed in as a number or set on a DateProvider, so nothing waits on a real clock. Tests
 * that need known ids script the draws before adding quests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/FloatText.h"
#include "engine/util/Random.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/calendar/DateProvider.h"
#include "game/core/store/Player.h"
#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"
#include "game/goals/missions/MissionBook.h"
#include "game/goals/quests/LaunchQuestBook.h"
#include "game/goals/quests/QuestKeys.h"
#include "game/goals/quests/WeeklyLaunchQuestsList.h"
#include "game/goals/quests/WeeklyQuest.h"
#include "game/goals/quests/WeeklyQuestEntry.h"
#include "game/presentation/buttons/PressButton.h"
#include "support/SentenceCoverage.h"

namespace game {
namespace {

using Kind = LaunchQuestBook::Kind;

// Gives each test the player store with its missions set up, and helpers that add quests with
// known ids and read back the stored ones.
class LaunchQuests : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        MissionBook::SetMissions();
    }
    void TearDown() override {
        // The id source is shared between tests, so scripted numbers left unused would otherwise
        // be drawn by the next one.
        LaunchQuestBook::IdDraws().ClearScript();
        test::PlayerTestStore::TearDown();
    }
    // Adds a quest with a chosen id. ASSERT can't be used in a function that returns a value, so a
    // failed Add is reported by EXPECT and an empty entry is returned instead of reading an empty
    // optional.
    static WeeklyQuestEntry Made(Kind kind, std::int32_t now, int id) {
        LaunchQuestBook::IdDraws().ScriptInts({id});
        auto q = LaunchQuestBook::Add(kind, now);
        EXPECT_TRUE(q);
        return q ? *q : WeeklyQuestEntry{};
    }
    // Ids in stored order. Each stored text has to parse, since the result is used without a
    // check.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& t : LaunchQuestBook::Texts()) ids.push_back(WeeklyQuestEntry::FromJson(t)->id);
        return ids;
    }

    sa::World world;
};

TEST_F(LaunchQuests, ARecordIsStoredWithItsFieldsInOrderAndReadsBackTheSame) {
    const WeeklyQuestEntry q = Made(Kind::Government, 5000, 123456);
    const std::string text = q.ToJson();
    EXPECT_EQ(text,
              "{\"id\":\"123456\",\"title\":\"Government quest\",\"description\":\"Launch a government packet. "
              "Require <color=cyan>Launch zone</color>.\",\"popularity\":15000,\"xp\":200,\"money\":25000,"
              "\"startTimestamp\":5000,\"endTimestamp\":6200,\"duration\":1200}");
    EXPECT_EQ(LaunchQuestBook::Texts(), std::vector<std::string>{text});
    const auto back = WeeklyQuestEntry::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), text);  // rows recognise their quest by this text
    EXPECT_TRUE(Logged("Constructor 2" + sa::FloatText::Format(5000.f)));
    // Empty text, broken JSON, an array in place of an object, and an object without an id all
    // give no entry.
    for (const char* bad : {"", "{err", "[1,2]", "{\"title\":\"no id\"}"}) EXPECT_FALSE(WeeklyQuestEntry::FromJson(bad));
}

TEST_F(LaunchQuests, EachMakerGivesItsQuestWithTwentyMinutesToRun) {
    struct Case {
        Kind kind;
        const char* title;
        const char* description;
        int money, xp, popularity;
    };
    // Neither title nor description tells the kinds apart: three share "Government quest", and
    // Supplies and Satellite share a description while paying 7200 and 20000.
    const Case cases[] = {
        {Kind::Government, "Government quest", "Launch a government packet. Require <color=cyan>Launch zone</color>.",
         25000, 200, 15000},
        {Kind::Supplies, "Rocket quest", "Launch a rocket and sent supplies. Require <color=cyan>Launch zone</color>.",
         7200, 200, 10000},
        {Kind::Satellite, "Government quest",
         "Launch a rocket and sent supplies. Require <color=cyan>Launch zone</color>.", 20000, 200, 15000},
        {Kind::Probe, "Government quest", "Launch a rocket and sent probe. Require <color=cyan>Launch zone</color>.",
         20000, 200, 15000},
    };
    for (const Case& c : cases) {
        // No ids are scripted here, so the range checks below apply to real draws.
        const auto q = LaunchQuestBook::Add(c.kind, 700);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->title, c.title);
        EXPECT_EQ(q->description, c.description);
        EXPECT_EQ(q->money, c.money);
        EXPECT_EQ(q->xp, c.xp);
        EXPECT_EQ(q->popularity, c.popularity);
        EXPECT_EQ(q->duration, 1200);
        EXPECT_EQ(q->startTimestamp, 700.f);
        // The end is start plus duration: 700 + 1200 = 1900.
        EXPECT_EQ(q->endTimestamp, 1900.f);
        EXPECT_EQ(q->id.size(), 6u);
        EXPECT_GE(std::stoi(q->id), 111111);
        EXPECT_LE(std::stoi(q->id), 999998);
    }
    // The makers other than the weekly one add without the size check.
    EXPECT_EQ(LaunchQuestBook::Texts().size(), 4u);
    // The longest record, made late in a long game, still fits an element of the stored list.
    EXPECT_TRUE(LaunchQuestBook::Add(Kind::Supplies, 16777216));
}

TEST_F(LaunchQuests, AtMostThreeGovernmentQuestsWaitAndANewOneTakesAFreeId) {
    // Five draws for three quests: the first takes 555555, the second draws it again and moves on
    // to 111111, the third meets it once more and ends with 999998.
    LaunchQuestBook::IdDraws().ScriptInts({555555, 555555, 111111, 555555, 999998});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(LaunchQuestBook::AddNewMission(10 * i));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"555555", "111111", "999998"}));
    // AddNewMission refuses when three quests wait, and the stored list stays as it was.
    EXPECT_FALSE(LaunchQuestBook::AddNewMission(40));
    EXPECT_EQ(LaunchQuestBook::Texts().size(), 3u);
}

TEST_F(LaunchQuests, TheClockCountsPlayTimeDownAndTheQuestExpiresAtZero) {
    const WeeklyQuestEntry q = Made(Kind::Government, 5000, 222222);
    struct Tick {
        int now;
        const char* shown;
        bool expired;
    };
    // The quest ends at 6200, so at 6075 there are 125 seconds left, shown as 02:05. It counts as
    // expired from exactly zero. At 6300 the -100 seconds split into -1 minute and -40 seconds,
    // each with its own sign.
    const Tick ticks[] = {{5000, "20:00", false}, {6075, "02:05", false}, {6140, "01:00", false},
                          {6199, "00:01", false}, {6200, "00:00", true},  {6300, "-1:-40", true}};
    for (const Tick& t : ticks) {
        const auto clock = LaunchQuestBook::ClockAt(q, t.now);
        EXPECT_EQ(clock.text, t.shown) << t.now;
        EXPECT_EQ(clock.expired, t.expired) << t.now;
    }
    const std::string text = q.ToJson();
    // One second early nothing is removed; at 6200 itself the quest goes.
    EXPECT_FALSE(LaunchQuestBook::ExpireIfDue(q, text, 6199));
    EXPECT_EQ(LaunchQuestBook::Texts().size(), 1u);
    EXPECT_TRUE(LaunchQuestBook::ExpireIfDue(q, text, 6200));
    EXPECT_TRUE(LaunchQuestBook::Texts().empty());
}

TEST_F(LaunchQuests, ExpiringRemovesExactlyThatQuestAndClearsItOnlyWhenActive) {
    // B was made at play time 120000: its text holds A's id among its digits.
    const WeeklyQuestEntry a = Made(Kind::Government, 100, 120000);
    // Removing each text that merely contains A's id would take this quest as well, because its
    // start time has the same digits.
    const WeeklyQuestEntry b = Made(Kind::Supplies, 120000, 333333);
    const WeeklyQuestEntry c = Made(Kind::Probe, 120000, 444444);
    ASSERT_NE(b.ToJson().find(a.id), std::string::npos);
    LaunchQuestBook::Choose(b.ToJson());
    // Stands in for a successful launch while B is the active quest.
    Player::UnlockItem(QuestKeys::kCompletedTrigger);

    // A ended at 1300, so it is due, and the other two keep their order.
    EXPECT_TRUE(LaunchQuestBook::ExpireIfDue(a, a.ToJson(), 2000));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"333333", "444444"}));
    // Another quest's expiry leaves the active one and its launch alone.
    EXPECT_EQ(Player::Get(QuestKeys::ActiveQuest()), b.ToJson());
    EXPECT_TRUE(LaunchQuestBook::LaunchSucceeded());

    // A stored text written another way is still that quest, found by its id.
    std::vector<std::string> texts = LaunchQuestBook::Texts();
    // The leading space makes the stored text differ from c.ToJson(), so a comparison of whole
    // texts would miss it.
    texts[1] = " " + texts[1];
    Player::SetStringArray(QuestKeys::kQuestList, texts);
    // The time 0 is far before the quest's end; finishNow removes it all the same.
    LaunchQuestBook::ExpireIfDue(c, c.ToJson(), 0, /*finishNow=*/true);
    EXPECT_EQ(Ids(), std::vector<std::string>{"333333"});

    // 120000 + 1200 = 121200 is the first moment B is due. B is the active quest, so its expiry
    // also clears the active text and the launch flag.
    EXPECT_TRUE(LaunchQuestBook::ExpireIfDue(b, b.ToJson(), 121200));
    EXPECT_TRUE(LaunchQuestBook::Texts().empty());
    EXPECT_EQ(Player::Get(QuestKeys::ActiveQuest()), "");
    EXPECT_FALSE(LaunchQuestBook::LaunchSucceeded());
}

TEST_F(LaunchQuests, OnlyTheActiveQuestWithASuccessfulLaunchPaysAndOnlyOnce) {
    const WeeklyQuestEntry a = Made(Kind::Government, 0, 200000);
    const WeeklyQuestEntry b = Made(Kind::Supplies, 0, 300000);
    // Taken beforehand because only the gain is checked; money is known to start at 0.
    const int popularity = Player::GetPopularity();

    LaunchQuestBook::Choose(a.ToJson());
    EXPECT_FALSE(LaunchQuestBook::Complete(a, a.ToJson()));  // not launched yet
    Player::UnlockItem(QuestKeys::kCompletedTrigger);
    // The launch flag doesn't say which quest it was for. The active quest does, so B is refused
    // while A is chosen.
    EXPECT_FALSE(LaunchQuestBook::Complete(b, b.ToJson()));  // launched, but for the other quest
    EXPECT_EQ(Player::GetMoney(), 0);

    EXPECT_TRUE(LaunchQuestBook::Complete(a, a.ToJson()));
    EXPECT_EQ(Player::GetMoney(), 25000);
    EXPECT_EQ(Player::GetPopularity(), popularity + 15000);
    EXPECT_EQ(Player::Get(QuestKeys::kTotalQuests), 1);
    EXPECT_EQ(Ids(), std::vector<std::string>{"300000"});
    EXPECT_EQ(Player::Get(QuestKeys::ActiveQuest()), "");
    // Clearing the flag with the payment keeps one launch from paying for the next quest chosen.
    EXPECT_FALSE(LaunchQuestBook::LaunchSucceeded());
    EXPECT_FALSE(LaunchQuestBook::Complete(a, a.ToJson()));
    EXPECT_EQ(Player::GetMoney(), 25000);
}

TEST_F(LaunchQuests, ChoosingAnotherQuestForgetsTheLaunchMadeForTheFirst) {
    const WeeklyQuestEntry a = Made(Kind::Government, 0, 200000);
    const WeeklyQuestEntry b = Made(Kind::Supplies, 0, 300000);
    LaunchQuestBook::Choose(a.ToJson());
    Player::UnlockItem(QuestKeys::kCompletedTrigger);
    // Choosing the active quest again must not cost the player a launch already made.
    LaunchQuestBook::Choose(a.ToJson());  // the same again: still launched
    EXPECT_TRUE(LaunchQuestBook::LaunchSucceeded());
    LaunchQuestBook::Choose(b.ToJson());
    EXPECT_FALSE(LaunchQuestBook::LaunchSucceeded());
    // B is active but not launched, and A below is no longer active, so neither can be paid.
    EXPECT_FALSE(LaunchQuestBook::Complete(b, b.ToJson()));
    EXPECT_FALSE(LaunchQuestBook::Complete(a, a.ToJson()));
}

TEST_F(LaunchQuests, TheTenthCompletedQuestCompletesItsMission) {
    for (int i = 1; i <= 10; ++i) {
        // Gives ids from 111111 to 211110, all different and within the range of real draws.
        const WeeklyQuestEntry q = Made(Kind::Supplies, 0, 100000 + 11111 * i);
        LaunchQuestBook::Choose(q.ToJson());
        // Each payment clears the active quest and the flag, so choosing and launching are
        // repeated on every turn.
        Player::UnlockItem(QuestKeys::kCompletedTrigger);
        ASSERT_TRUE(LaunchQuestBook::Complete(q, q.ToJson()));
        // Expected false for the first nine turns and true on the tenth, so an early unlock fails
        // too.
        EXPECT_EQ(Player::IsUnlocked(LaunchQuestBook::kTenQuestsGoal), i == 10) << i;
        EXPECT_EQ(Player::IsUnlocked("Mission32_unlocked"), i == 10) << i;
    }
}

// The list screen with its rows, on a calendar at a set play time.
class QuestRows : public LaunchQuests {
  protected:
    void SetUp() override {
        LaunchQuests::SetUp();
        // The template stays registered beyond this fixture. Its maker captures nothing and takes
        // the world as an argument, so it holds no pointer to a finished test.
        sa::Templates::Default().Register("TestQuestRow", [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* row = w.CreateObject("Row", parent);
            auto* view = row->AddComponent<WeeklyQuest>();
            auto label = [&](const char* name) {
                return sa::Handle<sa::Label>(w.CreateObject(name, row)->AddComponent<sa::Label>(""));
            };
            view->titletxt = label("Title");
            view->descriptiontxt = label("Description");
            view->timetxt = label("Time");
            view->moneytxt = label("Money");
            view->go = sa::Handle<PressButton>(w.CreateObject("Go", row)->AddComponent<PressButton>());
            view->complete = sa::Handle<PressButton>(w.CreateObject("Complete", row)->AddComponent<PressButton>());
            return row;
        });
        date = world.CreateObject("Date")->AddComponent<DateProvider>();
        screen = world.CreateObject("Screen");
        badge = world.CreateObject("Badge");
        badge->SetActive(false);
        // The list is a child of the screen, so switching the screen off hides it, while the tests
        // can still call its methods directly.
        list = world.CreateObject("List", screen)->AddComponent<WeeklyLaunchQuestsList>();
        list->panelResource = "TestQuestRow";
        list->warnQuest = badge->handle();
        // The screen is hidden before the first frame, so each test starts with a closed list and
        // no badge.
        screen->SetActive(false);
        world.Frame(0.01f);
    }
    // Sets the play time and runs one frame, so that the components can react to it before the
    // test looks.
    void At(double seconds) {
        date->counter = seconds;
        world.Frame(0.01f);
    }
    // Gives null when there is no such child or it has no WeeklyQuest. Fetch the row again after
    // the stored quests change, as its object may have been replaced.
    WeeklyQuest* Row(size_t i) const {
        sa::GameObject* o = list->gameObject().child(i);
        return o ? o->GetComponent<WeeklyQuest>() : nullptr;
    }
    static std::string Text(const sa::Handle<sa::Label>& l) { return l->text(); }

    DateProvider* date = nullptr;
    sa::GameObject* screen = nullptr;
    sa::GameObject* badge = nullptr;
    WeeklyLaunchQuestsList* list = nullptr;
};

TEST_F(QuestRows, ANewQuestWhileTheListIsHiddenShowsTheBadgeUntilTheListIsShown) {
    TextAssets::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "text");
    Translation::Load();
    At(100.0);
    list->AddNewMission();
    EXPECT_TRUE(badge->activeSelf());
    // Opening the list is what clears the badge; no quest has been chosen or removed.
    screen->SetActive(true);
    EXPECT_FALSE(badge->activeSelf());
    list->AddNewMission();  // seen at once: no badge
    list->AddNewMission();
    EXPECT_FALSE(badge->activeSelf());
    screen->SetActive(false);
    list->AddNewMission();  // three wait: nothing new, no badge
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(LaunchQuestBook::Texts().size(), 3u);
    world.Frame(0.01f);
    screen->SetActive(true);
    world.Frame(0.01f);
    // The list has now been opened twice, yet there is one row for each stored quest and no
    // leftovers.
    EXPECT_EQ(list->gameObject().childCount(), 3u);
    EXPECT_EQ(Text(Row(0)->descriptiontxt), "Launch a government packet. Require <color=cyan>Launch zone</color>.");
}

TEST_F(QuestRows, TheActiveRowShowsItAndOnlyItCompletesAndItsClockStopsOnceLaunched) {
    At(5000.0);
    // The quests are made at 5000 and 5100, so they end at 6200 and 6300; the clock values below
    // follow from that.
    LaunchQuestBook::IdDraws().ScriptInts({400000, 500000});
    list->AddNewMission();
    At(5100.0);
    list->AddNewMission();
    screen->SetActive(true);
    At(5100.0);
    // A second frame, so that rows built during the first one have had a frame of their own.
    At(5100.0);
    WeeklyQuest* first = Row(0);
    WeeklyQuest* second = Row(1);
    ASSERT_TRUE(first && second);
    // 6200 - 5100 = 1100 seconds, which is 18 minutes and 20 seconds.
    EXPECT_EQ(Text(first->timetxt), "18:20");
    EXPECT_EQ(Text(first->titletxt), "Government quest");
    EXPECT_EQ(Text(first->moneytxt), "25000");
    EXPECT_TRUE(first->go->enabled);
    EXPECT_FALSE(first->complete->enabled);

    // Go makes the first quest the active one, so the launch set on the next line counts for it.
    first->Go();
    Player::UnlockItem(QuestKeys::kCompletedTrigger);
    At(6000.0);
    EXPECT_EQ(Text(first->titletxt), "Government quest <color=cyan>(ACTIVE)</color>");
    EXPECT_FALSE(first->go->enabled);
    EXPECT_TRUE(first->complete->enabled);
    EXPECT_FALSE(second->complete->enabled);  // the launch was not for this one
    EXPECT_EQ(Text(first->timetxt), "18:20");  // stopped where the launch found it
    // The second clock runs on: 6300 - 6000 = 300 seconds. Had the first not stopped, it would
    // read 03:20.
    EXPECT_EQ(Text(second->timetxt), "05:00");
    // Called directly although its button is off: the refusal doesn't depend on the button alone.
    second->Complete();
    EXPECT_EQ(Player::GetMoney(), 0);

    // Past its end the launched quest still waits to be collected; the other expires.
    At(6400.0);
    At(6400.0);
    EXPECT_EQ(LaunchQuestBook::Texts().size(), 1u);
    // The list lost a quest, so the old pointer is not used again. The quest left is the launched
    // one, now in the first place.
    first = Row(0);
    ASSERT_TRUE(first);
    At(6400.0);
    EXPECT_TRUE(first->complete->enabled);
    // Paid at 6400, although the quest's time ran out at 6200, because the launch came before the
    // end.
    first->Complete();
    EXPECT_EQ(Player::GetMoney(), 25000);
    EXPECT_TRUE(LaunchQuestBook::Texts().empty());
}

TEST(LaunchQuestTexts, EveryQuestSentenceIsInEveryLanguage) {
    // The sentences are written out here, so a changed title or description in the quest makers
    // has to be changed here too. Two titles and three descriptions cover the four kinds.
    test_support::ExpectEverySentenceInEveryLanguage(
        {"Government quest", "Rocket quest", WeeklyQuest::kActiveMark,
         "Launch a government packet. Require <color=cyan>Launch zone</color>.",
         "Launch a rocket and sent supplies. Require <color=cyan>Launch zone</color>.",
         "Launch a rocket and sent probe. Require <color=cyan>Launch zone</color>."});
}

}  // namespace
}  // namespace game
