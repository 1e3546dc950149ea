#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

class PressButton;
class ShopManager;

// The full discovery records of one type, each with its picture, name and sell button, and a button
// that sells them all. A record whose key is gone counts as sold: its sale does nothing, whoever took
// it (an auto seller, a class sale, another list).
class PlanetList : public sa::Component {
  public:
    static constexpr const char* kEntryTag = "PlanetElement";

    sa::Handle<sa::GameObject> gridLayout;  // parent of the entries
    sa::Handle<ShopManager> shopManager;
    std::string resource = "PlanetElement";  // the entry's template: children "Picture", "Name", "Sell"
    sa::Handle<PressButton> sellAllButton;
    std::string type = "planet";
    std::vector<sa::Handle<PressButton>> buttons;  // the entries' sell buttons
    sa::Handle<sa::GameObject> warn;  // shown while the list is empty
    float refreshSeconds = 1.f;       // how often the list looks for records stored or sold elsewhere

    void Refresh();
    void SellAll();
    static int CountStarType(const std::string& type);
    // The sprite name a record's picture is shown under while listed.
    static std::string PictureSprite(const std::string& recordName);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update(float dt) override;

  private:
    void SellEntry(const std::string& name, sa::GameObject* sellButton);
    void ForgetPictures();

    std::vector<sa::Handle<sa::GameObject>> entries_;
    std::vector<std::string> pictures_;  // run-time sprites this list registered
    std::vector<std::string> seenNames_;
    float sinceCheck_ = 0.f;
    bool listening_ = false;
};

}  // namespace game
