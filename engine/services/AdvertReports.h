#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/services/AdvertListener.h"

namespace sa {

// Reports waiting for the next delivery. A platform may post from its own threads; delivery runs on
// the main thread. Reports posted while delivering wait for the next delivery.
class AdvertReports {
  public:
    using Report = std::function<void(AdvertListener&)>;

    void Post(Report report);
    // Runs the reports queued before the call, oldest first, on the listener `listener` holds at each
    // report (a report may make the service forget it). One that throws is gone; the rest stay queued
    // for the next delivery.
    void DeliverTo(AdvertListener* const& listener);
    void Clear();
    size_t size() const;

  private:
    mutable std::mutex mutex_;
    std::deque<Report> pending_;
};

}  // namespace sa
