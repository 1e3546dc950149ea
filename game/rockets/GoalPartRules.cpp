/*
 * Decides whether a goal part may stay, which talk it brings and which part it replaces. Placement
 * and the per-frame check share one quest test and differ only in the warning. Place and Removed
 * keep at most one current goal part.
 */
#include "game/rockets/GoalPartRules.h"

#include <algorithm>
#include <cctype>

namespace game {

std::optional<std::string> GoalPartRules::PlayRefusal(int goalPartsPresent) {
    if (goalPartsPresent > 0) return std::nullopt;
    return std::string(kNoGoal);
}

bool GoalPartRules::HasActiveQuest(std::string_view storedQuest) {
    // Blank text counts as no quest. The cast is needed because isspace is undefined for negative
    // char values.
    return std::any_of(storedQuest.begin(), storedQuest.end(),
                       [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

namespace {

GoalPartRules::Talk TalkOf(GoalPartRules::Kind kind) {
    switch (kind) {
        case GoalPartRules::Kind::Satellite: return GoalPartRules::Talk::SatellitePiece;
        case GoalPartRules::Kind::Quest: return GoalPartRules::Talk::QuestPiece;
        case GoalPartRules::Kind::Explorator: break;
    }
    return GoalPartRules::Talk::ExploratorPiece;
}

GoalPartRules::Start QuestCheck(GoalPartRules::Kind kind, std::string_view storedQuest, const char* warning) {
    GoalPartRules::Start start;
    start.talk = TalkOf(kind);
    // Only the Quest kind depends on a stored quest; other kinds just get their talk.
    if (kind == GoalPartRules::Kind::Quest && !GoalPartRules::HasActiveQuest(storedQuest)) {
        start.keep = false;
        start.warning = warning;
        start.openQuestDialog = true;
    }
    return start;
}

}  // namespace

GoalPartRules::Start GoalPartRules::OnPlaced(Kind kind, std::string_view storedQuest) {
    return QuestCheck(kind, storedQuest, kNoQuest);
}

GoalPartRules::Start GoalPartRules::EveryFrame(Kind kind, std::string_view storedQuest) {
    return QuestCheck(kind, storedQuest, kQuestExpired);
}

std::optional<int> GoalPartRules::Place(int partId, Kind kind) {
    std::optional<int> replaced;
    // Placing 7 while 4 is current returns 4; placing 4 again returns nothing.
    if (current_ && *current_ != partId) replaced = current_;
    current_ = partId;
    kind_ = kind;
    return replaced;
}

void GoalPartRules::Removed(int partId) {
    // A late removal of the replaced part leaves the new one current.
    if (current_ == partId) current_.reset();
}

}  // namespace game
