#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Shows `target` while the store has `key` and hides it otherwise; with `useStaticKeys` the per-frame
// check asks the trigger list instead of the store.
class EnableIfHasKey : public sa::Component {
  public:
    std::string key;
    sa::Handle<sa::GameObject> target;
    bool start = false;  // check at the first start
    bool stop = false;   // no per-frame check
    bool useStaticKeys = false;
    bool destroyAfterUnlocked = false;  // remove this component once it has shown `target`

    // Every live one, in creation order; a removed or destroyed one leaves the list at once.
    static inline std::vector<sa::Handle<EnableIfHasKey>> allEnableIfHasKey;
    // Keys switched on in memory (the power modules' triggers).
    static inline std::vector<std::string> triggers;

    static EnableIfHasKey* Find(std::string_view key);
    static void AddTrigger(std::string_view key);
    static void RemoveTrigger(std::string_view key);
    static bool HasTrigger(std::string_view key);

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void Apply(bool show);
    void Unregister();
    bool done_ = false;
};

}  // namespace game
