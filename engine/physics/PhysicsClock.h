#pragma once

namespace sa {

// Fixed-step accumulator: given each frame's time, says how many physics steps of StepLength() to run.
// Time left over (less than a step) carries to the next frame. At most MaxStepsPerFrame() steps run in
// one frame; the backlog beyond that is dropped (DroppedTime() tells how much), only the fraction of
// a step is kept, so a long stall does not make later frames catch up.
class PhysicsClock {
  public:
    static constexpr float kDefaultStepLength = 0.02f;
    static constexpr int kDefaultMaxStepsPerFrame = 8;

    explicit PhysicsClock(float stepLength = kDefaultStepLength,
                          int maxStepsPerFrame = kDefaultMaxStepsPerFrame);

    // Adds a frame's time (>= 0) and returns the number of steps to run now.
    int Advance(float frameTime);

    float StepLength() const { return stepLength_; }
    void SetStepLength(float stepLength);  // > 0; the carried time is kept
    int MaxStepsPerFrame() const { return maxSteps_; }
    void SetMaxStepsPerFrame(int maxSteps);  // >= 1

    float Carried() const { return static_cast<float>(carried_); }      // time waiting for the next step
    float DroppedTime() const { return static_cast<float>(dropped_); }  // dropped by the last Advance
    void Reset() {
        carried_ = 0.0;
        dropped_ = 0.0;
    }

  private:
    float stepLength_;
    int maxSteps_;
    double carried_ = 0.0;  // double, so thousands of frames do not drift the step count
    double dropped_ = 0.0;
};

}  // namespace sa
