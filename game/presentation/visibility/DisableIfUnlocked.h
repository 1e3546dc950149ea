#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Hides its object once the flag `id` is unlocked: at its first start, every frame unless `stop`, and
// at once when the flag is unlocked through the store.
class DisableIfUnlocked : public sa::Component {
  public:
    std::string id;
    bool stop = false;

    // Every live one, in creation order; a removed or destroyed one leaves the list at once.
    static inline std::vector<sa::Handle<DisableIfUnlocked>> all;

    static DisableIfUnlocked* Find(std::string_view key);
    // Hides the object and removes this component.
    void D();
    // Hides every live one waiting for `id` (the store tells it through UnlockedObjects).
    static void OnItemUnlocked(const std::string& id);

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void Check();
    void Unregister();
};

}  // namespace game
