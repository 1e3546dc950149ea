#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Button;
class Image;
}  // namespace sa

namespace game {

// A telescope of the upgrade dialog's list: sets the class of discoveries the shown finder table makes.
// It can be pressed once its telescope is owned; it is green while the table uses it.
class TelescopeUseButton : public sa::Component {
  public:
    // Empty for the lens every finder comes with, which needs no purchase.
    std::string telescopeID = "TelescopeA";
    int starClass = 3;
    sa::Handle<sa::Button> button;
    sa::Handle<sa::Image> image;

    void Use();
    void Refresh(bool refreshOthers);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // A telescope bought while the dialog is open becomes usable at once.
    void Update(float dt) override;

  private:
    bool Owned() const;

    static inline std::vector<sa::Handle<TelescopeUseButton>> all_;
    bool listening_ = false;
    bool shownOwned_ = false;
};

}  // namespace game
