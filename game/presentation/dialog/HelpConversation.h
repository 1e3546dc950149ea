#pragma once
#include <string>
#include <vector>

#include "game/presentation/dialog/DialogGuide.h"

namespace game {

// The short talk in which the civil servant explains the agency (the HUD's help button plays it).
class HelpConversation {
  public:
    static constexpr const char* kSpeaker = "Tobiel";
    static constexpr const char* kFace = "face_tobiel";
    static constexpr const char* kPresidentFace = "face_president";

    static std::vector<DialogGuide> Pages();
    // The English sentences of the pages, for the translation tables.
    static std::vector<std::string> Sentences();
    // Plays the talk on the scene's box; false when there is none.
    static bool Play();
};

}  // namespace game
