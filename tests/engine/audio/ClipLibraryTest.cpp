/*
 * Checks ClipLibrary on a real folder of small WAV files that is made anew for each test. Lookups
 * go by name without the extension, and a log sink collects messages so the tests can count them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestClips.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioDevice.h"
#include "support/TestFolder.h"

namespace sa {
namespace {

namespace fs = std::filesystem;

class ClipLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::FreshTestFolder("cliplib");
        fs::create_directories(dir / "sub");
        Write(dir / "sound_button.wav", test::SineWav(0.25));
        // This file is a valid WAV, so a failed lookup of "sub/hidden" comes from the name and not
        // from its contents.
        Write(dir / "sub" / "hidden.wav", test::SineWav(0.25));
        Write(dir / "broken.wav", std::vector<uint8_t>(64, 1));
    }
    void TearDown() override { fs::remove_all(dir); }
    static void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir;
    NullAudioDevice dev;
    std::vector<std::string> logs;
};

TEST_F(ClipLibraryTest, LoadsByNameOnFirstUseAndCaches) {
    ClipLibrary lib(dev, dir, [this](std::string s) { logs.push_back(std::move(s)); });
    EXPECT_FALSE(lib.IsCached("sound_button"));
    ClipPtr a = lib.Get("sound_button");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Name(), "sound_button");
    EXPECT_NEAR(a->LengthSeconds(), 0.25, 1e-6);
    // With the file gone, only a cached clip can satisfy the second Get, and it has to be the same
    // object.
    fs::remove(dir / "sound_button.wav");
    EXPECT_EQ(lib.Get("sound_button"), a) << "served from the cache";
    EXPECT_TRUE(logs.empty());
}

TEST_F(ClipLibraryTest, MissingNamesGiveNullAndLogOnceEach) {
    ClipLibrary lib(dev, dir, [this](std::string s) { logs.push_back(std::move(s)); });
    // A missing file, an undecodable one, names with path parts, a leading dot and the empty name
    // all give null.
    const char* names[] = {"sound_nope", "broken", "sub/hidden", "../sound_button", ".hidden", ""};
    for (int round = 0; round < 3; ++round) {
        for (const char* n : names) EXPECT_FALSE(lib.Get(n)) << n;
    }
    // Eighteen lookups, three rounds of six names, leave six messages, because a repeated miss is
    // not logged again.
    ASSERT_EQ(logs.size(), std::size(names));
    EXPECT_NE(logs[0].find("sound_nope"), std::string::npos);
    EXPECT_EQ(lib.CachedCount(), 0u);

    // A clip registered later under a missed name is found from then on.
    lib.Add("sound_nope", lib.Get("sound_button"));
    EXPECT_TRUE(lib.Get("sound_nope"));
}

TEST_F(ClipLibraryTest, WorksWithoutALogSink) {
    ClipLibrary lib(dev, dir);
    EXPECT_FALSE(lib.Get("sound_nope"));
}

}  // namespace
}  // namespace sa
