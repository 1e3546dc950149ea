#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Color.h"
#include "engine/util/Picture.h"
#include "game/discoveries/StarEntity.h"

namespace sa {
class GameObject;
class Random;
}  // namespace sa

namespace game {

// The planet drawing rig: a body tinted by class, land and a turned cloud layer, on the object layer
// "Shot" far from what the main camera sees. Each new full planet record is drawn from it.
class PlanetIcon : public sa::Component {
  public:
    static constexpr const char* kLayer = "Shot";
    static constexpr int kPictureSide = 512;

    sa::Handle<sa::GameObject> land, cloud, planet;
    sa::Handle<sa::GameObject> flatearthWall;
    std::map<int, std::vector<sa::Color32>> bodyColors = DefaultBodyColors();
    std::map<std::string, std::vector<std::string>> names = {{"first", {"Gliese", "Kepler", "Newton"}},
                                                             {"second", {}}};
    float viewHalfHeight = 1.3f;  // the rig's framing, in world units

    static std::map<int, std::vector<sa::Color32>> DefaultBodyColors();
    static PlanetIcon* Find(sa::World& world);

    // A new full record of the class, with a name, a body colour and its picture.
    StarEntity Randomize(int classNumber);
    sa::Color32 GetRandomColor(int classNumber);
    std::string GetRandomName();
    // The rig as it looks now, kPictureSide pixels square.
    sa::Picture GetPlanetImage();
    float GetRandomRotation();
    int GetRandomCloud(int classNumber) { return classNumber * 0; }
};

}  // namespace game
