#pragma once

namespace game {

// The short help talks a goal part starts the first time its kind is placed; the tutorials above the
// rockets provide them.
class IRocketConversations {
  public:
    virtual ~IRocketConversations() = default;
    virtual void SatellitePiece() = 0;
    virtual void QuestPiece() = 0;
    virtual void ExploratorPiece() = 0;
};

}  // namespace game
