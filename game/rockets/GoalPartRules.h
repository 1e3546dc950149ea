#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The goal part decides where the rocket flies; a rocket carries at most one, and a quest goal
// lives only while a launch quest is active.
class GoalPartRules {
  public:
    enum class Kind { Explorator, Satellite, Quest };
    // The help talk each kind starts the first time it is placed.
    enum class Talk { ExploratorPiece, SatellitePiece, QuestPiece };

    static constexpr const char* kNoGoal = "Put at least one <color=cyan>goal</color>";
    static constexpr const char* kNoQuest = "No quest selected";
    static constexpr const char* kQuestExpired = "Quest expired";

    // The warning that keeps the builder on the ground, or none when the rocket may fly.
    static std::optional<std::string> PlayRefusal(int goalPartsPresent);

    // Whether the stored active launch quest names one (absent, empty and blank do not).
    static bool HasActiveQuest(std::string_view storedQuest);

    struct Start {
        bool keep = true;            // false: the part removes itself
        std::string warning;         // shown when not kept
        bool openQuestDialog = false;
        Talk talk = Talk::ExploratorPiece;
    };
    // What a goal part does when it first starts.
    static Start OnPlaced(Kind kind, std::string_view storedQuest);
    // A quest goal part's check every frame after that: it goes as soon as the quest ends.
    static Start EveryFrame(Kind kind, std::string_view storedQuest);

    // The one goal part the rocket carries. Placing another gives back the one it replaces, whatever
    // its kind, so the caller removes it.
    std::optional<int> Place(int partId, Kind kind);
    void Removed(int partId);
    std::optional<int> current() const { return current_; }
    std::optional<Kind> currentKind() const { return current_ ? std::optional<Kind>(kind_) : std::nullopt; }

  private:
    std::optional<int> current_;
    Kind kind_ = Kind::Explorator;
};

}  // namespace game
