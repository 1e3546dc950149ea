/*
 * Gives the canvas on this object a projection from world points to screen points, set up once in
 * Start and skipped if canvas or main camera is absent.
 */
#include "game/presentation/camera/CanvasCameraSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

void CanvasCameraSetter::Start() {
    auto* canvas = gameObject().GetComponent<sa::Canvas>();
    sa::Camera* main = sa::Camera::Main(world());
    if (!canvas || !main) return;
    sa::Handle<sa::Camera> cam(main);
    canvas->SetWorldToScreen([cam](const sa::Vec3& p) {
        sa::Camera* c = cam.get();
        if (!c) c = sa::Camera::Main();  // the first one went with its scene
        // With no camera at all, the point's own x and y pass through unprojected.
        return c ? c->WorldToScreen(p).xy() : p.xy();
    });
}

}  // namespace game
