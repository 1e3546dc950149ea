#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// The mission list screen: one entry per stored mission, in stored order, made from the entry
// templates under `content`. It rebuilds itself when it first starts and, through SIGNAL_REFRESH,
// after every mission completion (at its next frame, so only while it is shown).
class MissionList : public sa::Component {
  public:
    std::string missionButton = "MissionButton";  // tag of the entries
    std::string res = "MissionEntry";             // template of an ordinary entry
    std::string resMain = "MissionEntryMain";     // template of a main mission's entry
    sa::Handle<sa::GameObject> content;           // parent of the entries; its own object when unset

    static inline bool SIGNAL_REFRESH = true;
    static inline MissionList* staticRef = nullptr;

    ~MissionList() override;

    void Refresh();

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
