#include <cmath>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

constexpr double kChordSeconds = 4.5;
constexpr int kChords = 4;
constexpr double kLoopSeconds = kChordSeconds * kChords;  // 18 s

// D major colours: Dmaj9, Bm9, Gmaj7, Asus2 (MIDI notes; the first is the root).
const int kChordNotes[kChords][5] = {
    {50, 57, 61, 64, 66},
    {47, 54, 57, 61, 62},
    {43, 50, 54, 57, 59},
    {45, 52, 59, 61, 64},
};
const int kBellNotes[kChords][4] = {
    {74, 78, 81, 76},
    {71, 74, 78, 73},
    {74, 78, 79, 71},
    {76, 71, 73, 69},
};
const double kBellOffsets[4] = {0.75, 1.875, 3.0, 3.75};

}  // namespace

// Everything is mixed on a circle of exactly the loop's length: tails of the last chord wrap onto the start,
// so the loop joins without a seam.
Buffer MakeMenuMusic() {
    Buffer b = MakeBuffer(kLoopSeconds);
    Rng rng(2024);
    const std::vector<Partial> pad{{1, 1.0}, {2, 0.45}, {3, 0.22}, {4, 0.12}, {5, 0.06}, {6, 0.03}};
    const double detune[3] = {-6.0, 0.0, 6.0};  // cents
    for (int c = 0; c < kChords; ++c) {
        const double start = c * kChordSeconds;
        for (int k = 0; k < 5; ++k) {
            for (double cents : detune) {
                Note n;
                n.wrap = true;
                n.start = start;
                n.length = kChordSeconds + 2.2;
                n.freq = MidiToHz(kChordNotes[c][k] + cents / 100.0);
                n.amp = 0.16;
                n.attack = 1.6;
                n.release = 2.4;
                n.tremoloRate = 0.15 + 0.1 * rng.Uniform();
                n.tremoloDepth = 0.15;
                n.partials = pad;
                n.phase = rng.Uniform();
                AddNote(b, n);
            }
        }
        Note bass;
        bass.wrap = true;
        bass.start = start;
        bass.length = kChordSeconds + 1.5;
        bass.freq = MidiToHz(kChordNotes[c][0] - 12);
        bass.amp = 0.45;
        bass.attack = 0.8;
        bass.release = 2.0;
        bass.partials = {{1, 1.0}, {2, 0.25}};
        AddNote(b, bass);
        for (int k = 0; k < 4; ++k) {
            // A soft bell with two echoes.
            const double echoes[3][2] = {{0.0, 1.0}, {0.375, 0.4}, {0.75, 0.16}};
            for (const auto& e : echoes) {
                Note bell;
                bell.wrap = true;
                bell.start = start + kBellOffsets[k] + e[0];
                bell.length = 3.0;
                bell.freq = MidiToHz(kBellNotes[c][k]);
                bell.amp = 0.22 * e[1];
                bell.attack = 0.006;
                bell.decay = 0.8;
                bell.release = 0.5;
                bell.partials = {{1, 1.0}, {2, 0.2}, {3.01, 0.06}};
                AddNote(b, bell);
            }
        }
    }
    RotateToZeroCrossing(b, kRate / 20);
    NormalizePeak(b, kPeakDbfs);
    return b;
}

}  // namespace soundgen
