#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "game/rockets/TrailRecorder.h"

namespace sa {
class GameObject;
class World;
}  // namespace sa

namespace game {

// A rocket's trail: while playing, a mark is left each time its object has moved `offset` on the
// screen plane. Marks carry the engine tag "RocketTrack", so the builder's reset finds them all.
class RocketTrack : public sa::Component {
  public:
    static constexpr const char* kTag = "RocketTrack";

    std::string trackObject = "RocketTrackMark";  // mark template
    float offset = TrailRecorder::kDefaultOffset;
    bool play = false;
    sa::Vec3 oldPos{};
    std::vector<sa::Handle<sa::GameObject>> tracks;
    // Where the marks go (the flight area); the object's parent when not set.
    sa::Handle<sa::GameObject> marksParent;

    static void PlayAll(sa::World& world);
    static void StopAll(sa::World& world);
    // Every mark of every trail.
    static void ClearAll2(sa::World& world);
    void ClearAll();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    std::optional<TrailRecorder> recorder_;
};

}  // namespace game
