#pragma once

namespace game {

// The conversations tables start; the tutorials above them provide these.
class ITableConversations {
  public:
    virtual ~ITableConversations() = default;
    // The selling tutorial, once enough discoveries wait to be sold.
    virtual void TutorialHowToSellPlanets() = 0;
    // The conversation that tells the player some ore is missing for a table.
    virtual void NotEnoughOre() = 0;
};

}  // namespace game
