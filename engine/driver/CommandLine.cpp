/*
 * Turns the program's arguments into a RuntimeOptions and holds the help text. ParseCommandLine
 * goes through the arguments once, left to right, and writes each option into the caller's struct
 * as soon as it is accepted. It returns nothing on success, or a message at the first argument it
 * cannot use; options accepted before that stay written, so the struct is only complete when no
 * message comes back.
 */
#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/driver/RuntimeOptions.h"

namespace sa {

namespace {
// Splits at the first lower-case x, and each side must be a whole number with nothing left over:
// 450x800 gives 450 and 800, while 450x800x2 and 450X800 fail. Both sides must lie within
// 64..8192. The outputs are written before the range check, so they mean nothing after a false.
bool ParseSize(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc() && b.ec == std::errc() && a.ptr == s.data() + x && b.ptr == s.data() + s.size() &&
           w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}
// Four comma-separated numbers, each finite and within 0..1000.
bool ParseInsets(std::string_view s, std::array<float, 4>& out) {
    for (size_t i = 0; i < 4; ++i) {
        const size_t comma = s.find(',');
        // A comma must follow the first three numbers and none the fourth: 1,2,3 fails at the
        // third number and 1,2,3,4,5 at the fourth.
        if ((i < 3) != (comma != std::string_view::npos)) return false;
        // strtod needs a terminated string, which a piece of a string_view is not.
        const std::string part(s.substr(0, comma));
        char* end = nullptr;
        const double d = std::strtod(part.c_str(), &end);
        // Empty text needs its own test, because strtod then stops where it began and that is also
        // the end. The negated range test refuses NaN, which fails every ordered comparison.
        if (part.empty() || end != part.c_str() + part.size() || !(d >= 0.0 && d <= 1000.0)) return false;
        out[i] = static_cast<float>(d);
        s = i < 3 ? s.substr(comma + 1) : std::string_view{};
    }
    return true;
}
}  // namespace

// The defaults and limits quoted here are plain text, not read from RuntimeOptions, so a change to
// an option has to be repeated here.
std::string CommandLineHelp(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Runs the space agency game in a window, or headless with --headless.\n\n"
           "Options:\n"
           "  --help              show this help and exit\n"
           "  --headless          run with no window and no audio device, at a fixed frame time\n"
           "  --dt SECONDS        frame time when headless (default 0.016666)\n"
           "  --seed N            fix the random source\n"
           "  --save-dir DIR      keep the save (preference store) in DIR instead of the data folder\n"
           "  --assets DIR        read sprites and sounds from DIR instead of the build's asset folder\n"
           "  --script FILE       run a playtest script (- for standard input), then exit:\n"
           "                      0 when every expect held, 1 when one failed, 2 on a bad script line\n"
           "  --scene NAME        start in the scene NAME instead of the loading scene\n"
           "  --window WxH        window size (default 450x800)\n"
           "  --screen WxH        headless screen and screenshot size (default 540x960)\n"
           "  --safe-area L,T,R,B insets kept clear for notches and rounded corners, in reference\n"
           "                      pixels (1080 across a portrait screen)\n"
           "  --export-save FILE  write the whole save to FILE and exit\n"
           "  --import-save FILE  check FILE, keep the current save aside, replace it by FILE's and exit\n"
           "  --autoplay HOURS    play HOURS of the game headless with the automatic player, then write\n"
           "                      its economy per game minute (CSV) and a chart of it (PNG) and exit\n"
           "  --autoplay-out PATH where those go: PATH.csv and PATH.png (default autoplay)\n";
}

// Starts at 1 to skip the program name. An option given twice keeps its last value, except for the
// two save options, which refuse a second use.
std::optional<std::string> ParseCommandLine(int argc, char** argv, RuntimeOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Takes the next argument, whatever it looks like, and moves i past it so that the loop
        // does not read it as an option.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dt") {
            if (!value(v)) return "--dt needs a value";
            char* end = nullptr;
            const double d = std::strtod(v.c_str(), &end);
            // Writing the lower bound as a negation also refuses NaN. Empty text converts to 0 and
            // fails the same test.
            if (end != v.c_str() + v.size() || !(d > 0.0) || d > 1.0) return "--dt takes seconds in (0, 1]";
            o.dt = static_cast<float>(d);
        } else if (a == "--seed") {
            if (!value(v)) return "--seed needs a value";
            uint64_t s = 0;
            const auto r = std::from_chars(v.data(), v.data() + v.size(), s);
            // For an unsigned type from_chars takes no sign and reports overflow, so -1 is
            // refused, as is 12x for its leftover letter.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return "--seed takes a whole number";
            o.seed = s;
        } else if (a == "--save-dir") {
            if (!value(v)) return "--save-dir needs a folder";
            o.saveDir = v;
        } else if (a == "--assets") {
            if (!value(v)) return "--assets needs a folder";
            o.assetDir = v;
        } else if (a == "--script") {
            if (!value(v)) return "--script needs a file or -";
            o.script = v;
        } else if (a == "--scene") {
            if (!value(v)) return "--scene needs a scene name";
            o.scene = v;
        } else if (a == "--window") {
            if (!value(v) || !ParseSize(v, o.windowWidth, o.windowHeight)) return "--window takes WxH";
        } else if (a == "--safe-area") {
            // Parsed into a local array first, so the option is set only when all four numbers are
            // good.
            std::array<float, 4> insets{};
            if (!value(v) || !ParseInsets(v, insets)) return "--safe-area takes L,T,R,B (reference pixels, 0 to 1000)";
            o.safeArea = insets;
        } else if (a == "--export-save" || a == "--import-save") {
            // An empty name is refused because the next check, like the option itself, takes empty
            // to mean not given.
            if (!value(v) || v.empty()) return std::string(a) + " needs a file";
            // Sees a use of either option earlier on the line, so exporting twice is refused as
            // well.
            if (!o.exportSave.empty() || !o.importSave.empty()) return "--export-save and --import-save go alone";
            (a == "--export-save" ? o.exportSave : o.importSave) = v;
        } else if (a == "--autoplay") {
            if (!value(v)) return "--autoplay needs hours";
            char* end = nullptr;
            const double h = std::strtod(v.c_str(), &end);
            if (end != v.c_str() + v.size() || !(h > 0.0) || h > 1000.0) return "--autoplay takes hours in (0, 1000]";
            o.autoplayHours = h;
        } else if (a == "--autoplay-out") {
            if (!value(v) || v.empty()) return "--autoplay-out needs a path";
            o.autoplayOut = v;
        } else if (a == "--screen") {
            if (!value(v) || !ParseSize(v, o.screenWidth, o.screenHeight)) return "--screen takes WxH";
        } else {
            return "unknown option " + std::string(a) + " (see --help)";
        }
    }
    // Apart from the save pair, combinations are not checked: --autoplay-out without --autoplay is
    // accepted.
    return std::nullopt;
}

}  // namespace sa
