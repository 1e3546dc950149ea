/*
 * Runs one scripted session of the Demo scene and judges it twice. The script itself checks the
 * label before and after the tap, and the PNG it writes is then read back from disk, decoded and
 * checked for size and variety of colour.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "AssetPaths.h"
#include "engine/driver/Runtime.h"
#include "engine/util/Png.h"
#include "scenes/SceneCatalog.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"

namespace {

// A file that cannot be opened yields an empty vector, not an error.
std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole program path headless: scenes load, a scripted tap reaches the button through the
// input routing, the label changes, and the screenshot is a real picture of the screen.
TEST(DemoSceneTest, TapChangesLabelAndScreenshotIsARealPicture) {
    // Declared before the game so that it is destroyed after it.
    const test_support::TestFolder dir("demo-scene");
    auto game = test_support::OpenHeadlessGame(dir / "save", "Demo");
    ASSERT_TRUE(game);
    sa::Runtime& runtime = *game;
    const sa::RuntimeOptions& options = runtime.options();

    const auto shot = (dir / "shot.png").string();
    std::istringstream script("wait 0.5\n"
                              "expect-text Canvas/Panel/Counter Taps: 0\n"
                              "tap Canvas/Panel/TapButton\n"
                              "expect-text Canvas/Panel/Counter Taps: 1\n"
                              "screenshot " + shot + "\n");
    std::ostringstream out;
    ASSERT_EQ(runtime.RunScript(script, out), 0) << out.str();

    const auto picture = sa::Png::Decode(ReadFile(shot));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), options.screenWidth);
    EXPECT_EQ(picture->Height(), options.screenHeight);
    std::set<uint32_t> colours;
    // Every seventh pixel both ways is enough to count colours and reads about 1 in 49.
    for (int y = 0; y < picture->Height(); y += 7) {
        for (int x = 0; x < picture->Width(); x += 7) {
            const auto c = picture->GetPixel(x, y);
            // Packed as 0xRRGGBB, so 1, 2, 3 becomes 0x010203; alpha is left out.
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    }
    EXPECT_GT(colours.size(), 20u) << "the screenshot looks blank";
}

}  // namespace
