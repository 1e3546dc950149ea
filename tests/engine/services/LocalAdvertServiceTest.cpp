/*
 * Drives the local advert service through a recording listener and compares the reports as lines
 * of text. Init, Load, Show and the closing calls only queue reports; Deliver hands them to the
 * listener in order and also moves the playing video's clock forward. A test therefore makes its
 * calls, delivers, and then looks at the recorder. The last test covers the global choice between
 * this service and one set by the platform.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/AdvertServices.h"
#include "engine/services/LocalAdvertService.h"

namespace sa {
namespace {

// Every report as one line, in arrival order.
class Recorder : public AdvertListener {
  public:
    std::vector<std::string> lines;
    void OnInitComplete() override { lines.push_back("init"); }
    void OnInitFailed(const std::string&) override { lines.push_back("init failed"); }
    void OnLoaded(const std::string& p) override { lines.push_back("loaded " + p); }
    void OnLoadFailed(const std::string& p, const std::string&) override {
        lines.push_back("load failed " + p);
    }
    void OnShowStarted(const std::string& p) override { lines.push_back("started " + p); }
    void OnShowClicked(const std::string& p) override { lines.push_back("clicked " + p); }
    void OnShowFailed(const std::string& p, const std::string&) override {
        lines.push_back("show failed " + p);
    }
    void OnShowCompleted(const std::string& p, AdvertCompletion s) override {
        lines.push_back((s == AdvertCompletion::Completed ? "completed " : "skipped ") + p);
    }
    // Empties the list while returning it, so the next check sees only reports that arrived later.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

class LocalAdverts : public ::testing::Test {
  protected:
    // Leaves "rv" loaded and the recorder empty. Delivering and discarding here keeps the init and
    // loaded lines out of each test's expected list.
    void Ready() {
        ads.Init("game", &rec);
        ads.Load("rv");
        ads.Deliver(0.f);
        rec.Take();
    }
    LocalAdvertService ads;
    Recorder rec;
};

TEST_F(LocalAdverts, ReportsWaitForDelivery) {
    ads.Init("game", &rec);
    ads.Load("rv");
    EXPECT_TRUE(rec.lines.empty());  // never from inside the call
    ads.Deliver(0.f);
    EXPECT_EQ(rec.Take(), (Lines{"init", "loaded rv"}));
}

TEST_F(LocalAdverts, HowAVideoEnds) {
    struct Case {
        const char* name;
        float watched;  // seconds of delivery before closing
        bool finish;    // the test shortcut instead of Close
        Lines expected;
    };
    // The countdown lasts 5 seconds: 4.9 still counts as skipped and exactly 5 as completed.
    // Finish completes the video without any time passing.
    const Case cases[] = {
        {"closed at once", 0.f, false, {"started rv", "skipped rv"}},
        {"closed just before the end", 4.9f, false, {"started rv", "skipped rv"}},
        {"closed after the countdown", 5.f, false, {"started rv", "completed rv"}},
        {"finished by the test", 0.f, true, {"started rv", "completed rv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one service, and showing uses up the loaded video, so each round has to
        // load it again.
        Ready();
        ads.Show("rv");
        EXPECT_TRUE(ads.playing());
        // Hands on the queued reports and plays this many seconds of the video. The Deliver after
        // closing adds no time and only brings the final report.
        ads.Deliver(c.watched);
        c.finish ? ads.Finish() : ads.Close();
        EXPECT_FALSE(ads.playing());
        ads.Deliver(0.f);
        EXPECT_EQ(rec.Take(), c.expected);
        EXPECT_FALSE(ads.loaded("rv"));  // shown once, then loaded again
    }
}

TEST_F(LocalAdverts, FailuresAreReportedNotSwallowed) {
    struct Case {
        const char* name;
        void (*arrange)(LocalAdvertService&);
        Lines expected;
    };
    // An early failure carries through: after a refused init, both Load and Show still answer with
    // their own failure. No request is left without a report, so a game waiting for one cannot
    // hang.
    const Case cases[] = {
        {"init refused",
         [](LocalAdvertService& a) { a.failInit = true; },
         {"init failed", "load failed rv", "show failed rv"}},
        {"no fill",
         [](LocalAdvertService& a) { a.failLoad = true; },
         {"init", "load failed rv", "show failed rv"}},
        {"video broken",
         [](LocalAdvertService& a) { a.failShow = true; },
         {"init", "loaded rv", "show failed rv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAdvertService ads2;
        Recorder r;
        // The flag is set before Init, so it is in force for all three calls that follow.
        c.arrange(ads2);
        ads2.Init("game", &r);
        ads2.Load("rv");
        ads2.Show("rv");
        ads2.Deliver(0.f);
        EXPECT_EQ(r.lines, c.expected);
        EXPECT_FALSE(ads2.playing());
    }
    LocalAdvertService noId;
    Recorder r;
    // An empty game id is refused through the listener, like other failures, and not by throwing.
    noId.Init("", &r);
    noId.Deliver(0.f);
    EXPECT_EQ(r.lines, Lines{"init failed"});
}

TEST_F(LocalAdverts, OneVideoAtATimeAndClicksWhilePlaying) {
    Ready();
    // Loaded first, so that its failed show can only come from "rv" already playing and not from a
    // missing video.
    ads.Load("other");
    ads.Show("rv");
    ads.Show("other");
    ads.Click();
    ads.Skip();
    ads.Click();  // nothing on screen any more
    ads.Deliver(0.f);
    // Everything arrives in one delivery in the order of the calls. The second click adds no line,
    // because Skip had already ended the video.
    EXPECT_EQ(rec.Take(),
              (Lines{"loaded other", "started rv", "show failed other", "clicked rv", "skipped rv"}));
}

TEST_F(LocalAdverts, ForgottenListenerHearsNothingMore) {
    ads.Init("game", &rec);
    // Init has already queued its report by now, so Forget must silence waiting reports as well as
    // future ones.
    ads.Forget(&rec);
    ads.Load("rv");
    ads.Deliver(0.f);
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(LocalAdverts, AThrowingReportLeavesTheRestQueued) {
    // Only the init report throws; the others are still recorded by the base class.
    struct Thrower : Recorder {
        void OnInitComplete() override { throw std::runtime_error("listener fault"); }
    } thrower;
    ads.Init("game", &thrower);
    ads.Load("rv");
    EXPECT_THROW(ads.Deliver(0.f), std::runtime_error);
    // The report that threw has left the queue. Were it kept for a retry, this call would throw
    // again and "loaded rv" would never arrive.
    ads.Deliver(0.f);
    EXPECT_EQ(thrower.lines, Lines{"loaded rv"});
}

TEST(AdvertServices, TheStandInUnlessThePlatformSetsOne) {
    // The chosen service is shared by the whole process, so the test starts from a known state and
    // resets at the end for whatever runs next.
    AdvertServices::Reset();
    EXPECT_NE(AdvertServices::Local(), nullptr);
    struct Platform : AdvertService {
        void Init(const std::string&, AdvertListener*, bool) override {}
        void Load(const std::string&) override {}
        void Show(const std::string&) override {}
        void Forget(const AdvertListener*) override {}
        void Deliver(float) override {}
    };
    AdvertServices::Set(std::make_unique<Platform>());
    // Local() gives null while a platform service is set, so callers must check it before using
    // features of the local one.
    EXPECT_EQ(AdvertServices::Local(), nullptr);
    AdvertServices::Reset();
}

}  // namespace
}  // namespace sa
