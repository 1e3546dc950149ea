#pragma once
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/WorldInput.h"
#include "engine/util/Vec2.h"

namespace sa {

class GameObject;
class InputField;
struct Touch;

// Routes this frame's touches (sa::Input) to the interface, in the world's input phase. A press goes
// to the topmost element under it (see UiTree::Raycast), then up its parents to the first object
// with pointer handlers; the release goes to that same object wherever the finger lifts, and a click
// follows when it lifts over it again. Drags go to the nearest drag handler above the pressed
// element; a drag taken by another object than the pressed one (a list under its buttons) cancels
// the press once the finger has moved `clickSlop` pixels. Presses on no element go to the world.
// Each touch id is routed on its own. One per scene.
class EventSystem : public Component {
  public:
    // Pixels a finger may wander before a drag taken elsewhere cancels the pressed widget's click.
    float clickSlop = 12.f;

    static EventSystem* Get(World& world);
    // The running one, made on a new root object when the scene has none.
    static EventSystem* Ensure(World& world);

    WorldInput& worldInput() { return worldInput_; }
    void SetWorldHandler(IWorldPointer* handler) { worldInput_.SetWorldHandler(handler); }

    // Routes the current sa::Input touches (the input hook calls this each frame).
    void Process();
    // True while the touch is held on an interface element (not the world).
    bool IsOverUi(int touchId) const;

    // The text field typing goes to; focusing one unfocuses the last.
    void SetFocus(InputField* field);
    InputField* focused() const { return focus_.get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Pointer {
        Handle<GameObject> press;  // takes down, up and click
        Handle<GameObject> drag;   // takes the drag events
        bool world = false;
        bool dragging = false;
        bool clickable = true;
        bool ended = false;  // release handled
        Vec2 pressPos{};
        Vec2 lastPos{};
    };

    std::shared_ptr<Pointer> Begin(int id, Vec2 pos);
    void Move(Pointer& p, int id, Vec2 pos, Vec2 delta);
    void End(Pointer& p, int id, Vec2 pos, bool click);

    // Shared so an entry outlives the map being cleared by a handler (the system switched off).
    std::map<int, std::shared_ptr<Pointer>> pointers_;
    WorldInput worldInput_;
    Handle<InputField> focus_;
    int hook_ = 0;
};

}  // namespace sa
