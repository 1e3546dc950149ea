/*
 * Loads sprites by name from a throwaway asset folder and checks caching, size, refusal of bad
 * names and late decoding. The fixture writes one good PNG, one that is not a PNG at all and one
 * cut off after its header, then points the library at the folder. It also subscribes to the log,
 * so the tests can count how many lines a failure produces as well as check the returned pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/util/Png.h"
#include "support/TestFolder.h"

using namespace sa;

namespace {

class SpriteLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::FreshTestFolder("render-sprites");
        std::filesystem::create_directories(dir_ / "assets" / "sprites" / "ui");
        Picture p(3, 2);
        p.Fill({10, 20, 30, 255});
        Write(dir_ / "assets" / "sprites" / "ui" / "coin.png", Png::Encode(p));
        Write(dir_ / "secret.png", Png::Encode(p));  // outside the folder
        Write(dir_ / "assets" / "sprites" / "broken.png", {1, 2, 3});
        auto cut = Png::Encode(p);
        // The PNG signature and header chunk take 33 bytes, so 40 keeps the size readable and
        // breaks off inside the next chunk.
        cut.resize(40);  // a good header, the pixels cut off
        Write(dir_ / "assets" / "sprites" / "cut.png", cut);
        library_.SetRoot((dir_ / "assets").string());
        // The callback holds a pointer to this fixture, so TearDown has to unsubscribe before the
        // fixture is destroyed.
        sub_ = Log::Subscribe(
            [this](LogKind, const std::string& text, const std::string&) { lines_.push_back(text); });
    }
    void TearDown() override {
        Log::Unsubscribe(sub_);
        std::filesystem::remove_all(dir_);
    }
    static void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir_;
    SpriteLibrary library_;
    std::vector<std::string> lines_;
    int sub_ = 0;
};

}  // namespace

TEST_F(SpriteLibraryTest, LoadsOnceByNameWithUnitsAndPivot) {
    auto coin = library_.Get("ui/coin");
    ASSERT_TRUE(coin);
    // The second Get must hand back the same sprite, not an equal one loaded again.
    EXPECT_EQ(library_.Get("ui/coin"), coin);
    EXPECT_EQ(coin->width(), 3);
    // One hundred pixels make one world unit, so 3 pixels give 0.03.
    EXPECT_FLOAT_EQ(coin->worldSize().x, 0.03f);
    EXPECT_EQ(coin->pivot(), Vec2(0.5f, 0.5f));
    Picture copy = coin->CopyPicture();
    copy.SetPixel(0, 0, {255, 0, 0, 255});
    EXPECT_EQ(coin->picture().GetPixel(0, 0), (Color32{10, 20, 30, 255})) << "a copy, not the sprite's own";
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SpriteLibraryTest, RefusesPathsAndLogsMissingOnce) {
    const char* refused[] = {"../secret", "ui/../../secret", "/etc/passwd", "ui\\coin", "", "C:x"};
    for (const char* name : refused) {
        // Cleared for each name, so the count shows that this refusal logged its own single line.
        lines_.clear();
        EXPECT_FALSE(library_.Get(name)) << name;
        EXPECT_EQ(lines_.size(), 1u) << name;
    }
    lines_.clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(library_.Get("nothing_here"));
        EXPECT_FALSE(library_.Get("broken"));
    }
    // Six failed lookups but two names: a failure is remembered, so asking each frame does not
    // flood the log.
    EXPECT_EQ(lines_.size(), 2u) << "one line per missing or unreadable name";
}

TEST_F(SpriteLibraryTest, RunTimeSpritesFromPictures) {
    EXPECT_FALSE(Sprite::FromPicture(Picture()));
    Picture p(512, 512);
    auto planet = Sprite::FromPicture(p, "planet");
    ASSERT_TRUE(planet);
    EXPECT_FLOAT_EQ(planet->worldSize().y, 5.12f);
    library_.Add("ui/coin", planet);
    // A sprite added by hand takes the name even though a file called ui/coin exists.
    EXPECT_EQ(library_.Get("ui/coin"), planet);
}

TEST_F(SpriteLibraryTest, PixelsAreDecodedOnFirstNeedAndABrokenBodyDrawsNothing) {
    auto coin = library_.Get("ui/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(library_.decoded().count(), 0u) << "the size comes from the header alone";
    ASSERT_TRUE(coin->pixels());
    EXPECT_EQ(library_.decoded().count(), 1u);

    auto cut = library_.Get("cut");
    // The intact header is enough for Get to succeed, so a non-null sprite does not promise
    // pixels. Callers must check pixels() separately.
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->height(), 2);
    EXPECT_FALSE(cut->pixels());
    // The second call proves that the failed decode is remembered, as the line count below would
    // otherwise be two.
    EXPECT_FALSE(cut->pixels());
    EXPECT_EQ(lines_.size(), 1u) << "one line, not one a frame";
}
