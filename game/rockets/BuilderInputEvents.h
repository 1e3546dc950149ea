#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/IWorldPointer.h"
#include "engine/util/Vec3.h"
#include "game/rockets/BuilderDrag.h"
#include "game/rockets/RocketLayout.h"

namespace sa {
class EventSystem;
class GameObject;
}  // namespace sa

namespace game {

class RocketComponent;

// The builder's touch surface, mouse and touch alike: a press on a part drags that part, a press on
// empty space drags the whole rocket; either moves by whole cells on a carrier under the finger.
// Only in build mode. The moves are worked out by BuilderDrag on a layout of the parts taken at the
// press; this component mirrors them on the scene objects.
class BuilderInputEvents : public sa::Component, public sa::IWorldPointer {
  public:
    std::optional<sa::Vec3> pointerEventDataDrag, pointerEventDataDown, pointerEventDataUp;  // world points
    sa::Handle<RocketComponent> draggingComponent;
    sa::Handle<sa::GameObject> rocketParent;
    sa::Handle<sa::GameObject> axisPlus;  // follows the finger
    bool holding = false;
    sa::Handle<sa::GameObject> oldParent;
    sa::Handle<sa::GameObject> dragParent;  // the carrier of a drag, while one lasts
    float gridSizeX = 0.5f, gridSizeY = 0.5f;

    static BuilderInputEvents* GetBuilderInputEvents();

    // Snaps a world point to the grid (z kept).
    sa::Vec3 FixObjectInGrid(sa::Vec3 point) const;
    void FixObjectInGrid(sa::GameObject& object) const;

    // World points (the scene's pointer events call these; tests may too).
    void Press(sa::Vec3 worldPoint);
    void DragTo(sa::Vec3 worldPoint);
    void Release();
    // Moves the carrier to the latest drag point now (done once a frame).
    void ApplyDrag();
    // Starts dragging a part from a point (a part pulled from the palette).
    void PressOnPart(RocketComponent& part, sa::Vec3 worldPoint);
    // A part is going away: never touched again.
    void PartRemoved(RocketComponent& part);

    void OnWorldPress(int touchId, sa::Vec2 screenPos) override;
    void OnWorldDrag(int touchId, sa::Vec2 screenPos, sa::Vec2 delta) override;
    void OnWorldRelease(int touchId, sa::Vec2 screenPos, sa::Vec2 totalDelta) override;

  protected:
    void OnEnable() override;
    void Update(float dt) override;

  private:
    void Listen();
    bool Flying() const;
    void TakeLayout();
    void Apply();
    void StartBlink(RocketComponent& part);
    void StopBlink(RocketComponent* part);
    std::optional<sa::Vec3> ToWorld(sa::Vec2 screenPos) const;
    void Begin(sa::Vec3 worldPoint, BuilderDrag::Hit hit);

    RocketLayout layout_;
    BuilderDrag drag_{layout_};
    std::map<int, sa::Handle<RocketComponent>> byLayoutId_;
    std::map<int, int> layoutIdOfPart_;
    std::vector<sa::Handle<RocketComponent>> tmp;
    sa::Handle<sa::EventSystem> listeningTo_;
    std::optional<int> touch_;
};

}  // namespace game
