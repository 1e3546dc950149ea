#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "game/agency/bonus/BonusPot.h"

namespace sa {
class Animator;
class Bar;
class GameObject;
class Label;
}  // namespace sa

namespace game {

class ObjectShake;

// The bonus moment of the main scene: after every five minutes of play (while the bonus flag allows
// it) a bonus is announced, then for fifteen seconds each tap takes money out of the pot shown as a
// draining bar. Emptying the pot in time completes its mission. The rules are BonusPot's; this shows
// them and pays.
class BonusMoment : public sa::Component {
  public:
    static BonusMoment* GetBonusMoment();

    sa::Handle<sa::GameObject> particlePoint, center;  // where coins and "+n" texts appear
    sa::Handle<sa::GameObject> particleParent;          // what they are made under
    std::string particleRes, textParticleRes;           // their templates
    sa::Handle<ObjectShake> titleShake;
    sa::Handle<sa::GameObject> announcement;
    sa::Handle<sa::GameObject> starScreen, starScreenBlackScreen, planet, stars;
    sa::Handle<sa::Component> planetAudio;  // switched off after the moment
    sa::Handle<sa::Animator> animator;       // the pot's holder: "Open" and "Close"
    sa::Handle<sa::Bar> bar;
    sa::Handle<sa::Label> timeText, counterMoney;
    std::vector<sa::Handle<sa::GameObject>> bonusMomentSwitchItems;
    float particleTextRadius = 300.f;
    BonusPot pot;  // the scene chooses the mode

    void Play(float duration, std::int32_t maxMoney);
    // One tap on the moment.
    void Money();
    void Skip() { pot.Skip(); }
    void ResetMoment() { pot.Refill(); }
    void Stop();

    bool playing() const { return pot.play; }
    // A moment has started and not yet closed.
    bool running() const { return pot.b; }

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

  private:
    sa::Routine OpenAfterAnnouncement(float duration, std::int32_t maxMoney);
    sa::Routine CloseLater();
    void HidePowerModuleDialog();
    void ShowSwitchItems(bool on);
    void ShowBar(std::int32_t value);
    void SpawnParticles(std::int32_t amount);
    void RestorePositions();

    sa::Vec3 blackScreenDefaultPos{}, planetDefaultPos{}, starsDefaultPos{}, defaultTitlePos{};
    static inline sa::Handle<BonusMoment> instance_;
};

}  // namespace game
