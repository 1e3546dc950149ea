// Playtest scripts are typed by people and piped in from tools: any line must give a status of 0, 1 or 2,
// and a run asks the game only for a sane number of frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/driver/PlaytestRunner.h"
#include "engine/driver/PlaytestTarget.h"

using namespace sa;

namespace {

// Answers like a game with one object, "Root", holding one label; counts the frames asked for.
class FakeGame final : public PlaytestTarget {
  public:
    long long frames = 0;

    float frameTime() const override { return 1.f / 60.f; }
    // A negative count fails here; zero passes.
    void RunFrames(int n) override {
        FUZZ_CHECK(n >= 0);
        frames += n;
    }
    // The reason is filled in even when the tap succeeds, so a caller must go by the returned bool
    // and not by whether the text is empty.
    bool TapPath(const std::string& path, std::string& why) override {
        why = "nothing there";
        return path == "Root";
    }
    bool TapTag(const std::string& tag, std::string& why) override {
        why = "no such tag";
        return tag == "root";
    }
    void TapAt(float, float) override {}
    // Only NaN is refused: a zero, negative or infinite duration passes.
    void Drag(float, float, float, float, float seconds) override { FUZZ_CHECK(!std::isnan(seconds)); }
    void Type(const std::string&) override {}
    // The setters drop the value and keep the key, which is all that Read needs.
    void SetInt(const std::string& key, int) override { last_ = key; }
    void SetFloat(const std::string& key, float value) override {
        FUZZ_CHECK(!std::isnan(value));
        last_ = key;
    }
    void SetLong(const std::string& key, long long) override { last_ = key; }
    void SetString(const std::string& key, const std::string&) override { last_ = key; }
    // Only the key written last has a value, and it reads "1" whatever was stored: after writes to
    // "a" and then "b", "b" gives "1" and "a" is absent. One script can so reach both outcomes of
    // a read.
    std::optional<std::string> Read(const std::string& key) override {
        if (key == last_) return std::string("1");
        return std::nullopt;
    }
    std::optional<std::string> LabelText(const std::string& path) override {
        if (path == "Root") return std::string(" text ");
        return std::nullopt;
    }
    std::optional<bool> ActiveInHierarchy(const std::string& path) override {
        if (path == "Root") return true;
        return std::nullopt;
    }
    // The camera's name has a position too, but its second field is false, since that is true for
    // "Root" alone. Other paths give a reason and no position.
    std::optional<Position> PositionOf(const std::string& path, std::string& why) override {
        if (path == "Root" || path == kCameraName) return Position{{540.f, 960.f}, path == "Root"};
        why = "nothing there";
        return std::nullopt;
    }
    std::string DumpTree() override { return "Root\n"; }
    std::string DumpStore() override { return {}; }
    bool Screenshot(const std::string&, std::string& why) override {
        why = "no screen";
        return false;
    }

  private:
    std::string last_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FakeGame game;
    std::ostringstream out;
    PlaytestRunner runner(game, out);
    // The size is passed along, so a zero byte inside the input stays in the script and does not
    // end it.
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    const int status = runner.Run(script);
    FUZZ_CHECK(status == 0 || status == 1 || status == 2);
    return 0;
}
