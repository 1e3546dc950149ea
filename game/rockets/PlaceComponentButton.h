#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/IDragHandler.h"

namespace sa {
class GameObject;
class Label;
}  // namespace sa

namespace game {

class RocketComponent;

// A palette entry of the builder. A tap places a new part of its kind at the rocket's origin; a drag
// pulls one out of the palette and lays it where the finger lifts. A rocket carries one goal part:
// placing one removes the one before, whatever its kind.
class PlaceComponentButton : public sa::Component, public sa::IDragHandler {
  public:
    static constexpr const char* kMapMarker = "MapRocketCircle";

    std::string rocketComponentResource;  // the part template
    sa::Handle<sa::GameObject> parent;    // the rocket's holder
    std::int32_t price = 500;             // shown on the button
    sa::Handle<sa::Label> priceText;
    bool test = false;                    // places parts only when set

    // Places a part at the holder's origin; the new part, or null.
    sa::GameObject* Place();

    void OnBeginDrag(const sa::PointerEvent& e) override;
    void OnDrag(const sa::PointerEvent& e) override;
    void OnEndDrag(const sa::PointerEvent& e) override;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Follow(const sa::PointerEvent& e);

    sa::Handle<sa::GameObject> pulled_;  // the part a drag pulled out, until the finger lifts
    bool pressed_ = false;               // the builder's input holds it
    bool skipClick_ = false;             // the drag's release placed the part already
    bool listening_ = false;
};

}  // namespace game
