#pragma once
#include <optional>

#include "engine/util/Vec3.h"
#include "game/rockets/RocketLayout.h"

namespace game {

// The builder's touch surface: a press on a part drags that part, a press on empty space drags the
// whole rocket, both on a carrier that moves by whole cells under the finger.
class BuilderDrag {
  public:
    // What lies under the press.
    struct Hit {
        enum class What { Nothing, Part, OtherCollider } what = What::Nothing;
        int partId = 0;
    };
    enum class Dragging { None, Part, Rocket };

    explicit BuilderDrag(RocketLayout& layout) : layout_(layout) {}

    // Ignored while flying or while a press is already held. True when the press was taken.
    bool Press(sa::Vec3 worldPoint, Hit hit, bool flying);
    // Only the latest drag point counts; it is applied once a frame.
    void Drag(sa::Vec3 worldPoint);
    void Frame();
    void Release();
    // A part removed by someone else (an expiring quest goal, a remove button) is let go of at once
    // and never moved again; the release then only drops the carrier.
    void PartRemoved(int partId);

    bool holding() const { return holding_; }
    Dragging dragging() const { return dragging_; }
    std::optional<int> draggingComponent() const { return part_; }
    std::optional<sa::Vec3> carrier() const { return carrier_; }
    // Follows the finger without snapping.
    sa::Vec3 axisPlus() const { return axisPlus_; }

  private:
    RocketLayout& layout_;
    bool holding_ = false;
    Dragging dragging_ = Dragging::None;
    std::optional<int> part_;
    std::optional<sa::Vec3> carrier_;
    sa::Vec3 carrierStart_{};
    sa::Vec3 partStart_{};
    std::optional<sa::Vec3> lastDrag_;
    sa::Vec3 axisPlus_{};
};

}  // namespace game
