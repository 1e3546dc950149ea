#pragma once
// The late game, built once per benchmark process through the game's own buttons and purchases:
// every department on its plot, every slot bought and furnished with a table its floor's shop sells, every upgrade
// at its top, and a few game minutes run so that the tables' bubbles hang.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sa {
class Runtime;
}

namespace bench {

class LateGame {
  public:
    // The shared late game; built on first use (a few seconds), aborts the process if it cannot be.
    static LateGame& Get();
    ~LateGame();

    sa::Runtime& runtime() { return *runtime_; }
    // Walks the player to a department's floor, or back to the map; runs the fade out.
    void EnterDepartment(const std::string& code);
    void LeaveToMap();
    bool inDepartment() const { return !current_.empty(); }

    // The departments' codes, in the map's plot order.
    static std::vector<std::string> Floors();

    int tables() const { return tables_; }
    int upgradesBought() const { return upgrades_; }

  private:
    LateGame();
    void Build();
    void BuyDepartment(int plot, const std::string& code);
    void FurnishFloor(const std::string& code, const std::string& ids);
    void MaxUpgrades();
    void Tap(const std::string& path, float waitSeconds = 0.5f);
    void TapIfShown(const std::string& path, float waitSeconds = 0.5f);
    void CloseAnnouncements();
    void Wait(float seconds);

    std::filesystem::path dir_;
    std::unique_ptr<sa::Runtime> runtime_;
    std::string current_;
    int tables_ = 0;
    int upgrades_ = 0;
};

}  // namespace bench
