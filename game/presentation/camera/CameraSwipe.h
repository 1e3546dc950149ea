#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/IWorldPointer.h"
#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace sa {
class Camera;
class EventSystem;
}  // namespace sa

namespace game {

// Pans the world camera by dragging on the world (presses no widget took, mouse and touch alike):
// the world follows the finger, within the bounds the active screen sets. Drag steps are measured
// in reference pixels (the screen's height scaled to 1920), so a drag feels the same on any window.
class CameraSwipe : public sa::Component, public sa::IWorldPointer {
  public:
    static constexpr float kFollowRate = 6.f;  // fraction of the remaining way per second

    sa::Handle<sa::Camera> targetCamera;
    float deltaX = 0.f, deltaY = 0.f;  // the last drag step
    float magnitude = 0.f;             // deltaX + deltaY
    sa::Vec3 newPos{};                 // where the camera is heading
    float sensibility = 8.f;           // the stored camera speed, read every frame
    float maximumSensibility = 10.f;
    bool pause = false;  // set while the camera is focused on something
    bool isDragging = false;
    float minX = -2.f, maxX = 2.f, minY = -2.f, maxY = 0.f;

    static CameraSwipe* GetCameraSwipe();

    // A drag step in reference pixels; ignored while paused.
    void Drag(sa::Vec2 step);
    void Release() { isDragging = false; }
    // Clamps the current camera position into the bounds and puts the camera there at once.
    void Reset();

    void OnWorldDrag(int touchId, sa::Vec2 screenPos, sa::Vec2 delta) override;
    void OnWorldRelease(int touchId, sa::Vec2 screenPos, sa::Vec2 totalDelta) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;

  private:
    void Listen();
    sa::Vec3 Clamped(sa::Vec3 p) const;

    sa::Handle<sa::EventSystem> listeningTo_;
};

}  // namespace game
