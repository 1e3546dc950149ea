/*
 * Wraps a C++20 coroutine in a move-only owner and lets it say what it is waiting for. Each
 * awaiter writes a Wait record into the promise as the coroutine suspends; the code that drives
 * the routine reads the record and decides when to resume. Nothing here measures time or resumes
 * by itself.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace sa {

using RoutineId = uint64_t;

// A delayed routine written as a coroutine:
//   Routine Blink() { while (true) { co_await WaitSeconds{0.5f}; Toggle(); } }
// Waits: WaitSeconds (resumes on the first frame whose summed time reaches the target),
// WaitFrame (the next frame), WaitUntil (polled each frame).
class Routine {
public:
    struct Wait {
        enum class Kind { None, Frame, Seconds, Until } kind = Kind::None;
        double seconds = 0.0;
        std::function<bool()> until;
    };
    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not run until the first resume, so creating a Routine has no effect yet.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, so done() and the stored error can still be
        // read; destroy() then frees it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // The exception stays in the promise and does not come out of resume(), so the driver has
        // to check error.
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    // Emptying the source leaves one owner, so the frame is destroyed once.
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    // Gives up ownership: the caller must now destroy the frame.
    Handle release() { return std::exchange(h_, {}); }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {Routine::Wait::Kind::Seconds, static_cast<double>(seconds), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {Routine::Wait::Kind::Frame, 0.0, {}}; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    // Tested at once; if already true, the routine goes on without suspending.
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const { h.promise().wait = {Routine::Wait::Kind::Until, 0.0, condition}; }
    void await_resume() const noexcept {}
};

}  // namespace sa
