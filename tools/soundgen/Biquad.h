/*
 * Filters a signal one sample at a time. A factory turns a frequency in hertz and a q into five
 * coefficients, already divided by a0, and Process keeps the last two inputs and outputs between
 * calls. One object therefore serves one signal, fed in order.
 */
#pragma once
#include <cmath>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

// Second-order filter (band-pass with 0 dB peak, or high-pass), direct form I.
class Biquad {
  public:
    static Biquad BandPass(double centre, double q) {
        const double w = 2.0 * kPi * centre / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        return Biquad(alpha / a0, 0.0, -alpha / a0, -2.0 * std::cos(w) / a0, (1.0 - alpha) / a0);
    }
    static Biquad HighPass(double cutoff, double q) {
        const double w = 2.0 * kPi * cutoff / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        return Biquad((1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0,
                      (1.0 - alpha) / a0);
    }
    // The older value of each pair is overwritten first; in the other order it would receive the
    // new sample.
    double Process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
