/*
 * Keeps shared pictures in a recency list, with a map from each picture's address to its list
 * position so that a repeated Hold only moves it to the front.
 */
#include "engine/render/PictureCache.h"

namespace sa {

void PictureCache::Hold(const std::shared_ptr<const Picture>& picture) {
    if (!picture) return;
    if (auto it = where_.find(picture.get()); it != where_.end()) {
        order_.splice(order_.begin(), order_, it->second);
        return;
    }
    order_.push_front(picture);
    where_[picture.get()] = order_.begin();
    bytes_ += SizeOf(*picture);
    Trim();
}

void PictureCache::SetBudget(size_t bytes) {
    budget_ = bytes;
    Trim();
}

void PictureCache::Clear() {
    where_.clear();
    order_.clear();
    bytes_ = 0;
}

void PictureCache::Trim() {
    while (bytes_ > budget_ && order_.size() > 1) {
        const auto& oldest = order_.back();
        bytes_ -= SizeOf(*oldest);
        // The map entry goes first: oldest refers into the node that pop_back destroys.
        where_.erase(oldest.get());
        order_.pop_back();
    }
}

}  // namespace sa
