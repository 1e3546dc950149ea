#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Small synthesis toolkit for the game's sounds: mono double buffers at 44.1 kHz, additive notes with glides
// and envelopes, filtered noise, edge fades and peak normalisation.
namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

struct Partial {
    double ratio;
    double amp;
};

struct Note {
    double start = 0.0;    // seconds
    double length = 0.1;   // seconds, release included
    double freq = 440.0;   // at the start
    double freqEnd = 0.0;  // glide target (0: no glide)
    double glide = 0.0;    // seconds to reach freqEnd (exponential in pitch)
    double amp = 1.0;
    double attack = 0.002;  // raised-cosine rise
    double decay = 0.0;     // exponential decay time constant (0: sustain)
    double release = 0.01;  // raised-cosine fall at the end
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;
    std::vector<Partial> partials{{1.0, 1.0}};
    double phase = 0.0;  // start phase in cycles
    bool wrap = false;   // wrap past the end to the start (for seamless loops)
};

// Deterministic generator so every build writes the same bytes.
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Symmetric() { return Uniform() * 2.0 - 1.0; }

  private:
    uint64_t s_;
};

Buffer MakeBuffer(double seconds);
double MidiToHz(double midi);
void AddNote(Buffer& out, const Note& note);

struct Noise {
    double start = 0.0;
    double length = 0.02;
    double amp = 0.5;
    double decay = 0.005;
    double centre = 4000.0;  // band-pass centre
    double q = 1.0;
};
void AddNoise(Buffer& out, const Noise& noise, Rng& rng);

// Raised-cosine fades at both ends so no sound starts or stops with a click.
void FadeEdges(Buffer& buf, double fadeIn, double fadeOut);
// Scales so the highest absolute sample sits at the given level in dBFS.
void NormalizePeak(Buffer& buf, double dbfs);
// Rotates a loop so it starts at a quiet zero crossing near its start; the loop stays seamless.
void RotateToZeroCrossing(Buffer& buf, int searchSamples);

std::vector<int16_t> ToPcm16(const Buffer& buf);
bool WriteWav16(const std::string& path, const std::vector<int16_t>& samples, int rate);

}  // namespace soundgen
