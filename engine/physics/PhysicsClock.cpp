/*
 * Turns uneven frame times into whole physics steps, holding unspent time in carried_ and
 * splitting an overlong backlog into steps to run, a fraction to keep and time to drop.
 */
#include "engine/physics/PhysicsClock.h"

#include <cmath>
#include <stdexcept>

namespace sa {

// The placeholder values stand only until the setters have checked the arguments.
PhysicsClock::PhysicsClock(float stepLength, int maxStepsPerFrame) : stepLength_(1.f), maxSteps_(1) {
    SetStepLength(stepLength);
    SetMaxStepsPerFrame(maxStepsPerFrame);
}

void PhysicsClock::SetStepLength(float stepLength) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(stepLength > 0.f) || !std::isfinite(stepLength))
        throw std::invalid_argument("PhysicsClock: step length must be > 0");
    stepLength_ = stepLength;
}

void PhysicsClock::SetMaxStepsPerFrame(int maxSteps) {
    if (maxSteps < 1) throw std::invalid_argument("PhysicsClock: max steps per frame must be >= 1");
    maxSteps_ = maxSteps;
}

int PhysicsClock::Advance(float frameTime) {
    if (!(frameTime >= 0.f) || !std::isfinite(frameTime))
        throw std::invalid_argument("PhysicsClock: frame time must be finite and >= 0");
    dropped_ = 0.0;
    carried_ += frameTime;
    const double step = stepLength_;
    // A step is due when the carried time reaches it up to rounding (e.g. 0.01 + 0.01 vs 0.02).
    const double tolerance = step * 1e-5;
    double due = std::floor((carried_ + tolerance) / step);
    int steps = 0;
    // With a step of 0.02, a limit of 8 and 0.25 carried, due is 12: 8 steps run, 0.01 is kept and
    // 0.08 is dropped.
    if (due > maxSteps_) {
        steps = maxSteps_;
        double keep = carried_ - due * step;  // the fraction of a step
        if (keep < 0.0) keep = 0.0;
        dropped_ = carried_ - steps * step - keep;
        carried_ = keep;
    } else {
        steps = static_cast<int>(due);
        carried_ -= steps * step;
        if (carried_ < 0.0) carried_ = 0.0;
    }
    return steps;
}

}  // namespace sa
