/*
 * Runs one drag at a time: the press fixes the starting points, and later drags only store the
 * newest finger position. The frame step turns that position into a whole-cell move and writes it
 * to the shared layout. Release clears the stored position, so a drag point that no frame step has
 * applied is dropped.
 */
#include "game/rockets/BuilderDrag.h"

namespace game {

bool BuilderDrag::Press(sa::Vec3 worldPoint, Hit hit, bool flying) {
    if (flying || holding_) return false;
    holding_ = true;
    const sa::Vec3 snapped = layout_.grid().Snap({worldPoint.x, worldPoint.y, 0.f});
    switch (hit.what) {
        case Hit::What::Nothing:
            dragging_ = Dragging::Rocket;
            carrier_ = carrierStart_ = snapped;
            break;
        case Hit::What::Part: {
            const auto start = layout_.Position(hit.partId);
            // With no such part in the layout the press is still held, but without a carrier Frame
            // does nothing.
            if (!start) break;
            dragging_ = Dragging::Part;
            part_ = hit.partId;
            partStart_ = *start;
            carrier_ = carrierStart_ = snapped;
            break;
        }
        case Hit::What::OtherCollider:
            break;
    }
    return true;
}

void BuilderDrag::Drag(sa::Vec3 worldPoint) {
    if (holding_) lastDrag_ = worldPoint;
}

void BuilderDrag::Frame() {
    if (!carrier_ || !lastDrag_) return;
    axisPlus_ = {lastDrag_->x, lastDrag_->y, 0.f};
    carrier_ = layout_.grid().Snap(axisPlus_);
    // Measured from the press, not from the last frame: a carrier pressed at 1.0 and now at 2.5
    // takes a part from 3.0 to 4.5.
    const sa::Vec3 moved = *carrier_ - carrierStart_;
    if (dragging_ == Dragging::Rocket) layout_.SetHolder(moved);
    if (dragging_ == Dragging::Part && part_) layout_.SetPosition(*part_, partStart_ + moved);
}

void BuilderDrag::Release() {
    if (!holding_) return;
    holding_ = false;
    if (dragging_ == Dragging::Rocket) layout_.SettleHolder();
    dragging_ = Dragging::None;
    part_.reset();
    carrier_.reset();
    lastDrag_.reset();
}

void BuilderDrag::PartRemoved(int partId) {
    if (part_ != partId) return;
    part_.reset();
    dragging_ = Dragging::None;
}

}  // namespace game
