#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {

// The scene's hand-picked list of tagged objects (hidden ones included), searched by code that runs
// often instead of scanning the scene.
class MultiTagManualCacher : public sa::Component {
  public:
    std::vector<sa::Handle<MultiTag>> multiTags;

    static MultiTagManualCacher* GetMultiTagManualCacher();
    // The first live entry carrying the tag, or null.
    MultiTag* FindByTag(std::string_view tag) const;

  protected:
    void Update(float dt) override;

  private:
    static inline sa::Handle<MultiTagManualCacher> instance_;
};

}  // namespace game
