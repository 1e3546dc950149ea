#pragma once

namespace sa {

// How a shown advert ended: watched to its end, or closed early.
enum class AdvertCompletion { Completed, Skipped };

}  // namespace sa
