/*
 * Turns a palette button into new rocket parts, by tap or by drag. A tap reaches Place through the
 * click listener. A drag calls Place at its start, lets Follow carry the part until
 * BuilderInputEvents holds it, then applies and releases it when the finger lifts. pulled_ and
 * pressed_ carry the drag from one event to the next, and skipClick_ keeps the click that follows
 * a drag from placing a second part.
 */
#include "game/rockets/PlaceComponentButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/rockets/BuilderInputEvents.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketComponent.h"

namespace game {

void PlaceComponentButton::Start() {
    if (listening_) return;
    if (auto* button = gameObject().GetComponent<PressButton>()) {
        // The listener holds a handle, not a raw pointer, so a click that comes after this
        // component is gone does nothing.
        sa::Handle<PlaceComponentButton> self(this);
        button->onClick.AddListener([self] {
            PlaceComponentButton* b = self.get();
            if (!b) return;
            if (b->skipClick_) {
                b->skipClick_ = false;
                return;
            }
            b->Place();
        });
        listening_ = true;
    }
}

void PlaceComponentButton::Update(float) {
    if (sa::Label* label = priceText.get()) label->SetText(Player::FormatNumber(price));
}

sa::GameObject* PlaceComponentButton::Place() {
    if (!test) return nullptr;
    const RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    if (builder && builder->playMode) return nullptr;
    sa::GameObject* holder = parent.get();
    const sa::Vec3 origin = holder ? holder->transform().position() : sa::Vec3{};
    sa::GameObject* part = sa::Templates::Default().Instantiate(world(), rocketComponentResource, holder, origin);
    if (!part) return nullptr;
    // The new part already carries the tag here, so the loop must skip it or it would remove
    // itself along with the goal part it replaces.
    if (MultiTag::ContainsTagOrNull(part, RocketComponent::kImportantPiece))
        for (sa::GameObject* other : MultiTag::FindObjectsContainingTag(RocketComponent::kImportantPiece)) {
            if (other == part || other->destroyed()) continue;
            if (auto* old = other->GetComponent<RocketComponent>())
                old->Remove();
            else
                world().Destroy(other);
        }
    sa::Templates::Default().Instantiate(world(), kMapMarker, part, origin);
    // Register passes part.price to the builder's totals, so a part registered after this line
    // counts as 0 there.
    if (auto* component = part->GetComponent<RocketComponent>()) component->price = 0;
    if (const BuilderInputEvents* input = BuilderInputEvents::GetBuilderInputEvents())
        input->FixObjectInGrid(*part);
    return part;
}

void PlaceComponentButton::OnBeginDrag(const sa::PointerEvent& e) {
    pulled_ = {};
    pressed_ = false;
    if (sa::GameObject* part = Place()) {
        pulled_ = part->handle();
        skipClick_ = true;
    }
    Follow(e);
}

void PlaceComponentButton::Follow(const sa::PointerEvent& e) {
    sa::GameObject* part = pulled_.get();
    BuilderInputEvents* input = BuilderInputEvents::GetBuilderInputEvents();
    sa::Camera* camera = sa::Camera::Main(world());
    if (!part || part->destroyed() || !input || !camera) return;
    sa::Vec3 point = camera->ScreenToWorld({e.position.x, e.position.y, 0.f});
    point.z = 0.f;
    auto* component = part->GetComponent<RocketComponent>();
    if (!pressed_) {
        // Under the finger until the part has started and the builder's drag can hold it.
        const float z = part->transform().position().z;
        const sa::Vec3 snapped = input->FixObjectInGrid(point);
        part->transform().SetPosition({snapped.x, snapped.y, z});
        // Id 0 means the builder has not registered the part yet, so it can't be pressed. pressed_
        // copies input->holding, so a press that did not take is tried again at the next event.
        if (component && component->id() != 0) {
            input->PressOnPart(*component, point);
            pressed_ = input->holding;
        }
        return;
    }
    input->DragTo(point);
}

void PlaceComponentButton::OnDrag(const sa::PointerEvent& e) {
    Follow(e);
}

void PlaceComponentButton::OnEndDrag(const sa::PointerEvent& e) {
    // One last step brings the part to where the finger lifted, before ApplyDrag settles it.
    Follow(e);
    if (pressed_)
        if (BuilderInputEvents* input = BuilderInputEvents::GetBuilderInputEvents()) {
            input->ApplyDrag();
            input->Release();
        }
    pressed_ = false;
    pulled_ = {};
}

}  // namespace game
