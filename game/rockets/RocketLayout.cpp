/*
 * Stores part positions by id, with ids counting up from 1 and not reused after a removal.
 */
#include "game/rockets/RocketLayout.h"

namespace game {

int RocketLayout::Add(sa::Vec3 position) {
    const int id = nextId_++;
    parts_[id] = grid_.Snap(position);
    return id;
}

bool RocketLayout::Remove(int partId) {
    return parts_.erase(partId) != 0;
}

std::optional<sa::Vec3> RocketLayout::Position(int partId) const {
    const auto it = parts_.find(partId);
    if (it == parts_.end()) return std::nullopt;
    return it->second;
}

// Stores the point as given, without snapping; an unknown id is ignored.
void RocketLayout::SetPosition(int partId, sa::Vec3 position) {
    if (auto it = parts_.find(partId); it != parts_.end()) it->second = position;
}

// Clearing the offset keeps a second call from moving the parts again.
void RocketLayout::SettleHolder() {
    for (auto& [id, position] : parts_) position += holder_;
    holder_ = {};
}

void RocketLayout::MoveToLeft() {
    for (auto& [id, position] : parts_) position = grid_.Snap(position + sa::Vec3{0.2f, 0.f, 0.f});
}

}  // namespace game
