/*
 * Mixes notes and filtered noise into a buffer, then shapes, levels and converts it for a WAV
 * file. The add functions sum onto what is already there, so a sound is built up in layers.
 * Samples are unbounded doubles until ToPcm16 clamps them, so levelling has to come before
 * conversion. Times are given in seconds and become sample indices through kRate.
 */
#include "tools/soundgen/Dsp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/Wav.h"
#include "tools/soundgen/Biquad.h"

namespace soundgen {
namespace {

// Rises from 0 through 0.5 to 1 with a flat slope at both ends. The clamp lets callers pass times
// outside the ramp.
double RaisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(kPi * std::clamp(x, 0.0, 1.0));
}

// sin(2 pi x) for x in [0, 1) from a table: music has thousands of partial-seconds, and std::sin dominated.
double SinCycle(double x) {
    constexpr int kSize = 4096;
    static const std::vector<double> table = [] {
        // The extra last entry closes the cycle, so interpolating after entry 4095 needs no
        // wrap-around.
        std::vector<double> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[static_cast<std::size_t>(i)] = std::sin(2.0 * kPi * i / kSize);
        return t;
    }();
    const double pos = x * kSize;
    const auto i = static_cast<std::size_t>(pos);
    const double frac = pos - static_cast<double>(i);
    return table[i] + (table[i + 1] - table[i]) * frac;
}

}  // namespace

Buffer MakeBuffer(double seconds) {
    return Buffer(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0);
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz. Fractions work too, for detuning.
double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void AddNote(Buffer& out, const Note& n) {
    if (out.empty()) return;
    const long size = static_cast<long>(out.size());
    const long first = std::lround(n.start * kRate);
    const long count = std::lround(n.length * kRate);
    const double maxFreq = std::max(n.freq, n.freqEnd);
    std::vector<Partial> parts;
    for (const Partial& p : n.partials) {
        // A partial that would reach 19845 Hz at the higher end of the glide is left out for the
        // whole note; above half the sample rate it would fold back as a false tone.
        if (p.ratio * maxFreq < 0.45 * kRate) parts.push_back(p);
    }
    // The table reads need a phase in [0, 1), so whole cycles are taken off here and after each
    // step.
    std::vector<double> phase(parts.size(), n.phase - std::floor(n.phase));
    // Whole-number partials share one period: sum them into a single cycle once and read that.
    const bool harmonic = !parts.empty() && std::all_of(parts.begin(), parts.end(), [](const Partial& p) {
        return p.ratio == std::floor(p.ratio);
    });
    constexpr int kTable = 4096;
    std::vector<double> wave;
    if (harmonic) {
        wave.resize(kTable + 1);
        for (int j = 0; j <= kTable; ++j) {
            double v = 0.0;
            for (const Partial& p : parts) v += p.amp * std::sin(2.0 * kPi * p.ratio * j / kTable);
            wave[static_cast<std::size_t>(j)] = v;
        }
    }
    for (long i = 0; i < count; ++i) {
        long idx = first + i;
        // The remainder of a negative index is negative in C++, hence the correction: with size
        // 100, index -3 becomes 97. Without wrap, samples before the buffer are skipped, and the
        // first one past its end stops the loop.
        if (n.wrap) {
            idx %= size;
            if (idx < 0) idx += size;
        } else if (idx < 0) {
            continue;
        } else if (idx >= size) {
            break;
        }
        const double t = static_cast<double>(i) / kRate;
        double f = n.freq;
        if (n.freqEnd > 0.0 && n.glide > 0.0) {
            // Equal times give equal pitch ratios: from 2100 to 1400 Hz, the halfway point is
            // about 1715 Hz, not 1750.
            f = t < n.glide ? n.freq * std::pow(n.freqEnd / n.freq, t / n.glide) : n.freqEnd;
        }
        double env = n.amp;
        if (t < n.attack) env *= RaisedCosine(t / n.attack);
        if (n.decay > 0.0) env *= std::exp(-t / n.decay);
        if (n.length - t < n.release) env *= RaisedCosine((n.length - t) / n.release);
        if (n.tremoloDepth > 0.0) {
            double tp = n.tremoloRate * t;
            tp -= std::floor(tp);
            // The quarter-cycle shift turns the sine into a cosine, so the note starts at full
            // level. A depth of 0.5 swings the gain between 1 and 0.5.
            env *= 1.0 - n.tremoloDepth * 0.5 * (1.0 - SinCycle(tp < 0.75 ? tp + 0.25 : tp - 0.75));
        }
        double s = 0.0;
        if (harmonic) {
            const double pos = phase[0] * kTable;
            const auto j = static_cast<std::size_t>(pos);
            s = wave[j] + (wave[j + 1] - wave[j]) * (pos - static_cast<double>(j));
            phase[0] += f / kRate;
            phase[0] -= std::floor(phase[0]);
        } else {
            for (std::size_t k = 0; k < parts.size(); ++k) {
                s += parts[k].amp * SinCycle(phase[k]);
                phase[k] += parts[k].ratio * f / kRate;
                phase[k] -= std::floor(phase[k]);
            }
        }
        out[static_cast<std::size_t>(idx)] += env * s;
    }
}

void AddNoise(Buffer& out, const Noise& n, Rng& rng) {
    Biquad filter = Biquad::BandPass(n.centre, n.q);
    const long first = std::lround(n.start * kRate);
    const long count = std::lround(n.length * kRate);
    for (long i = 0; i < count; ++i) {
        const long idx = first + i;
        // Samples outside the buffer draw no random number, so cutting a noise short changes what
        // the next one on the same rng receives.
        if (idx < 0 || idx >= static_cast<long>(out.size())) continue;
        const double t = static_cast<double>(i) / kRate;
        double env = n.amp * std::exp(-t / std::max(n.decay, 1e-4));
        // Fixed ramps of 0.5 ms and 2 ms keep the burst from clicking, whatever its decay.
        env *= RaisedCosine(t / 0.0005) * RaisedCosine((n.length - t) / 0.002);
        out[static_cast<std::size_t>(idx)] += env * filter.Process(rng.Symmetric());
    }
}

void FadeEdges(Buffer& buf, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(buf.size(), static_cast<std::size_t>(fadeIn * kRate));
    const std::size_t outLen = std::min(buf.size(), static_cast<std::size_t>(fadeOut * kRate));
    for (std::size_t i = 0; i < in; ++i)
        buf[i] *= RaisedCosine(static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < outLen; ++i) {
        buf[buf.size() - 1 - i] *= RaisedCosine(static_cast<double>(i) / static_cast<double>(outLen));
    }
}

void NormalizePeak(Buffer& buf, double dbfs) {
    double peak = 0.0;
    for (double s : buf) peak = std::max(peak, std::abs(s));
    // Silence stays as it is; there is no peak to divide by.
    if (peak <= 0.0) return;
    const double gain = std::pow(10.0, dbfs / 20.0) / peak;
    for (double& s : buf) s *= gain;
}

void RotateToZeroCrossing(Buffer& buf, int searchSamples) {
    const std::size_t n = std::min(buf.size(), static_cast<std::size_t>(std::max(searchSamples, 2)));
    std::size_t best = 0;
    double bestValue = buf.empty() ? 0.0 : std::abs(buf[0]);
    for (std::size_t i = 1; i < n; ++i) {
        const bool crosses = (buf[i - 1] < 0.0) != (buf[i] < 0.0);
        // A crossing counts only if it is quieter than sample 0 and the best so far. With none
        // found, best stays 0 and the rotation changes nothing.
        if (crosses && std::abs(buf[i]) < bestValue) {
            best = i;
            bestValue = std::abs(buf[i]);
        }
    }
    std::rotate(buf.begin(), buf.begin() + static_cast<long>(best), buf.end());
}

std::vector<int16_t> ToPcm16(const Buffer& buf) {
    std::vector<int16_t> pcm(buf.size());
    for (std::size_t i = 0; i < buf.size(); ++i) {
        // Scaling by 32767 keeps both signs symmetrical: -1.0 becomes -32767, and 1.0 still fits.
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(buf[i], -1.0, 1.0) * 32767.0));
    }
    return pcm;
}

bool WriteWav16(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    sa::WavData wav;
    wav.sampleRate = rate;
    wav.channels = 1;
    wav.samples = samples;
    const std::vector<uint8_t> bytes = sa::EncodeWav16(wav);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so the file is closed even after a short write; buffered data can also
    // fail at this point.
    return std::fclose(f) == 0 && ok;
}

}  // namespace soundgen
