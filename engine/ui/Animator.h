#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/AnimClip.h"
#include "engine/util/Vec3.h"

namespace sa {

// Plays short clips on its object by trigger name: the built-in ones (AnimClip::Builtin) or clips
// added by the scene, which win over built-ins of the same name. A trigger starts its clip at once
// (switching the object on first when the clip says so); the clip advances with the frame time.
// Switching the object off stops the clip and puts it back at rest, so it shows normally when it is
// next switched on.
class Animator : public Component {
  public:
    void AddClip(const std::string& name, AnimClip clip) { clips_[name] = std::move(clip); }
    // False for an unknown name, or a clip that would play on an object that is switched off.
    bool SetTrigger(const std::string& name);
    // Stops and returns the object to rest.
    void Reset();
    // The last clip again from its start.
    void Restart();

    bool playing() const { return playing_; }
    const std::string& current() const { return current_; }
    float time() const { return time_; }

  protected:
    void Update(float dt) override;
    void OnDisable() override;

  private:
    const AnimClip* Find(const std::string& name) const;
    void Play(const AnimClip& clip);
    void Apply(float t);
    void FireEvents(float upTo);
    void CaptureRest();
    void RestorePose();
    Vec3 Position() const;
    void SetPosition(const Vec3& p);

    std::map<std::string, AnimClip> clips_;
    AnimClip clip_;  // a copy: a handler may replace the named clip while it plays
    std::string current_;
    bool playing_ = false;
    float time_ = 0.f;
    size_t nextEvent_ = 0;
    unsigned generation_ = 0;

    bool posed_ = false;  // the object shows a pose of ours
    Vec3 restScale_{1.f, 1.f, 1.f}, restPos_{};
    float restAlpha_ = 1.f;
    Vec3 appliedScale_{}, appliedPos_{};
    float appliedAlpha_ = 1.f;
};

}  // namespace sa
