#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Rect.h"

namespace game {

// Keeps its canvas's child "SafeArea" on the device's safe area; the first helper watches the
// screen and refits every helper's child when the safe area changes.
class CanvasHelper : public sa::Component {
  public:
    static inline std::vector<sa::Handle<CanvasHelper>> helpers;

    // Fits the "SafeArea" child to the recorded safe area.
    void Fit();

  protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    static void Record();

    static inline bool lastPortrait_ = true;
    static inline int lastWidth_ = 0;
    static inline int lastHeight_ = 0;
    static inline sa::Rect lastSafeArea_{};
};

}  // namespace game
