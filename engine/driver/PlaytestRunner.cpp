/*
 * Plays a script against a running game through PlaytestTarget. Run passes lines one at a time to
 * RunLine, which trims the line, splits off the command word, checks the arguments and only then
 * acts on the game, so a malformed line changes nothing there. Bad reports a line that cannot be
 * understood and Fail an action or expectation that did not hold; both write to out_ and return
 * the status that makes Run stop.
 */
#include "engine/driver/PlaytestRunner.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

namespace sa {

namespace {

// The carriage return is stripped too, since getline leaves one at the end of each line in a
// script with Windows line ends. Text made only of these characters becomes empty.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string, std::string> SplitWord(const std::string& s) {
    // Expects text without leading white space, as Trim leaves it; otherwise the first word would
    // come out empty.
    const auto sp = s.find_first_of(" \t");
    if (sp == std::string::npos) return {s, {}};
    return {s.substr(0, sp), Trim(s.substr(sp + 1))};
}

// Runs of white space count as one gap, so extra spaces between arguments do not change their
// number.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Splits off the last n words; the words before them (inner spaces kept) are the head.
bool SplitLastWords(const std::string& s, size_t n, std::string& head, std::vector<std::string>& tail) {
    std::string rest = Trim(s);
    tail.assign(n, {});
    // Works from the end, filling tail backwards: "Main Camera 10 20 5" with n = 3 gives the tail
    // 10, 20, 5 and the head "Main Camera".
    for (size_t i = n; i-- > 0;) {
        const auto sp = rest.find_last_of(" \t");
        // No gap left means no word would remain for the head: "A 1 2" with n = 3 fails here.
        if (sp == std::string::npos) return false;
        tail[i] = rest.substr(sp + 1);
        rest = Trim(rest.substr(0, sp));
    }
    head = rest;
    return !head.empty();
}

// For messages only: a stream shows six significant digits by default, so 1234.567 appears as
// 1234.57.
std::string Coordinates(float x, float y) {
    std::ostringstream out;
    out << "(" << x << ", " << y << ")";
    return out.str();
}

// The whole text must be one number, so 5x is refused. After a false, value must not be used: the
// integer branch may already have stored the 5.
template <typename T>
bool ParseNumber(const std::string& s, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // strtod accepts forms from_chars for float may not on all toolchains.
        char* end = nullptr;
        const double d = std::strtod(s.c_str(), &end);
        // Finite and within the type: a wider value would not convert to it without undefined behaviour.
        if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(d) ||
            std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        value = static_cast<T>(d);
        return true;
    } else {
        // Numbers outside T are refused: 2147483648 fails as an int but passes as a long long. A
        // leading plus sign or space is refused too.
        const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
        return r.ec == std::errc() && r.ptr == s.data() + s.size();
    }
}

// Reference pixels are a few thousand; far beyond, screen arithmetic would leave the float range.
bool OnScreenScale(float v) {
    return std::fabs(v) <= 1e6f;
}

}  // namespace

// Frames that `seconds` take at the frame time, as `wait` (rounded up) or `drag` (to nearest) counts
// them; -1 when they do not fit in an int.
double PlaytestRunner::FramesFor(float seconds, bool roundUp) const {
    const double q = static_cast<double>(seconds / target_.frameTime());
    // With a frame time of 0.02, 0.105 seconds is 5.25 frames: 6 for a wait and 5 for a drag. The
    // 1e-4 taken off keeps rounding error from adding a frame, so a quotient of 5.00001 still
    // gives 5.
    const double frames = roundUp ? std::ceil(q - 1e-4) : std::round(q);
    // The result stays a double so that the limit can be tested before any cast to int. An
    // infinite quotient fails the comparison and gives -1 too.
    return frames <= static_cast<double>(std::numeric_limits<int>::max()) ? std::max(frames, 0.0) : -1.0;
}

int PlaytestRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines count as well, so the reported number matches the line in the
        // script.
        ++number;
        const int status = RunLine(line, number);
        if (status != 0) return status;
    }
    return 0;
}

// Returns the status so that RunLine can report and leave in one statement.
int PlaytestRunner::Fail(const std::string& message) {
    out_ << "FAIL: " << message << "\n";
    out_.flush();
    return 1;
}

int PlaytestRunner::Bad(int lineNumber, const std::string& message) {
    out_ << "script line " << lineNumber << ": " << message << "\n";
    out_.flush();
    return 2;
}

int PlaytestRunner::RunLine(const std::string& raw, int n) {
    // Only whole lines are comments: text arguments may hold '#' (colour codes).
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return 0;
    const auto [cmd, rest] = SplitWord(line);
    // args suits commands with a fixed number of words. Commands that take rest whole, such as tap
    // and type, keep the spaces inside a path or text.
    const auto args = Words(rest);
    // Filled in by the target when a call fails, and added to the failure message.
    std::string why;

    if (cmd == "wait") {
        float seconds = 0;
        if (args.size() != 1 || !ParseNumber(args[0], seconds) || seconds < 0) return Bad(n, "wait SECONDS");
        const double frames = FramesFor(seconds, true);
        if (frames < 0) return Bad(n, "wait SECONDS: too long for the frame time");
        // The cast cannot overflow, because FramesFor gives -1 for counts beyond an int. A wait of
        // 0 asks for 0 frames.
        target_.RunFrames(static_cast<int>(frames));
    } else if (cmd == "frames") {
        int frames = 0;
        if (args.size() != 1 || !ParseNumber(args[0], frames) || frames < 0) return Bad(n, "frames N");
        target_.RunFrames(frames);
    } else if (cmd == "tap") {
        if (rest.empty()) return Bad(n, "tap PATH");
        if (!target_.TapPath(rest, why)) {
            return Fail("line " + std::to_string(n) + ": tap " + rest + ": " + why);
        }
    } else if (cmd == "tap-tag") {
        if (rest.empty()) return Bad(n, "tap-tag TAG");
        if (!target_.TapTag(rest, why)) {
            return Fail("line " + std::to_string(n) + ": tap-tag " + rest + ": " + why);
        }
    } else if (cmd == "tap-at") {
        float x = 0, y = 0;
        if (args.size() != 2 || !ParseNumber(args[0], x) || !ParseNumber(args[1], y) || !OnScreenScale(x) ||
            !OnScreenScale(y))
            return Bad(n, "tap-at X Y");
        target_.TapAt(x, y);
    } else if (cmd == "drag") {
        float v[5];
        if (args.size() != 5) return Bad(n, "drag X1 Y1 X2 Y2 SECONDS");
        for (int i = 0; i < 5; ++i) {
            // The screen limit applies to the four coordinates only; the fifth number is a time.
            if (!ParseNumber(args[i], v[i]) || (i < 4 && !OnScreenScale(v[i])))
                return Bad(n, "drag X1 Y1 X2 Y2 SECONDS");
        }
        // The frame count is worked out only to refuse a drag that is too long; the target gets
        // the seconds.
        if (v[4] < 0 || FramesFor(v[4], false) < 0) return Bad(n, "drag X1 Y1 X2 Y2 SECONDS: too long");
        target_.Drag(v[0], v[1], v[2], v[3], v[4]);
    } else if (cmd == "type") {
        target_.Type(rest);
    } else if (cmd == "set-int" || cmd == "set-float" || cmd == "set-long" || cmd == "set-string") {
        // The value is everything after the key. It may be empty for set-string, while the numeric
        // commands refuse empty text as not a number.
        const auto [key, value] = SplitWord(rest);
        if (key.empty()) return Bad(n, cmd + " KEY VALUE");
        if (cmd == "set-string") {
            target_.SetString(key, value);
        } else if (cmd == "set-int") {
            int v = 0;
            if (!ParseNumber(value, v)) return Bad(n, "set-int KEY N (a 32-bit integer)");
            target_.SetInt(key, v);
        } else if (cmd == "set-long") {
            long long v = 0;
            if (!ParseNumber(value, v)) return Bad(n, "set-long KEY N");
            target_.SetLong(key, v);
        } else {
            float v = 0;
            if (!ParseNumber(value, v)) return Bad(n, "set-float KEY X");
            target_.SetFloat(key, v);
        }
    } else if (cmd == "print") {
        if (args.size() != 1) return Bad(n, "print KEY");
        const auto v = target_.Read(args[0]);
        // A missing key is shown as such and does not end the run, unlike in expect.
        out_ << args[0] << "=" << (v ? *v : std::string("<absent>")) << "\n";
    } else if (cmd == "expect") {
        const auto [key, value] = SplitWord(rest);
        if (key.empty()) return Bad(n, "expect KEY VALUE");
        const auto v = target_.Read(key);
        // Compares text, not numbers: a stored 5 does not match 5.0. An absent key fails even when
        // the expected value is empty.
        if (!v || *v != value) {
            return Fail("line " + std::to_string(n) + ": expected " + key + "=" + value + ", found " +
                        (v ? *v : std::string("<absent>")));
        }
    } else if (cmd == "expect-text") {
        const auto [path, text] = SplitWord(rest);
        if (path.empty()) return Bad(n, "expect-text PATH TEXT");
        const auto v = target_.LabelText(path);
        if (!v) return Fail("line " + std::to_string(n) + ": no label at " + path);
        // Script lines are trimmed, so the shown text is compared without its outer white space.
        if (Trim(*v) != text) {
            return Fail("line " + std::to_string(n) + ": expected text of " + path + " \"" + text + "\", found \"" +
                        *v + "\"");
        }
    } else if (cmd == "expect-active") {
        if (args.size() != 2 || (args[1] != "true" && args[1] != "false")) {
            return Bad(n, "expect-active PATH true|false");
        }
        const auto v = target_.ActiveInHierarchy(args[0]);
        // A missing object fails even when false is expected, so a mistyped path cannot pass as an
        // inactive object.
        if (!v) return Fail("line " + std::to_string(n) + ": no object at " + args[0]);
        if (*v != (args[1] == "true")) {
            return Fail("line " + std::to_string(n) + ": expected " + args[0] + " active=" + args[1] + ", found " +
                        (*v ? "true" : "false"));
        }
    } else if (cmd == "expect-pos") {
        // The path may hold spaces ("Main Camera"): the last three words are the numbers.
        std::string path;
        // Keeps the numbers as typed, so that the failure message can show the tolerance as the
        // script wrote it.
        std::vector<std::string> v;
        float x = 0, y = 0, tol = 0;
        if (!SplitLastWords(rest, 3, path, v) || !ParseNumber(v[0], x) || !ParseNumber(v[1], y) ||
            !ParseNumber(v[2], tol) || tol < 0) {
            return Bad(n, "expect-pos PATH X Y TOLERANCE");
        }
        const auto at = target_.PositionOf(path, why);
        if (!at) return Fail("line " + std::to_string(n) + ": expect-pos " + path + ": " + why);
        const float dx = at->at.x - x, dy = at->at.y - y;
        // The tolerance is a radius, not a limit per axis: (103, 204) is exactly 5 from (100, 200)
        // and passes with 5. The negated test makes a NaN distance fail.
        if (!(std::sqrt(dx * dx + dy * dy) <= tol)) {
            return Fail("line " + std::to_string(n) + ": expected " + path + " at " + Coordinates(x, y) +
                        " within " + v[2] + (at->referencePixels ? " reference pixels" : " world units") +
                        ", found " + Coordinates(at->at.x, at->at.y));
        }
    } else if (cmd == "expect-bar") {
        // The path may hold spaces: the last two words are the numbers.
        std::string path;
        std::vector<std::string> v;
        float value = 0, max = 0;
        if (!SplitLastWords(rest, 2, path, v) || !ParseNumber(v[0], value) || !ParseNumber(v[1], max)) {
            return Bad(n, "expect-bar PATH VALUE MAX");
        }
        const auto bar = target_.BarOf(path);
        if (!bar) return Fail("line " + std::to_string(n) + ": no bar at " + path);
        // The bar holds floats made from stored integers: equal within float rounding.
        const auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.f, std::fabs(b)); };
        // The allowed gap grows with the expected number: 0.01 for 100 and 100 for 1000000, but
        // not less than 0.0001.
        if (!near(bar->value, value) || !near(bar->max, max)) {
            std::ostringstream found;
            found << bar->value << " of " << bar->max;
            return Fail("line " + std::to_string(n) + ": expected bar " + path + " at " + v[0] + " of " + v[1] +
                        ", found " + found.str());
        }
    } else if (cmd == "dump-tree") {
        out_ << target_.DumpTree();
    } else if (cmd == "dump-store") {
        out_ << target_.DumpStore();
    } else if (cmd == "screenshot") {
        if (args.size() != 1) return Bad(n, "screenshot FILE.png");
        if (!target_.Screenshot(args[0], why)) return Fail("screenshot " + args[0] + ": " + why);
        out_ << "screenshot=" << args[0] << "\n";
    } else {
        // Names are matched exactly, including case, so a misspelt command ends the run as a bad
        // line and is not skipped.
        return Bad(n, "unknown command \"" + cmd + "\"");
    }
    // Flushed after each command, so the output keeps pace with the run; Fail and Bad flush for
    // themselves.
    out_.flush();
    return 0;
}

}  // namespace sa
