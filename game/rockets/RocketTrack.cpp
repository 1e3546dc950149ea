/*
 * Leaves marks behind a moving object while play is set. TrailRecorder decides when the object has
 * gone far enough, and Update then creates the mark, tags it and keeps its handle. The static
 * methods act on the trails of a whole world.
 */
#include "game/rockets/RocketTrack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void RocketTrack::PlayAll(sa::World& world) {
    for (RocketTrack* track : world.FindObjectsOfType<RocketTrack>(true)) track->play = true;
}

void RocketTrack::StopAll(sa::World& world) {
    for (RocketTrack* track : world.FindObjectsOfType<RocketTrack>(true)) track->play = false;
}

// Finds marks by tag, so those missing from a track's list go too. Unlike ClearAll, it leaves the
// recorders alone.
void RocketTrack::ClearAll2(sa::World& world) {
    for (sa::GameObject* mark : world.FindObjectsWithTag(kTag)) world.Destroy(mark);
    for (RocketTrack* track : world.FindObjectsOfType<RocketTrack>(true)) track->tracks.clear();
}

void RocketTrack::ClearAll() {
    for (auto& mark : tracks)
        if (sa::GameObject* o = mark.get()) world().Destroy(o);
    tracks.clear();
    if (recorder_) recorder_->Clear();
}

void RocketTrack::Start() {
    oldPos = transform().position();
    recorder_.emplace(oldPos, offset);
}

void RocketTrack::Update(float) {
    // The recorder exists only after Start.
    if (!recorder_) return;
    recorder_->SetPlaying(play);
    if (!play) {
        // A new flight starts its trail from where the rocket stands, not where the last one ended.
        recorder_.emplace(transform().position(), offset);
        return;
    }
    const sa::Vec3 at = transform().position();
    if (!recorder_->Frame(at)) return;
    oldPos = at;
    sa::GameObject* parent = marksParent.get();
    // Without marksParent, marks become siblings of this object, so they don't move along with it.
    if (!parent) parent = gameObject().parent();
    if (sa::GameObject* mark = sa::Templates::Default().Instantiate(world(), trackObject, parent, at)) {
        mark->SetTag(kTag);
        tracks.push_back(mark->handle());
    }
}

}  // namespace game
