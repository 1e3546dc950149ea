#pragma once
#include <string>
#include <vector>

namespace sa {
class World;
}

namespace game {

// The settings panel's Export and Import: the whole save to and from one file in the save folder, for
// carrying a game to another device. An import replaces the game: the file is checked whole first,
// the current save is kept aside, and the game starts again on the imported save (the running game's
// components are gone before it is written, so none of them writes over it).
class SaveTransfer {
  public:
    static constexpr const char* kFileName = "space-agency.save";

    // What to tell the player: an English title and sentence from the languages table, with its
    // arguments ({0} the file, {1} the folder, ...).
    struct Outcome {
        bool done = false;
        std::string title;
        std::string text;
        std::vector<std::string> args;
    };

    static Outcome Export();
    // On success the game restarts at the end of this frame; the notice comes after the restart.
    static Outcome Import(sa::World& world);

    // The notice of a finished import, once, after the restart (empty title when there is none).
    static Outcome TakeImportedNotice();
};

}  // namespace game
