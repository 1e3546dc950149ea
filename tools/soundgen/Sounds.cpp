/*
 * Builds the game's sounds from numbers alone and lists their builders by name. A builder makes a
 * buffer and mixes notes and noise into it; those here end in Finish, except Engine, whose loop
 * must not fade at its ends. The peak is set last, so amplitudes matter only relative to each
 * other within one sound. Each noise generator has a fixed seed, so a sound comes out the same on
 * every run.
 */
#include "tools/soundgen/Sounds.h"

#include <cmath>

#include "tools/soundgen/Biquad.h"

namespace soundgen {
namespace {

// Odd harmonics falling off faster than a square: a rounded, friendly beep.
const std::vector<Partial> kSoftSquare{{1, 1.0}, {3, 0.22}, {5, 0.08}, {7, 0.03}};
// Inharmonic partials of a small struck metal disc.
const std::vector<Partial> kMetal{{1, 1.0}, {2.76, 0.45}, {5.40, 0.2}, {8.93, 0.08}};
// Whole-number ratios, so AddNote can read these from one shared cycle; those of kMetal each need
// a phase of their own.
const std::vector<Partial> kBell{{1, 1.0}, {2, 0.3}, {3, 0.12}};

// The fades come before the levelling: a peak inside a faded edge would otherwise shrink
// afterwards and leave the sound below kPeakDbfs.
Buffer Finish(Buffer buf, double fadeIn = 0.001, double fadeOut = 0.012) {
    FadeEdges(buf, fadeIn, fadeOut);
    NormalizePeak(buf, kPeakDbfs);
    return buf;
}

Buffer Button() {
    Buffer b = MakeBuffer(0.09);
    Note tick;
    tick.length = 0.09;
    tick.freq = 2100;
    tick.freqEnd = 1400;
    tick.glide = 0.03;
    // When the glide ends at 30 ms the level is down to about 8 percent (e to the -2.5), so the
    // tick is heard mostly while it falls.
    tick.decay = 0.012;
    tick.attack = 0.0008;
    tick.partials = {{1, 1.0}, {2, 0.2}};
    AddNote(b, tick);
    Rng rng(11);
    AddNoise(b, {.start = 0.0, .length = 0.012, .amp = 0.9, .decay = 0.003, .centre = 4500, .q = 1.2}, rng);
    // The default 1 ms fade-in would blunt a tick whose own rise takes 0.8 ms.
    return Finish(std::move(b), 0.0005);
}

Buffer Buy() {
    Buffer b = MakeBuffer(0.27);
    Note low;
    low.length = 0.085;
    low.freq = MidiToHz(88);  // E6
    low.decay = 0.09;
    low.partials = kSoftSquare;
    AddNote(b, low);
    // The copy keeps the partials, amplitude and attack. The second tone enters at 75 ms, just as
    // the first begins its 10 ms release, so the two join without a gap.
    Note high = low;
    high.start = 0.075;
    high.length = 0.195;
    high.freq = MidiToHz(93);  // A6
    high.decay = 0.07;
    high.release = 0.03;
    AddNote(b, high);
    Rng rng(23);
    // The drawer's metallic rattle under the first tone.
    AddNoise(b, {.start = 0.0, .length = 0.04, .amp = 0.35, .decay = 0.012, .centre = 7000, .q = 2.0}, rng);
    return Finish(std::move(b));
}

Buffer Money() {
    Buffer b = MakeBuffer(0.29);
    const double times[] = {0.0, 0.045, 0.085, 0.13, 0.165};
    const double midis[] = {100, 103, 101, 105, 104};
    const double amps[] = {1.0, 0.8, 0.75, 0.6, 0.5};
    for (int i = 0; i < 5; ++i) {
        Note ping;
        ping.start = times[i];
        ping.length = 0.29 - times[i];
        // One octave below the listed notes. The highest, 93, is 1760 Hz, and its 8.93 partial at
        // about 15.7 kHz stays under AddNote's limit; unshifted, all five pings would lose that
        // partial.
        ping.freq = MidiToHz(midis[i] - 12);
        ping.amp = amps[i];
        ping.decay = 0.04;
        ping.partials = kMetal;
        // Different start phases keep the pings from all setting in at the same point of their
        // cycle.
        ping.phase = 0.13 * i;
        AddNote(b, ping);
    }
    return Finish(std::move(b));
}

Buffer Coin() {
    Buffer b = MakeBuffer(0.26);
    Note first;
    first.length = 0.07;
    first.freq = MidiToHz(95);  // B6
    first.decay = 0.05;
    first.partials = kBell;
    AddNote(b, first);
    Note second = first;
    second.start = 0.06;
    second.length = 0.2;
    second.freq = MidiToHz(100);  // E7
    second.decay = 0.07;
    second.release = 0.04;
    AddNote(b, second);
    return Finish(std::move(b));
}

Buffer Xp() {
    Buffer b = MakeBuffer(0.29);
    Note rise;
    rise.length = 0.29;
    rise.freq = MidiToHz(76);  // E5 up an octave
    rise.freqEnd = MidiToHz(88);
    rise.glide = 0.12;
    rise.attack = 0.01;
    rise.decay = 0.11;
    rise.release = 0.05;
    rise.partials = kBell;
    AddNote(b, rise);
    Note sparkle;
    // Enters just before the glide arrives at 0.12 s, an octave above its target. At 2637 Hz the
    // 8.93 partial would lie near 23.5 kHz, so AddNote drops it.
    sparkle.start = 0.1;
    sparkle.length = 0.19;
    sparkle.freq = MidiToHz(100);
    sparkle.amp = 0.35;
    sparkle.decay = 0.05;
    sparkle.partials = kMetal;
    AddNote(b, sparkle);
    return Finish(std::move(b));
}

Buffer LevelUp() {
    Buffer b = MakeBuffer(0.29);
    const double midis[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        Note n;
        n.start = 0.045 * i;
        // Each note lasts to the end of the buffer, so the run piles up into a chord; the last one
        // is louder and decays more slowly, and so rings on top.
        n.length = 0.29 - n.start;
        n.freq = MidiToHz(midis[i]);
        n.amp = i == 3 ? 1.0 : 0.75;
        n.decay = i == 3 ? 0.12 : 0.07;
        n.release = 0.04;
        n.partials = {{1, 1.0}, {2, 0.35}, {3, 0.2}, {4, 0.08}};
        AddNote(b, n);
    }
    Note root;
    root.length = 0.29;
    root.freq = MidiToHz(72);  // C5 under the run
    root.amp = 0.4;
    root.attack = 0.01;
    root.decay = 0.15;
    root.release = 0.05;
    root.partials = kSoftSquare;
    AddNote(b, root);
    return Finish(std::move(b));
}

// A vowel-like blip: a falling pulse train through three formant band-passes ("ah").
Buffer Voice() {
    const double length = 0.085;
    Buffer source = MakeBuffer(length);
    Note pulse;
    pulse.length = length;
    pulse.freq = 200;
    pulse.freqEnd = 165;
    pulse.glide = length;
    pulse.attack = 0.008;
    pulse.release = 0.03;
    pulse.partials.clear();
    // Harmonics at 1/k reach 4800 Hz at the starting pitch, which gives even the highest formant
    // at 2650 Hz something to pass.
    for (int k = 1; k <= 24; ++k) pulse.partials.push_back({static_cast<double>(k), 1.0 / k});
    AddNote(source, pulse);
    // The three run side by side on the same source, and each needs its own object because Process
    // keeps state.
    Biquad f1 = Biquad::BandPass(750, 5);
    Biquad f2 = Biquad::BandPass(1250, 7);
    Biquad f3 = Biquad::BandPass(2650, 9);
    Buffer b(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const double x = source[i];
        b[i] = f1.Process(x) + 0.7 * f2.Process(x) + 0.25 * f3.Process(x);
    }
    return Finish(std::move(b), 0.002, 0.015);
}

// The gallery's laser: a bright zap falling fast, over a short hiss.
Buffer Laser() {
    Buffer b = MakeBuffer(0.22);
    Note zap;
    zap.length = 0.22;
    zap.freq = 1800;
    zap.freqEnd = 260;
    zap.glide = 0.18;
    zap.decay = 0.08;
    zap.attack = 0.001;
    zap.release = 0.03;
    zap.partials = kSoftSquare;
    AddNote(b, zap);
    Rng rng(37);
    AddNoise(b, {.start = 0.0, .length = 0.05, .amp = 0.3, .decay = 0.015, .centre = 5200, .q = 1.5}, rng);
    return Finish(std::move(b));
}

// The rover setting off: a low motor that rises and purrs.
Buffer Rover() {
    Buffer b = MakeBuffer(0.28);
    Note motor;
    motor.length = 0.28;
    motor.freq = 70;
    motor.freqEnd = 120;
    motor.glide = 0.2;
    motor.attack = 0.02;
    motor.release = 0.06;
    // At this rate and depth the level dips to half 28 times a second, which makes the purr.
    motor.tremoloRate = 28;
    motor.tremoloDepth = 0.5;
    motor.partials = {{1, 1.0}, {2, 0.6}, {3, 0.35}, {4, 0.2}, {6, 0.08}};
    AddNote(b, motor);
    Rng rng(41);
    AddNoise(b, {.start = 0.0, .length = 0.28, .amp = 0.15, .decay = 0.2, .centre = 900, .q = 0.8}, rng);
    return Finish(std::move(b), 0.01, 0.03);
}

// A rocket engine's steady roar, one second that loops without a seam: a low rumble of filtered
// noise over a throbbing hum. Made longer, then its tail is crossfaded into its head.
Buffer Engine() {
    constexpr double kLoop = 1.0, kOverlap = 0.25;
    Buffer b = MakeBuffer(kLoop + kOverlap);
    Rng rng(47);
    // With so long a decay the envelope stays practically at 1, so the noise is as strong in the
    // tail as in the head it is blended with.
    AddNoise(b, {.start = 0.0, .length = kLoop + kOverlap, .amp = 0.9, .decay = 1e6, .centre = 160, .q = 0.6}, rng);
    AddNoise(b, {.start = 0.0, .length = kLoop + kOverlap, .amp = 0.25, .decay = 1e6, .centre = 900, .q = 0.8}, rng);
    Note hum;
    hum.length = kLoop + kOverlap;
    hum.freq = 58;
    hum.amp = 0.35;
    // No ramps, so the hum has full level at both ends of the blend. At 58 whole cycles a second,
    // the tail also meets the head in the same phase.
    hum.attack = 0.0;
    hum.release = 0.0;
    hum.tremoloRate = 8.0;  // eight throbs a second: whole cycles in the loop
    hum.tremoloDepth = 0.3;
    hum.partials = {{1, 1.0}, {2, 0.5}, {3, 0.25}};
    AddNote(b, hum);
    const size_t loop = static_cast<size_t>(kLoop * kRate);
    const size_t overlap = b.size() - loop;
    for (size_t i = 0; i < overlap; ++i) {
        // The weight of the head rises from 0 to nearly 1. Sample 0 thus becomes exactly the
        // sample that followed the last one kept, which closes the seam, and the short ramps at
        // the edges of the noise get almost no weight.
        const double w = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(overlap));
        b[i] = b[i] * w + b[loop + i] * (1.0 - w);
    }
    // The tail is cut only after it has been blended in, and before the rotation, which needs the
    // closed loop.
    b.resize(loop);
    RotateToZeroCrossing(b, 2000);
    NormalizePeak(b, kPeakDbfs);
    return b;
}

// A rocket lifting off: a deep roar of noise swelling over a low engine note that climbs.
Buffer RocketLaunch() {
    Buffer b = MakeBuffer(3.2);
    Note engine;
    engine.length = 3.2;
    engine.freq = 48;
    engine.freqEnd = 95;
    engine.glide = 3.0;
    engine.attack = 0.4;
    engine.release = 0.8;
    engine.amp = 0.6;
    engine.tremoloRate = 17;
    engine.tremoloDepth = 0.35;
    engine.partials = {{1, 1.0}, {2, 0.5}, {3, 0.3}, {5, 0.12}};
    AddNote(b, engine);
    Rng rng(53);
    AddNoise(b, {.start = 0.0, .length = 3.2, .amp = 0.9, .decay = 2.5, .centre = 420, .q = 0.7}, rng);
    // Draws from the same rng as the roar before it, so swapping the two calls would change both
    // noises.
    AddNoise(b, {.start = 0.2, .length = 2.8, .amp = 0.35, .decay = 1.6, .centre = 1800, .q = 0.9}, rng);
    // AddNoise itself rises in half a millisecond; this 0.3 s fade-in is what makes the roar
    // swell.
    return Finish(std::move(b), 0.3, 0.8);
}

}  // namespace

// The table is built on the first call and holds the builders, not their buffers, so listing the
// sounds synthesises nothing.
const std::vector<SoundDef>& AllSounds() {
    static const std::vector<SoundDef> sounds{
        {"sound_button", Button}, {"sound_buy", Buy},
        {"sound_money", Money},   {"sound_coin", Coin},
        {"sound_xp", Xp},         {"sound_levelup", LevelUp},
        {"sound_voice", Voice},   {"music_menu", MakeMenuMusic},
        {"sound_laser", Laser},
        {"sound_rover", Rover},
        {"sound_engine", Engine},
        {"sound_rocket", RocketLaunch},
    };
    return sounds;
}

}  // namespace soundgen
