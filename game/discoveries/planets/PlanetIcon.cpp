/*
 * Makes a new planet record by dressing the drawing rig at random and taking a picture of it.
 * Randomize picks a body colour for the class, turns the cloud layer and tints the planet, then
 * stores the picture with the same colour and a generated name. The rig is shared and keeps its
 * last look, so each picture shows whatever was set just before it.
 */
#include "game/discoveries/planets/PlanetIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"

namespace game {

std::map<int, std::vector<sa::Color32>> PlanetIcon::DefaultBodyColors() {
    return {{0, {{0, 0, 255, 255}, {65, 105, 225, 255}, {135, 206, 250, 255}}},
            {1, {{0, 255, 255, 255}}},
            {2, {{255, 0, 255, 255}}},
            {3, {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 235, 4, 255}}}};
}

PlanetIcon* PlanetIcon::Find(sa::World& world) {
    return world.FindObjectOfType<PlanetIcon>(true);
}

sa::Color32 PlanetIcon::GetRandomColor(int classNumber) {
    const auto it = bodyColors.find(classNumber);
    // A class outside the table (a damaged record) is drawn white rather than failing the discovery.
    if (it == bodyColors.end() || it->second.empty()) return {255, 255, 255, 255};
    // Choice gives an index below the list's size, which is why the empty list is handled above.
    return it->second[sa::Random::Default().Choice(it->second.size())];
}

std::string PlanetIcon::GetRandomName() {
    // Indexing creates an empty "first" list when the key is absent, and the stem then falls back
    // to "Planet".
    const auto& first = names["first"];
    const std::string stem = first.empty() ? "Planet" : first[sa::Random::Default().Choice(first.size())];
    return stem + "-" + std::to_string(sa::Random::Default().Range(1111, 999999));
}

float PlanetIcon::GetRandomRotation() {
    return static_cast<float>(sa::Random::Default().Range(0, 100));
}

sa::Picture PlanetIcon::GetPlanetImage() {
    // The camera is centred on the planet object, or on the rig itself when none is set.
    const sa::Vec3 at = planet ? planet->transform().position() : transform().position();
    return sa::RenderSystem::Default().RenderLayerToPicture(world(), kLayer, at.x, at.y, viewHalfHeight,
                                                            kPictureSide, kPictureSide);
}

StarEntity PlanetIcon::Randomize(int classNumber) {
    const sa::Color32 body = GetRandomColor(classNumber);
    if (sa::GameObject* c = cloud.get())
        c->transform().SetLocalEulerZ(GetRandomRotation());
    if (sa::GameObject* p = planet.get())
        if (auto* r = p->GetComponent<sa::SpriteRenderer>()) r->color = body.ToColor();
    const std::string name = GetRandomName();
    // The picture is taken only here, after the turn and the tint, or it would show the previous
    // planet's look.
    return StarEntity(name, GetPlanetImage(), body, {255, 255, 255, 255}, classNumber, "planet");
}

}  // namespace game
