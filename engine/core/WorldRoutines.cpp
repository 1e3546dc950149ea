/*
 * Runs coroutines on behalf of components. Starting one appends an entry to routines_ and resumes
 * it at once; RunRoutines later resumes the entries whose wait is over. Stopping only sets the
 * dead flag, and the sweep at the end of RunRoutines destroys the handle and erases the entry. A
 * resumed routine may itself start or stop others, so ResumeRoutine looks its entry up again by id
 * afterwards.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace sa {

RoutineId World::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner->running_) return 0;  // an inactive component cannot start routines
    const RoutineId id = nextRoutineId_++;
    // release() hands the coroutine over to the entry, so whoever erases the entry must destroy
    // the handle first.
    routines_.push_back({id, owner, owner->weak_from_this(), routine.release(), 0.0, frameCount_, false});
    // Run at once up to the first wait.
    if (!ResumeRoutine(routines_.size() - 1)) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](const RoutineEntry& r) { return r.id == id; });
        // A routine that ended before its first wait is removed here, and the caller gets 0, as
        // for one that never began.
        if (it != routines_.end()) {
            if (it->handle) it->handle.destroy();
            routines_.erase(it);
        }
        return 0;
    }
    return id;
}

// Resumes one routine; false when it finished, failed or was stopped while running.
bool World::ResumeRoutine(size_t index) {
    Routine::Handle h = routines_[index].handle;
    const RoutineId id = routines_[index].id;
    Component* owner = routines_[index].owner;
    executing_ = h;
    h.resume();
    executing_ = {};
    // The vector may have grown during the resume; find our entry again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const RoutineEntry& r) { return r.id == id; });
    if (it == routines_.end()) return false;
    if (h.promise().error) {
        ReportException(it->ownerRef.expired() ? nullptr : owner, "routine", h.promise().error);
        it->dead = true;
        return false;
    }
    if (h.done() || it->dead) {
        it->dead = true;
        return false;
    }
    const auto& wait = h.promise().wait;
    it->frame = frameCount_;
    // The wait counts from this resume: at time 10.0 a wait of 0.5 seconds gives the target 10.5.
    if (wait.kind == Routine::Wait::Kind::Seconds) it->target = time_ + wait.seconds;
    return true;
}

// Only marks the entry: a routine may stop itself, and destroying a coroutine that is not
// suspended is undefined behaviour. Erasing here would also shift the indexes RunRoutines is
// using.
void World::StopRoutine(RoutineId id) {
    for (auto& r : routines_) {
        if (r.id == id) r.dead = true;
    }
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_) {
        if (r.owner == owner) r.dead = true;
    }
}

void World::RunRoutines() {
    // The count is taken first, so routines added during the pass are not visited in it.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry& r = routines_[i];
        if (r.dead || r.ownerRef.expired() || !r.owner->running_) {
            r.dead = true;
            continue;
        }
        if (r.frame == frameCount_) continue;  // started or resumed this frame already
        const auto& wait = r.handle.promise().wait;
        bool ready = true;
        switch (wait.kind) {
            // The small margin lets a time just short of the target through rounding count as
            // reached.
            case Routine::Wait::Kind::Seconds: ready = time_ + 1e-9 >= r.target; break;
            case Routine::Wait::Kind::Until: {
                bool ok = false;
                Guard(r.owner, "routine condition", [&] { ok = wait.until(); });
                ready = ok;
                break;
            }
            // Other kinds of wait have no condition, so they end in the next frame that gets here.
            default: break;
        }
        if (ready && !ResumeRoutine(i)) {
            // ResumeRoutine marked it dead.
        }
    }
    for (auto it = routines_.begin(); it != routines_.end();) {
        // A dead routine that is still executing stays in the list until a later sweep.
        if (it->dead && it->handle != executing_) {
            it->handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sa
