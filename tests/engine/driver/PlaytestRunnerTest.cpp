/*
 * Runs small scripts through PlaytestRunner against a fake game and checks the exit status, the
 * printed messages and the calls the target receives. FakeTarget counts frames, lists taps and
 * keeps stored values as text, so a test needs no world. Status 0 means the script passed, 1 that
 * a check or a tap failed, and 2 that a line could not be understood or held a number out of
 * range.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/driver/PlaytestRunner.h"

using namespace sa;

namespace {

class FakeTarget : public PlaytestTarget {
public:
    // Setters write values as text, so an int set as 50 is read back and compared as "50".
    std::map<std::string, std::string> store;
    std::map<std::string, std::string> labels{{"Canvas/Label", "Hello world"}};
    int frames = 0;
    std::vector<std::string> taps;

    // A quarter second is exact in binary and keeps the frame counts simple: wait 1 is four
    // frames.
    float frameTime() const override { return 0.25f; }
    void RunFrames(int n) override { frames += n; }
    bool TapPath(const std::string& p, std::string& why) override {
        if (p == "Missing") {
            why = "no such object";
            return false;
        }
        taps.push_back(p);
        return true;
    }
    bool TapTag(const std::string& t, std::string&) override {
        taps.push_back("#" + t);
        return true;
    }
    void TapAt(float, float) override { taps.push_back("at"); }
    void Drag(float, float, float, float, float) override { taps.push_back("drag"); }
    void Type(const std::string& t) override { taps.push_back("type:" + t); }
    void SetInt(const std::string& k, int v) override { store[k] = std::to_string(v); }
    void SetFloat(const std::string& k, float v) override { store[k] = std::to_string(v); }
    void SetLong(const std::string& k, long long v) override { store[k] = std::to_string(v); }
    void SetString(const std::string& k, const std::string& v) override { store[k] = v; }
    std::optional<std::string> Read(const std::string& k) override {
        auto it = store.find(k);
        if (it == store.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> LabelText(const std::string& p) override {
        auto it = labels.find(p);
        if (it == labels.end()) return std::nullopt;
        return it->second;
    }
    std::optional<bool> ActiveInHierarchy(const std::string& p) override {
        if (p == "On") return true;
        return std::nullopt;
    }
    // The flag picks the unit named in messages: false gives world units, true reference pixels.
    std::optional<Position> PositionOf(const std::string& p, std::string& why) override {
        if (p == "Main Camera") return Position{{1.5f, -2.f}, false};
        if (p == "HUD/Money") return Position{{540.f, 100.f}, true};
        why = "no object at that path";
        return std::nullopt;
    }
    std::string DumpTree() override { return "tree\n"; }
    std::string DumpStore() override { return "store\n"; }
    bool Screenshot(const std::string&, std::string&) override { return true; }
};

struct Case {
    const char* script;
    int status;
    // An empty string is found in any output, so such a case checks only the status.
    const char* outputContains;
};

TEST(PlaytestRunnerTest, StatusAndMessages) {
    // Tolerance is a straight-line distance: (1.5, -2) is 0.5 from (1, -2) and passes 0.6, but is
    // about 0.71 from (1, -1.5) and fails, although each axis is off by only 0.5. The last three
    // words of expect-pos are the numbers and the rest is the path, so Main Camera may hold a
    // space and 1 2 3 leaves no path. A # within set-string text is kept, not read as a comment.
    const Case cases[] = {
        {"# comment only\n\nwait 1\n", 0, ""},
        {"set-int prop_money 50\nexpect prop_money 50\n", 0, ""},
        {"set-int prop_money 50\nexpect prop_money 51\n", 1, "expected prop_money=51, found 50"},
        {"expect nothing 1\n", 1, "found <absent>"},
        {"expect-text Canvas/Label Hello world\n", 0, ""},
        {"expect-text Canvas/Label Hello\n", 1, "found \"Hello world\""},
        {"expect-active On true\nexpect-active On false\n", 1, "active=false, found true"},
        {"tap Missing\n", 1, "tap Missing: no such object"},
        {"expect-pos Main Camera 1.5 -2 0\n", 0, ""},
        {"expect-pos Main Camera 1 -2 0.6\n", 0, ""},
        {"expect-pos Main Camera 1 -1.5 0.6\n", 1,
         "expected Main Camera at (1, -1.5) within 0.6 world units, found (1.5, -2)"},
        {"expect-pos HUD/Money 540 110 5\n", 1, "within 5 reference pixels, found (540, 100)"},
        {"expect-pos Nowhere 0 0 1\n", 1, "line 1: expect-pos Nowhere: no object at that path"},
        {"expect-pos 1 2 3\n", 2, "expect-pos PATH X Y TOLERANCE"},
        {"expect-pos HUD/Money 540 100 -1\n", 2, "expect-pos PATH X Y TOLERANCE"},
        {"expect-pos HUD/Money 540 nan 1\n", 2, "expect-pos PATH X Y TOLERANCE"},
        {"wait\n", 2, "script line 1: wait SECONDS"},
        {"frames 2\nbogus 1\n", 2, "script line 2: unknown command"},
        {"set-int k 99999999999\n", 2, "32-bit"},
        {"set-string name A B #1\nprint name\n", 0, "name=A B #1"},
        {"set-string color #00FF23\nprint color\n", 0, "color=#00FF23"},
    };
    for (const auto& c : cases) {
        // A new target for each script, so no stored value carries over.
        FakeTarget target;
        std::ostringstream out;
        std::istringstream in(c.script);
        PlaytestRunner runner(target, out);
        EXPECT_EQ(runner.Run(in), c.status) << c.script;
        EXPECT_NE(out.str().find(c.outputContains), std::string::npos) << c.script << " -> " << out.str();
    }
}

TEST(PlaytestRunnerTest, WaitRunsWholeFramesAndTextArgumentsKeepSpaces) {
    FakeTarget target;
    std::ostringstream out;
    std::istringstream in("wait 1\nwait 0.3\ntype Space Agency\ntap Canvas/Play Button\n");
    PlaytestRunner runner(target, out);
    ASSERT_EQ(runner.Run(in), 0);
    // 0.3 / 0.25 = 1.2, and a part of a frame is rounded up, so the second wait takes two frames.
    EXPECT_EQ(target.frames, 4 + 2);  // 1 s and 0.3 s at 0.25 s frames
    EXPECT_EQ(target.taps, (std::vector<std::string>{"type:Space Agency", "Canvas/Play Button"}));
}

}  // namespace

// Numbers beyond what a command can use are refused on their line, before anything runs; the fake's
// frame time is 0.25 s, so 1e9 seconds would be 4e9 frames.
TEST(PlaytestRunnerTest, RefusesNumbersOutsideTheirRange) {
    const char* refused[] = {
        "wait 1e30",       "wait 1e9",          "wait inf",          "wait nan",           "set-float k 1e39",
        "set-float k -1e39", "tap-at 1e7 0",    "tap-at 0 nan",      "drag 0 0 1 1 1e30",  "drag 0 0 1e30 1 1",
    };
    for (const char* line : refused) {
        FakeTarget t;
        std::ostringstream out;
        std::istringstream in(std::string("frames 1\n") + line + "\n");
        EXPECT_EQ(PlaytestRunner(t, out).Run(in), 2) << line;
        EXPECT_NE(out.str().find("script line 2:"), std::string::npos) << line << ": " << out.str();
        // The first line's frame has run by the time the second is refused; the refused line
        // itself adds no frames or taps.
        EXPECT_EQ(t.frames, 1) << line;
        EXPECT_TRUE(t.taps.empty()) << line;
    }
    FakeTarget t;
    std::ostringstream out;
    // Just inside the limits: 5e8 / 0.25 = 2e9 frames still fits a 32-bit int (2147483647), and
    // 3e38 is below the largest float, about 3.4e38.
    std::istringstream in("wait 5e8\nset-float k 3e38\n");
    EXPECT_EQ(PlaytestRunner(t, out).Run(in), 0) << out.str();
    EXPECT_EQ(t.frames, 2'000'000'000);
}
