#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/util/Picture.h"

namespace sa {

// Decoded pictures that can be decoded again, kept while they fit a byte budget: the least recently
// needed are let go first. Whoever still holds one keeps it alive; the cache only drops its own hold.
class PictureCache {
  public:
    explicit PictureCache(size_t budgetBytes) : budget_(budgetBytes) {}

    // Holds the picture as the most recently needed (the newest is kept even over the budget).
    void Hold(const std::shared_ptr<const Picture>& picture);
    void SetBudget(size_t bytes);
    void Clear();

    size_t budget() const { return budget_; }
    size_t bytes() const { return bytes_; }
    size_t count() const { return order_.size(); }

  private:
    static size_t SizeOf(const Picture& p) { return p.Pixels().size(); }
    void Trim();

    using Order = std::list<std::shared_ptr<const Picture>>;  // front: the most recently needed
    Order order_;
    std::unordered_map<const Picture*, Order::iterator> where_;
    size_t budget_;
    size_t bytes_ = 0;
};

}  // namespace sa
