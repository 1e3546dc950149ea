/*
 * A mutex guards the queue, but each report runs outside the lock, so a report may itself post or
 * clear without deadlocking.
 */
#include "engine/services/AdvertReports.h"

namespace sa {

void AdvertReports::Post(Report report) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(report));
}

void AdvertReports::DeliverTo(AdvertListener* const& listener) {
    size_t due = size();
    while (due-- > 0) {
        Report next;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) return;  // cleared by a report
            next = std::move(pending_.front());
            pending_.pop_front();
        }
        // With no listener the report is still used up, not kept for a later one.
        if (listener) next(*listener);
    }
}

void AdvertReports::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

size_t AdvertReports::size() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace sa
