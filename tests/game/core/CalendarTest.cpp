/*
 * Drives the calendar component through simulated frames and checks how dates roll over, when
 * events are raised and what is saved. A test seeds PlayerStore, builds a scene with
 * StartCalendar, steps it with Frame and then reads the label, the component, the event counters
 * or the store. The fixture owns the PreferenceStore and hands PlayerStore a raw pointer to it, so
 * scene, pointer and store have to go in that order. Calling OpenStore and StartCalendar again on
 * the same folder plays a restart of the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/calendar/DateProvider.h"
#include "game/core/store/PlayerStore.h"
#include "support/TestFolder.h"

using namespace game;

namespace {

class CalendarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::FreshTestFolder("calendar");
        OpenStore();
    }
    void TearDown() override {
        // The scene goes while the store is still there, the raw pointer is cleared before its
        // target is freed, and the folder is removed once nothing has its files open.
        world_.reset();
        PlayerStore::SetStore(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    // A program run: the save as it was left, a new scene with the calendar and its events.
    void OpenStore() {
        world_.reset();
        PlayerStore::SetStore(nullptr);
        // Without this reset the assignment below would open a second store on the same files
        // while the first still lived, because make_unique runs before the old object is
        // destroyed.
        store_.reset();
        store_ = std::make_unique<sa::PreferenceStore>(
            sa::StoreOptions{dir_ / "prefs.db", dir_ / "prefs.key", {}, true});
        PlayerStore::SetStore(store_.get());
    }
    void StartCalendar() {
        world_.reset();  // worlds must go in the reverse order of their making
        world_ = std::make_unique<sa::World>();
        events = world_->CreateObject("Events")->AddComponent<DateEventHandler>();
        // The label is read when the event fires, not when the listener is added, so it may be
        // created further down as long as no frame runs in between.
        events->eventPerDay.AddListener([this] {
            ++days;
            labelAtDayEvent = label->text();
        });
        events->eventPerWeek.AddListener([this] { ++weeks; });
        events->eventPerMonth.AddListener([this] { ++months; });
        events->eventPerYear.AddListener([this] { ++years; });
        sa::GameObject* o = world_->CreateObject("Date");
        label = o->AddComponent<sa::Label>();
        calendar = o->AddComponent<DateProvider>();
    }
    // Writes the saved date before the scene is built, so that the calendar starts from it. A
    // master count of 10 makes the very first frame turn the day.
    void StartOn(int day, int month, int year, float masterCount) {
        PlayerStore::SetInt("prop_day", day);
        PlayerStore::SetInt("prop_month", month);
        PlayerStore::SetInt("prop_year", year);
        PlayerStore::SetFloat("prop_master_count", masterCount);
        StartCalendar();
    }
    void Frame(float dt) { world_->Frame(dt); }

    // These three point to components owned by the world: after OpenStore they dangle until
    // StartCalendar sets them again.
    DateEventHandler* events = nullptr;
    DateProvider* calendar = nullptr;
    sa::Label* label = nullptr;
    int days = 0, weeks = 0, months = 0, years = 0;
    std::string labelAtDayEvent;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<sa::PreferenceStore> store_;
    // Declared after the store so that members, destroyed in reverse order, also let the world go
    // first.
    std::unique_ptr<sa::World> world_;
};

TEST_F(CalendarTest, DayTicksRollMonthsAndYears) {
    struct Case {
        int day, month, year;
        const char* shown;
        int months, years;
    };
    const Case cases[] = {
        {3, 1, 1965, "4/1/1965", 0, 0},   {31, 1, 1965, "1/2/1965", 1, 0},
        {30, 4, 1965, "1/5/1965", 1, 0},  {28, 2, 1968, "29/2/1968", 0, 0},  // leap year
        {28, 2, 1900, "1/3/1900", 1, 0},                                     // century, not a leap year
        {28, 2, 2000, "29/2/2000", 0, 0},                                    // divisible by 400
        {31, 12, 1965, "1/1/1966", 1, 1},
    };
    for (const Case& c : cases) {
        // StartOn builds new event handlers, but the counters belong to the fixture and would
        // carry over from the case before.
        months = years = 0;
        StartOn(c.day, c.month, c.year, 10.f);
        Frame(0.1f);
        EXPECT_EQ(label->text(), c.shown) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(calendar->formattedDate, c.shown);
        // Month and year events have been raised by the end of the frame that turns the day; the
        // day event follows one frame later.
        EXPECT_EQ(months, c.months) << c.shown;
        EXPECT_EQ(years, c.years) << c.shown;
        // The new date must be in the store in the same frame, not only at some later save.
        EXPECT_EQ(std::to_string(PlayerStore::GetInt("prop_day", 0)) + "/" +
                      std::to_string(PlayerStore::GetInt("prop_month", 0)) + "/" +
                      std::to_string(PlayerStore::GetInt("prop_year", 0)),
                  c.shown);
    }
}

// The last year of the int range stays the year after it: the calendar saturates instead of wrapping.
TEST_F(CalendarTest, TheLastYearOfTheIntRangeSaturates) {
    StartOn(31, 12, 2147483647, 10.f);
    Frame(0.1f);
    // Day and month still roll over to 1/1 and the year event is raised once; only the year number
    // stands still.
    EXPECT_EQ(label->text(), "1/1/2147483647");
    EXPECT_EQ(years, 1);
    EXPECT_EQ(PlayerStore::GetInt("prop_year", 0), 2147483647);
}

TEST_F(CalendarTest, AYearRollOverSurvivesARestart) {
    StartOn(31, 12, 1965, 10.f);
    Frame(0.1f);
    OpenStore();
    StartCalendar();
    // If the stored count of 10 had survived the roll-over, this frame would turn another day and
    // show 2/1/1966.
    Frame(0.1f);
    EXPECT_EQ(label->text(), "1/1/1966");
}

TEST_F(CalendarTest, AFreshGameStartsOnItsDateAndTurnsTheDayOnFrame21) {
    StartCalendar();
    // Twenty frames of half a second make ten seconds and still show the first day; the frame
    // after them turns it. This agrees with StartOn, where a stored count of 10 turns the day in
    // the next frame.
    for (int frame = 1; frame <= 20; ++frame) {
        Frame(0.5f);
        ASSERT_EQ(label->text(), "3/1/1965") << "frame " << frame;
    }
    Frame(0.5f);
    EXPECT_EQ(label->text(), "4/1/1965");
}

TEST_F(CalendarTest, TheDayEventComesOneFrameAfterTheLabelShowsTheDay) {
    StartOn(5, 1, 1965, 10.f);
    Frame(0.1f);
    EXPECT_EQ(label->text(), "6/1/1965");
    EXPECT_EQ(days, 0);
    Frame(0.1f);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(labelAtDayEvent, "6/1/1965");
    // One more second is far too short for another day, so a second event here could only be a
    // repeat of the first.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(days, 1);
}

TEST_F(CalendarTest, SevenDaysRaiseTheWeekEventOnTheSeventhTick) {
    StartCalendar();
    // Index i holds the week count seen in the frame of tick i + 1, so index 6 is the seventh day.
    int weeksAtTick[8] = {};
    int ticks = 0;
    int lastDay = calendar->day;
    // The bound ends the loop if the calendar stops ticking; the assertion on ticks then reports
    // it.
    for (int frame = 0; frame < 800 && ticks < 8; ++frame) {
        Frame(0.5f);
        if (calendar->day != lastDay) {
            lastDay = calendar->day;
            weeksAtTick[ticks++] = weeks;
            if (ticks == 7) {
                // The default of -1 tells a missing key from a stored 0: the count of days must
                // have been written back as 0 in the frame of the seventh tick.
                EXPECT_EQ(PlayerStore::GetInt("last_days_size", -1), 0);
            }
        }
    }
    ASSERT_EQ(ticks, 8);
    EXPECT_EQ(weeksAtTick[5], 0);
    EXPECT_EQ(weeksAtTick[6], 1);
    EXPECT_EQ(weeksAtTick[7], 1);
}

TEST_F(CalendarTest, PlayTimeKeepsGrowingAfterLongPlay) {
    // At 2^24 seconds a float play counter no longer moves for a 60 Hz frame.
    PlayerStore::SetFloat("prop_pcounter", 16777216.f);
    PlayerStore::SetInt("prop_timestamp", 16777216);
    StartCalendar();
    // 150 frames of 1/60 second make 2.5 seconds, so the timestamp, in whole seconds, moves on by
    // 2.
    for (int i = 0; i < 150; ++i) Frame(1.f / 60.f);
    EXPECT_EQ(calendar->timestamp, 16777218);
    EXPECT_EQ(PlayerStore::GetInt("prop_timestamp", 0), 16777218);
    EXPECT_GT(PlayerStore::GetFloat("prop_pcounter", 0.f), 16777216.f);
}

TEST_F(CalendarTest, CountersAreSavedEverySecondAlsoAfterTheLabelWasHidden) {
    StartCalendar();
    for (int i = 0; i < 5; ++i) Frame(0.25f);  // first save one second after the first frame
    EXPECT_FLOAT_EQ(PlayerStore::GetFloat("prop_pcounter", -1.f), 1.25f);
    calendar->gameObject().SetActive(false);
    calendar->gameObject().SetActive(true);
    // Eight frames add 2 seconds to the 1.25 saved before. If hiding the object had ended the
    // periodic save, the store would still hold 1.25. The timestamp drops the fraction of 3.25 and
    // keeps 3.
    for (int i = 0; i < 8; ++i) Frame(0.25f);
    EXPECT_FLOAT_EQ(PlayerStore::GetFloat("prop_pcounter", -1.f), 3.25f);
    EXPECT_EQ(PlayerStore::GetInt("prop_timestamp", -1), 3);
}

// Months count from 1 to 12; 0 and 13 give -1 and not a length. The function is static, so no
// scene or store is needed.
TEST(CalendarMonthDays, GregorianLengths) {
    struct Case {
        int year, month, days;
    };
    const Case cases[] = {{1965, 1, 31}, {1965, 4, 30},  {1965, 2, 28}, {1968, 2, 29}, {1900, 2, 28},
                          {2000, 2, 29}, {1965, 12, 31}, {1965, 0, -1}, {1965, 13, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(DateProvider::GetMonthDays(c.year, c.month), c.days) << c.year << "/" << c.month;
}

}  // namespace
