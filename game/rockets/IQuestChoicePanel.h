#pragma once

namespace game {

// The weekly launch quests' choice panel, opened from the builder when a quest goal part has no quest.
class IQuestChoicePanel {
  public:
    virtual ~IQuestChoicePanel() = default;
    virtual void Open() = 0;
};

}  // namespace game
