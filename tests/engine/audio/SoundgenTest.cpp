// Runs the sound generator into a temporary folder and checks what it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/Wav.h"
#include "support/TestFolder.h"

namespace sa {
namespace {

namespace fs = std::filesystem;

// SA_TEST_BIN_DIR is a macro set by the build, and the program is looked for below it.
const fs::path kSoundgen = fs::path(SA_TEST_BIN_DIR) / "tools" / "soundgen" / "soundgen";

struct Expect {
    const char* name;
    double minSeconds, maxSeconds;
    bool loop = false;  // played over and over: seamless instead of faded
};
// Names are used both as arguments to soundgen and, with ".wav" added, as file names. The two
// numbers are the accepted length range in seconds.
const Expect kSounds[] = {
    {"sound_button", 0.03, 0.3}, {"sound_buy", 0.1, 0.3},    {"sound_money", 0.1, 0.3},
    {"sound_coin", 0.1, 0.3},    {"sound_xp", 0.1, 0.3},     {"sound_levelup", 0.15, 0.3},
    {"sound_voice", 0.05, 0.12}, {"music_menu", 16.0, 20.0, true},
    {"sound_laser", 0.1, 0.3},   {"sound_rover", 0.1, 0.3},
    {"sound_engine", 0.9, 1.1, true},
};

class SoundgenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kSoundgen)) GTEST_SKIP() << "soundgen not built at " << kSoundgen;
        dir = test_support::FreshTestFolder("soundgen");
    }
    // Runs soundgen into `out` for the given names (all when empty); returns its exit status.
    static int Run(const fs::path& out, const std::string& names = {}) {
        // The paths are quoted so that spaces in them survive the shell; the names are not, so
        // several separated by spaces become separate arguments.
        const std::string cmd = "\"" + kSoundgen.string() + "\" --out \"" + out.string() + "\" " + names;
        return std::system(cmd.c_str());
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp has skipped, and then `dir` is still empty.
        if (!dir.empty()) fs::remove_all(dir);
    }
    WavData Load(const std::string& name) {
        std::ifstream in(dir / (name + ".wav"), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto wav = DecodeWav(bytes, &error);
        // ASSERT cannot be used in a function that returns a value, so a bad or missing file is
        // reported here and an empty WavData goes back to the caller.
        EXPECT_TRUE(wav) << name << ": " << error;
        return wav ? *wav : WavData{};
    }
    fs::path dir;
};

TEST_F(SoundgenTest, WritesEverySoundAsQuietCleanMono16BitWav) {
    ASSERT_EQ(Run(dir), 0);
    // The two limits come to about 9235 and 6538, and each sound's peak has to lie between them.
    const double limit = 32767.0 * std::pow(10.0, -11.0 / 20.0);  // -11 dBFS
    const double floor = 32767.0 * std::pow(10.0, -14.0 / 20.0);  // "about -12" from below
    for (const Expect& e : kSounds) {
        SCOPED_TRACE(e.name);
        const WavData w = Load(e.name);
        ASSERT_FALSE(w.samples.empty());
        EXPECT_EQ(w.sampleRate, 44100);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.sourceBitsPerSample, 16);
        EXPECT_FALSE(w.sourceIsFloat);
        EXPECT_GE(w.LengthSeconds(), e.minSeconds);
        EXPECT_LE(w.LengthSeconds(), e.maxSeconds);
        int peak = 0;
        // Widened to int so that -32768 has a positive counterpart.
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, limit);
        EXPECT_GT(peak, floor);
        // No run of samples pinned at one level, which is what clipping leaves behind.
        int run = 0, longest = 0;
        for (std::size_t i = 1; i < w.samples.size(); ++i) {
            // Counts repeats of the previous sample, but only above 90% of the peak, so silence
            // does not count. Three equal samples in a row make a run of 2 and pass; four make 3
            // and fail.
            run = (w.samples[i] == w.samples[i - 1] && std::abs(w.samples[i]) > peak * 0.9) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, 3);
    }
}

TEST_F(SoundgenTest, ShortSoundsFadeInAndOut) {
    std::string names;
    // Looped sounds are left out of the command, as they are not expected to fade.
    for (const Expect& e : kSounds)
        names += e.loop ? "" : std::string(e.name) + " ";
    ASSERT_EQ(Run(dir, names), 0);
    for (const Expect& e : kSounds) {
        if (e.loop) continue;
        SCOPED_TRACE(e.name);
        const WavData w = Load(e.name);
        ASSERT_GT(w.samples.size(), 10u);
        // The first and last samples may be at most 16 out of 32767, which is close to silence.
        EXPECT_LE(std::abs(w.samples.front()), 16);
        EXPECT_LE(std::abs(w.samples.back()), 16);
    }
}

TEST_F(SoundgenTest, LoopsPlayWithoutASeam) {
    for (const Expect& e : kSounds) {
        if (!e.loop) continue;
        SCOPED_TRACE(e.name);
        ASSERT_EQ(Run(dir, e.name), 0);
        const WavData w = Load(e.name);
        ASSERT_GT(w.samples.size(), 1000u);
        int maxStep = 0;
        for (std::size_t i = 1; i < w.samples.size(); ++i) {
            // The largest step between neighbours inside the sound sets the limit for the join, so
            // the jump back to the start is no bigger than one the sound already contains.
            maxStep = std::max(maxStep, std::abs(w.samples[i] - w.samples[i - 1]));
        }
        const int seam = std::abs(w.samples.front() - w.samples.back());
        EXPECT_LE(seam, maxStep) << "the jump from the last sample back to the first";
        EXPECT_LE(std::abs(w.samples.front()), 200)
            << "starts near silence-level so the first play does not click";
        // Never drops out: every half second carries sound.
        const std::size_t half = 22050;
        // Only whole windows of 22050 samples are measured: a loop of 0.9 s gets one, and its last
        // 0.4 s is not checked.
        for (std::size_t start = 0; start + half <= w.samples.size(); start += half) {
            double sum = 0;
            // Summed as double, since 22050 squared samples can go far beyond the range of an int.
            for (std::size_t i = start; i < start + half; ++i) sum += double(w.samples[i]) * w.samples[i];
            EXPECT_GT(std::sqrt(sum / half), 300.0) << "quiet at " << start / 44100.0 << " s";
        }
    }
}

TEST_F(SoundgenTest, WritesOnlyTheNamedSoundsAndTheSameBytesEveryRun) {
    ASSERT_EQ(Run(dir, "sound_money"), 0);
    const auto first = Load("sound_money").samples;
    EXPECT_FALSE(fs::exists(dir / "sound_coin.wav"));
    // The folder is removed so that the second result cannot be the first file read again;
    // soundgen has to create the folder itself.
    fs::remove_all(dir);
    ASSERT_EQ(Run(dir, "sound_money"), 0);
    EXPECT_EQ(Load("sound_money").samples, first);
    // An unknown sound name and an unknown option must both give a nonzero status.
    EXPECT_NE(Run(dir, "no_such_sound"), 0);
    EXPECT_NE(Run(dir, "--bogus"), 0);
}

}  // namespace
}  // namespace sa
