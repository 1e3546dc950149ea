#pragma once
#include <string>
#include <vector>

#include "scenes/autoplay/EconomySample.h"

namespace scenes {

// A chart of a run drawn with the engine's own renderer: money on hand, what came in from sales and
// from everything else, and what was spent, against the hours of play, with axes, ticks and a legend.
class EconomyChart {
  public:
    static constexpr int kWidth = 1200, kHeight = 700;
    // False (with `why`) when the picture cannot be drawn or written.
    static bool SavePng(const std::vector<EconomySample>& samples, const std::string& title, const std::string& file,
                        std::string& why);
};

}  // namespace scenes
