/*
 * Fills the store with the alien messages and shows the listed ones as rows. Start converts and
 * stores the messages, then Refresh builds the rows from the stored id list alone. Later refreshes
 * come from OnEnable or from RefreshIfShown, which finds the list through the shared handle set in
 * Awake.
 */
#include "game/goals/aliens/APuzzleList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/core/store/Player.h"
#include "game/goals/GoalKeys.h"
#include "game/goals/aliens/APuzzleFragment.h"
#include "game/goals/aliens/APuzzlePanel.h"
#include "game/goals/aliens/PuzzleMessages.h"

namespace game {

void APuzzleList::InitialPuzzles() {
    const auto& messages = PuzzleMessages::All();
    std::vector<std::pair<int, APuzzleFragment>> listed;
    for (const PuzzleMessages::Message& m : messages) {
        APuzzleFragment p;
        // Runs for unlisted messages too, since converting is what enters their words in the
        // mapping. The catalogue's order thus sets the order in which words are unlocked.
        p.SetFragment(m.text);
        p.xpReward = m.xp;
        p.moneyReward = m.money;
        if (m.listPosition > 0) listed.emplace_back(m.listPosition, std::move(p));
    }
    Player::Set(GoalKeys::kPuzzleAmountTotal, PuzzleMessages::kListed);
    // Sorting waits until all messages are converted, so list positions do not affect the word
    // order. Positions 3, 1, 2 are stored as 1, 2, 3, and equal positions keep the catalogue's
    // order.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<APuzzleFragment> inOrder;
    for (auto& [position, p] : listed) inOrder.push_back(std::move(p));
    AddPuzzles(inOrder);
}

void APuzzleList::AddPuzzle(const APuzzleFragment& puzzle) {
    // A stored record is never overwritten, so running Start again adds no duplicates. New rewards
    // for an unchanged text do not reach a record that is already stored.
    if (puzzle.id.empty() || Player::HasKey(puzzle.id)) return;
    Player::Set(GoalKeys::PuzzleRecord(puzzle.id), puzzle.GetJSON());
    Player::AddToPrefStringArray(KEY_PUZZLE_LIST, puzzle.id);
}

void APuzzleList::AddPuzzles(const std::vector<APuzzleFragment>& puzzles) {
    for (const APuzzleFragment& p : puzzles) AddPuzzle(p);
}

void APuzzleList::RefreshIfShown() {
    // A list that has not started or is not active is left alone; its own Start or OnEnable
    // refreshes it when it is shown.
    if (APuzzleList* list = reference.get(); list && list->started() && list->isActiveAndEnabled()) list->Refresh();
}

void APuzzleList::Awake() {
    reference = sa::Handle<APuzzleList>(this);
}

void APuzzleList::OnEnable() {
    // The first showing refreshes from Start, once the messages are converted.
    if (started()) Refresh();
}

void APuzzleList::Start() {
    InitialPuzzles();
    Refresh();
}

void APuzzleList::Refresh() {
    // Without a content object the rows go under the list's own object.
    sa::GameObject* parent = content.get() ? content.get() : &gameObject();
    // The old rows leave the layout at once and the world at the end of the frame.
    for (const sa::Handle<APuzzlePanel>& h : panels)
        if (APuzzlePanel* row = h.get()) {
            row->gameObject().SetActive(false);
            world().Destroy(&row->gameObject());
        }
    panels.clear();

    for (const std::string& id : Player::GetPrefStringArray(KEY_PUZZLE_LIST)) {
        const APuzzleFragment record = APuzzleFragment::GetAPuzzleFragment(Player::Get(GoalKeys::PuzzleRecord(id)));
        if (record.id.empty()) continue;  // a listed id without its record
        sa::GameObject* row = sa::Templates::Default().Instantiate(world(), puzzlePanel, parent);
        APuzzlePanel* panel = row ? row->GetComponentInChildren<APuzzlePanel>(true) : nullptr;
        if (!panel) {
            // A row without a panel component is removed here, as it never enters `panels` and the
            // next refresh would not find it.
            if (row) world().Destroy(row);
            continue;
        }
        // Numbered by the rows built so far, so skipped ids leave no gap: the first row is
        // "Puzzle1".
        row->SetName("Puzzle" + std::to_string(panels.size() + 1));
        panel->fragment = record;
        panel->str = record.fragment;
        panel->Init();
        panels.emplace_back(panel);
    }
}

}  // namespace game
