/*
 * Keeps the flight's targets placed and shown, and draws the minimap's two dots. Start and
 * OnEnable scatter the targets over their areas, SetMode leaves active only the target that
 * matches the mode, and Update places one dot for the rocket's goal part and one for the current
 * target each frame. A starting goal part first clears the other goals through RemoveTagged and
 * then calls SetMode, as QuestComponent does. The mode string is the state that ties that choice
 * to CurrentTarget and the dots.
 */
#include "game/rockets/MinimapManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/core/store/ManagerLookup.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketComponent.h"

namespace game {

namespace {
sa::Handle<MinimapManager> remembered;

void Show(const sa::Handle<sa::GameObject>& o, bool on) {
    if (sa::GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

MinimapManager* MinimapManager::GetMinimapManager() {
    return FindManager(remembered);
}

void MinimapManager::RemoveTagged(const std::string& tag) {
    for (sa::GameObject* o : MultiTag::FindObjectsContainingTag(tag)) {
        if (o->destroyed()) continue;
        if (auto* part = o->GetComponent<RocketComponent>())
            part->Remove();
        else
            o->SetActive(false);
    }
}

void MinimapManager::Start() {
    if (randomizeOnStart) Randomize();
    SetMode(mode);
}

void MinimapManager::OnEnable() {
    RandomizeTargetQuest();
}

// Modes are compared as exact strings, so a value that matches none of the three constants hides
// every target.
void MinimapManager::SetMode(const std::string& newMode) {
    mode = newMode;
    Show(target, mode == kPlanet);
    Show(targetSatellite, mode == kSatellite);
    Show(targetQuest, mode == kQuest);
}

sa::Vec3 MinimapManager::RandomPosInsideRectangle(const sa::GameObject& rectangle) const {
    sa::Vec3 e{};
    // The extents are halves, in world units: a box 4 wide at scale 3 gives e.x = 6, so x lands
    // within 6 of the area's position. With no collider both stay 0 and the result is the area's
    // own position.
    if (const auto* box = rectangle.GetComponent<sa::BoxCollider2D>()) {
        const sa::Vec3 scale = rectangle.transform().lossyScale();
        e = {box->size().x * scale.x / 2.f, box->size().y * scale.y / 2.f, 0.f};
    }
    sa::Random& random = sa::Random::Default();
    const float r1 = random.Range(-e.x, e.x);
    const float r2 = random.Range(-e.y, e.y);
    const sa::Vec3 at = rectangle.transform().position();
    return {at.x + r1, at.y + r2, at.z};
}

void MinimapManager::Randomize() {
    if (sa::GameObject* t = target.get())
        if (const sa::GameObject* area = rectanglePlanet.get()) {
            const sa::Vec3 p = RandomPosInsideRectangle(*area);
            t->transform().SetPosition({p.x, p.y, 0.f});
        }
    if (sa::GameObject* t = targetSatellite.get())
        if (const sa::GameObject* area = rectangleSatellite.get()) {
            const sa::Vec3 p = RandomPosInsideRectangle(*area);
            t->transform().SetPosition({p.x, p.y, 0.f});
        }
}

// Draws from the satellite area, as the quest has no rectangle of its own. It keeps the target's
// z, where Randomize sets z to 0, and runs at each enable rather than once at Start.
void MinimapManager::RandomizeTargetQuest() {
    if (sa::GameObject* t = targetQuest.get())
        if (const sa::GameObject* area = rectangleSatellite.get()) {
            const sa::Vec3 p = RandomPosInsideRectangle(*area);
            t->transform().SetPosition({p.x, p.y, t->transform().position().z});
        }
}

sa::GameObject* MinimapManager::CurrentTarget() const {
    if (mode == kSatellite) return targetSatellite.get();
    if (mode == kQuest) return targetQuest.get();
    return target.get();
}

void MinimapManager::PlaceDot(const sa::Handle<sa::GameObject>& dot, const sa::GameObject* of) const {
    sa::GameObject* d = dot.get();
    const sa::GameObject* v = view.get();
    if (!d || !v) return;
    d->SetActive(of != nullptr);
    if (!of) return;
    auto* rect = d->GetComponent<sa::RectTransform>();
    const auto* area = v->GetComponent<sa::RectTransform>();
    if (!rect || !area) return;
    const sa::Vec3 p = of->transform().position();
    // Maps world x to a 0 to 1 share of the view: with centre 0 and half-size 50, x = 25 gives
    // 0.75, which on a view 200 wide is 50 right of its middle. The clamp holds a dot outside the
    // area at the edge. The half-size is a divisor, so it must not be 0.
    const float u = std::clamp((p.x - worldCentre.x) / (2.f * worldHalfSize.x) + 0.5f, 0.f, 1.f);
    const float w = std::clamp((p.y - worldCentre.y) / (2.f * worldHalfSize.y) + 0.5f, 0.f, 1.f);
    const sa::Vec2 size = area->sizeDelta();
    rect->SetAnchoredPosition({(u - 0.5f) * size.x, (w - 0.5f) * size.y});
}

void MinimapManager::Update(float) {
    const RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    const RocketComponent* goal = builder ? builder->GoalPart() : nullptr;
    PlaceDot(rocketDot, goal ? &goal->gameObject() : nullptr);
    PlaceDot(targetDot, CurrentTarget());
}

}  // namespace game
