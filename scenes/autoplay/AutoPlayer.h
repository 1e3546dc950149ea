#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "scenes/autoplay/EconomySample.h"

namespace sa {
class GameObject;
class Runtime;
}  // namespace sa

namespace scenes {

// Plays the game headless as a simple player would, through the game's own buttons (taps by path,
// refused like a finger's when something covers the target) and the upgrade dialog's purchase:
//   - every second of play it closes what pops up and collects the bubbles on the floor it is on;
//   - it sells everything once the discoveries waiting to be sold are worth `sellThreshold`;
//   - it buys the cheapest thing it can afford on that floor: a slot, a table for an empty slot (the
//     cheapest the floor's shop offers at its level), or a table upgrade;
//   - every `visitSeconds` it goes back to the map, buys the cheapest department its level and money
//     allow on a free plot, and walks into the next department it owns.
// It samples the economy once per game minute. The same seed gives the same run.
class AutoPlayer {
  public:
    struct Options {
        double hours = 8.0;
        std::int64_t sellThreshold = 200;
        float visitSeconds = 60.f;
        float stepSeconds = 1.f;
    };

    AutoPlayer(sa::Runtime& runtime, Options options);

    // Starts a fresh game from the begin screen (English, planet theme), or goes on with the save the
    // runtime opened. Returns false when the begin screen could not be passed.
    bool Begin();
    // Plays the hours asked for.
    void Play();

    const std::vector<EconomySample>& samples() const { return samples_; }
    std::string Csv() const;
    // Taps the game refused (a covered or hidden target): counted, not fatal.
    int refusedTaps() const { return refused_; }

  private:
    bool Tap(const std::string& path);
    bool TapObject(const sa::GameObject& object);
    bool Shown(const std::string& path);
    void Wait(float seconds);
    void Step();
    void CloseAnnouncements();
    void CollectBubbles();
    void SellIfWorthIt();
    bool BuyOnFloor();
    bool BuyTableFor(const sa::GameObject& slot);
    void VisitMap();
    bool BuyDepartment();
    void Sample();
    std::int64_t Money() const;
    std::int64_t Level() const;
    std::int64_t Stored(const std::string& key) const;
    void Spent(std::int64_t before, std::int64_t& kind);

    sa::Runtime& runtime_;
    Options options_;
    std::vector<EconomySample> samples_;
    EconomySample totals_;
    std::int64_t earnedAtStart_ = 0;
    std::string floor_;  // the department walked into, empty on the map
    std::vector<std::string> owned_;
    size_t nextVisit_ = 0;
    double played_ = 0.0;
    float sinceVisit_ = 0.f;
    int refused_ = 0;
};

// The command: plays `hours` headless and writes `csvPath` and `pngPath`, with a line of summary on
// `out`; the exit status.
int RunAutoPlayer(sa::Runtime& runtime, double hours, const std::string& csvPath, const std::string& pngPath,
                  std::ostream& out);

}  // namespace scenes
