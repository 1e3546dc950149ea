#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "game/presentation/effects/EffectSounds.h"

namespace game {

// A stream of reward icons from where a gain happened to the counter it feeds. Each kind of balance
// has one (AddMoney, AddXP, AddPopularity, AddCryptocurrency); they differ in pace, in the label they
// hold still while the icons fly and in what an arrival does. Effects only show: no balance changes
// here.
class StreamEffect : public sa::Component {
  public:
    std::string resource;                        // icon template
    std::string audioClip;                       // played once per arrival
    sa::Handle<sa::GameObject> particlesTarget;  // the counter's icon the stream flies to
    sa::Handle<sa::GameObject> canvas;           // where icons are made; the "ParticlesPart" object if unset

    sa::Vec3 startPos{};  // screen pixels
    int amount = 0;       // icons in this stream
    int amountCounter = 0;
    float counter = 0.f;              // seconds since the last icon
    float speedFactorOverTime = 0.f;  // seconds the stream has run

    static constexpr const char* kCanvasTag = "ParticlesPart";

    // Starts a stream of `count` icons from a screen point, replacing the one under way (icons already
    // flying still land). Nothing happens while effects are off.
    void Add(sa::Vec3 position, int count);

    bool streaming() const { return running_; }
    // Icons sent and not landed yet.
    int iconsInFlight() const;

  protected:
    explicit StreamEffect(EffectSounds::Source source) : source_(source) {}

    void Update(float dt) override;

    // Whether an icon may leave this frame; by default one every frame.
    virtual bool Paced() const { return true; }
    // Makes the icon travel: by default a burst out to a point nearby, then the flight.
    virtual void Launch(sa::GameObject& icon);
    // The counter's label while icons fly: held still, then live again.
    virtual void PauseLabel() {}
    virtual void ResumeLabel() {}
    // The last icon was sent.
    virtual void OnStreamEnd() {}
    // The last icon of the last stream landed.
    virtual void OnAllLanded() {}
    // What one landing shows on the label, before its sound.
    virtual void OnArrive() {}

    void Fly(sa::GameObject& icon);
    float NextBend();

  private:
    void Send();
    void Arrived(sa::GameObject& icon);
    void Prune();
    void CheckLanded();

    EffectSounds::Source source_;
    bool running_ = false;
    bool awaitingLanding_ = false;
    int sent_ = 0;
    std::vector<sa::Handle<sa::GameObject>> flying_;
};

}  // namespace game
