/*
 * Keeps the waiting launch quests as a list of texts in the player's store, and the active quest
 * as a copy of its text under a key of its own. Quests enter through Add, are made active by
 * Choose, and leave through Remove when Complete pays them or ExpireIfDue drops them. Quests are
 * told apart by comparing texts, so callers must pass the text exactly as it was stored. The
 * completed trigger is one flag serving whichever quest is active, so it is locked again when that
 * quest changes, is paid or expires.
 */
#include "game/goals/quests/LaunchQuestBook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/util/Random.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"
#include "game/goals/quests/QuestKeys.h"

namespace game {

namespace {

struct Offer {
    const char* title;
    const char* description;
    std::int32_t money, xp, popularity;
};

// A kind outside the enum falls to the Government offer, so Add has an offer for whatever it is
// given.
Offer OfferOf(LaunchQuestBook::Kind kind) {
    switch (kind) {
        case LaunchQuestBook::Kind::Supplies:
            return {"Rocket quest",
                    "Launch a rocket and sent supplies. Require <color=cyan>Launch zone</color>.", 7200, 200, 10000};
        case LaunchQuestBook::Kind::Satellite:
            return {"Government quest",
                    "Launch a rocket and sent supplies. Require <color=cyan>Launch zone</color>.", 20000, 200,
                    15000};
        case LaunchQuestBook::Kind::Probe:
            return {"Government quest", "Launch a rocket and sent probe. Require <color=cyan>Launch zone</color>.",
                    20000, 200, 15000};
        case LaunchQuestBook::Kind::Government:
        default:
            return {"Government quest", "Launch a government packet. Require <color=cyan>Launch zone</color>.",
                    25000, 200, 15000};
    }
}

std::string TwoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() == 1 ? "0" + s : s;
}

}  // namespace

sa::Random& LaunchQuestBook::IdDraws() {
    // The seed is fixed, so every run starts the same sequence; NewId's check against the stored
    // ids keeps a later run from reusing one.
    static sa::Random draws(0x9E57u);
    return draws;
}

std::vector<std::string> LaunchQuestBook::Texts() {
    return Player::GetPrefStringArray(QuestKeys::kQuestList);
}

std::string LaunchQuestBook::NewId() {
    std::vector<std::string> taken;
    for (const std::string& text : Texts())
        if (auto q = WeeklyQuestEntry::FromJson(text)) taken.push_back(q->id);
    // The active quest is stored apart from the list, so its id is looked up separately.
    if (auto active = WeeklyQuestEntry::FromJson(Player::Get(QuestKeys::ActiveQuest()))) taken.push_back(active->id);
    // Four waiting ids among 888,888: a draw is almost never taken, and the loop ends.
    for (;;) {
        std::string id = std::to_string(IdDraws().Range(kIdLow, kIdHigh + 1));
        if (std::find(taken.begin(), taken.end(), id) == taken.end()) return id;
    }
}

std::optional<WeeklyQuestEntry> LaunchQuestBook::Add(Kind kind, std::int32_t now) {
    const Offer offer = OfferOf(kind);
    WeeklyQuestEntry q;
    q.duration = WeeklyQuestEntry::kDuration;
    // Made at 5000, a quest ends at 6200.
    q.startTimestamp = static_cast<float>(now);
    q.endTimestamp = q.startTimestamp + static_cast<float>(q.duration);
    q.id = NewId();
    q.title = offer.title;
    q.description = offer.description;
    q.money = offer.money;
    q.xp = offer.xp;
    q.popularity = offer.popularity;
    const std::string json = q.ToJson();
    const std::size_t before = Texts().size();
    Player::AddToPrefStringArray(QuestKeys::kQuestList, json);
    // An unchanged length is how a refused append shows.
    if (Texts().size() == before) return std::nullopt;
    return q;
}

std::optional<WeeklyQuestEntry> LaunchQuestBook::AddNewMission(std::int32_t now) {
    // The limit holds here only; Add itself appends whatever the length.
    if (Texts().size() >= kMostWaiting) return std::nullopt;
    return Add(Kind::Government, now);
}

bool LaunchQuestBook::IsActive(const std::string& json) {
    return !json.empty() && Player::Get(QuestKeys::ActiveQuest()) == json;
}

bool LaunchQuestBook::LaunchSucceeded() {
    return Player::IsUnlocked(QuestKeys::kCompletedTrigger);
}

void LaunchQuestBook::Choose(const std::string& json) {
    // A launch made for the quest chosen before does not complete this one.
    if (Player::Get(QuestKeys::ActiveQuest()) != json) Player::LockItem(QuestKeys::kCompletedTrigger);
    Player::Set(QuestKeys::ActiveQuest(), json);
}

// Texts that do not parse are kept, since they cannot be matched by id.
void LaunchQuestBook::Remove(const WeeklyQuestEntry& quest, const std::string& json) {
    std::vector<std::string> kept;
    for (const std::string& text : Texts()) {
        if (text == json) continue;
        const auto other = WeeklyQuestEntry::FromJson(text);
        if (other && other->id == quest.id) continue;
        kept.push_back(text);
    }
    Player::SetStringArray(QuestKeys::kQuestList, kept);
}

bool LaunchQuestBook::Complete(const WeeklyQuestEntry& quest, const std::string& json) {
    if (!IsActive(json) || !LaunchSucceeded()) return false;
    // The quest leaves the list and the active slot before anything is paid, so a second call with
    // the same text fails the check above.
    Remove(quest, json);
    Player::Set(QuestKeys::ActiveQuest(), "");
    Player::LockItem(QuestKeys::kCompletedTrigger);
    const sa::Vec3 centre = sa::Screen::center();
    Player::AddtMoney(quest.money, centre, true, true);
    Player::AddtXP(quest.xp, centre, true, true);
    Player::AddtPopularity(quest.popularity, centre, true, true, true);
    Player::Increase(QuestKeys::kTotalQuests, 1);
    // First true at the tenth quest, and again at each one after it.
    if (Player::Get(QuestKeys::kTotalQuests) > 9) MissionSignal::TryAndUnlockOne(kTenQuestsGoal);
    return true;
}

bool LaunchQuestBook::ExpireIfDue(const WeeklyQuestEntry& quest, const std::string& json, std::int32_t now,
                                  bool finishNow) {
    if (!finishNow && !ClockAt(quest, now).expired) return false;
    Remove(quest, json);
    sa::Log::Info("Size: " + std::to_string(Texts().size()));
    // Still answers correctly after Remove, which changes the list and not the active key.
    if (IsActive(json)) {
        Player::Set(QuestKeys::ActiveQuest(), "");
        Player::LockItem(QuestKeys::kCompletedTrigger);
    }
    return true;
}

// With 75 seconds left, fmod(75, 60) gives 15 and 75 / 60 = 1.25 is cut to 1, so the text is
// "01:15". Hours are not carried, which suits quests of 1200 seconds. Past the end both parts are
// zero or negative, which counts as expired.
LaunchQuestBook::Clock LaunchQuestBook::ClockAt(const WeeklyQuestEntry& quest, std::int32_t now) {
    const float left = quest.endTimestamp - static_cast<float>(now);
    Clock c;
    // fmod keeps the sign of the dividend, as the row's clock has always done.
    c.seconds = static_cast<int>(std::trunc(std::fmod(left, 60.f)));
    c.minutes = static_cast<int>(std::trunc(std::fmod(left / 60.f, 60.f)));
    c.expired = c.seconds <= 0 && c.minutes <= 0;
    c.text = TwoDigits(c.minutes) + ":" + TwoDigits(c.seconds);
    return c;
}

}  // namespace game
