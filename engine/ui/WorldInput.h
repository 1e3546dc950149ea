#pragma once
#include <memory>
#include <vector>

#include "engine/ui/IWorldPointer.h"
#include "engine/util/Vec2.h"

namespace sa {

class Component;

// Where presses that no widget takes go: one world handler (the tap surface: screen -> world ->
// physics point query) and any number of listeners (the camera swipe). A release reaches the handler
// before the listeners, so a tap can still read a swipe's dragging flag before the swipe clears it.
// Handlers that are components are dropped safely once destroyed and skipped while not running.
class WorldInput {
  public:
    void SetWorldHandler(IWorldPointer* handler) { handler_ = Ref::Of(handler); }
    IWorldPointer* worldHandler() const { return handler_.get(); }
    void AddListener(IWorldPointer* listener);
    void RemoveListener(IWorldPointer* listener);

    void Press(int touchId, Vec2 pos);
    void Drag(int touchId, Vec2 pos, Vec2 delta);
    void Release(int touchId, Vec2 pos, Vec2 totalDelta);

  private:
    struct Ref {
        IWorldPointer* ptr = nullptr;
        std::weak_ptr<Component> owner;
        bool isComponent = false;
        static Ref Of(IWorldPointer* p);
        IWorldPointer* get() const;
    };
    template <typename F>
    void Deliver(F&& f) const;

    Ref handler_;
    std::vector<Ref> listeners_;
};

}  // namespace sa
