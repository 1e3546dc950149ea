#pragma once
#include "engine/core/Component.h"

namespace game {

// On the quest goal part: when it first starts, the planet and orbit targets go and the minimap
// shows the quest's target.
class QuestComponent : public sa::Component {
  public:
    // What the quest goal part and the quest target both do when they first start.
    static void ChooseQuest();

  protected:
    void Start() override;
};

}  // namespace game
