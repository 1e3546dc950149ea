#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/goals/GoalKeys.h"

namespace sa {
class GameObject;
}

namespace game {

class APuzzleFragment;
class APuzzlePanel;

// The list of alien messages: one row per listed message, in list order, made from the row template.
// It converts the fixed messages when it first starts and rebuilds its rows each time it is shown and
// when a word is unlocked while it shows.
class APuzzleList : public sa::Component {
  public:
    static constexpr const char* KEY_PUZZLE_LIST = GoalKeys::kPuzzleList;

    std::string puzzlePanel = "APuzzlePanel";  // row template
    sa::Handle<sa::GameObject> content;        // parent of the rows; its own object when unset
    std::vector<sa::Handle<APuzzlePanel>> panels;

    static inline sa::Handle<APuzzleList> reference;

    // Converts the fixed messages (their words enter the code in the messages' order) and stores and
    // lists those not stored yet. Safe to run again: nothing new is added.
    static void InitialPuzzles();
    // Stores a message under its id and lists it, unless a record is stored there already.
    static void AddPuzzle(const APuzzleFragment& puzzle);
    static void AddPuzzles(const std::vector<APuzzleFragment>& puzzles);
    // Rebuilds the rows of the list that shows, if any.
    static void RefreshIfShown();

    void Refresh();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

}  // namespace game
