#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class Camera;
}

namespace game {

class CameraSwipe;

// Flies the camera to a building or table and zooms in while its dialog is open, then flies back
// to where the player had panned. Panning is paused while focused and until the zoom is back.
class CameraFocus : public sa::Component {
  public:
    static constexpr float kFocusZoom = 4.f;
    // How far above the normal size still counts as back (the flight back only nears it).
    static constexpr float kZoomTolerance = 1e-3f;

    float focusSpeed = 5.f;
    float backSpeed = 5.f;
    sa::Handle<sa::GameObject> target;
    sa::Vec3 defaultPos{};    // the camera position when first started; its z is kept while focused
    float defaultZoom = 5.f;  // the normal size; the active screen's config sets it every frame
    bool focus = false;
    std::vector<sa::Handle<sa::GameObject>> disableOnFocus;
    std::vector<sa::Handle<sa::GameObject>> multiTagCache;  // carry this object's tag; hidden for good
    bool stoppedOne = true;                                 // nothing focused yet, so no loss to handle

    static CameraFocus* GetCameraFocus();

    void Focus(sa::GameObject* newTarget);
    void Stop();
    void FocusSwitch(sa::GameObject* newTarget);
    // Back to the swipe's position and the normal size at once; panning resumes.
    void Reset();

    // Whether a size counts as back at the normal zoom: within one unit below it (or a hair above).
    bool BackAtDefaultZoom(float size) const;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    sa::Camera* Cam();
    sa::Handle<sa::Camera> camera_;
};

}  // namespace game
