#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// How the alien words look on screen: each Latin letter of an alien word is drawn as a glyph of the
// aliens' script (symbols the game's font draws), in the alien purple; decoded words stay in the
// player's letters, in white.
class AlienScript {
  public:
    // The word with its letters a-z / A-Z drawn as alien glyphs (UTF-8); other characters kept.
    static std::string Glyphs(std::string_view word);
    // A decoded message as ACodeMappingDictionary::Translate colours it, with its purple words in glyphs.
    static std::string Render(std::string_view coloured);
    // The message in the player's language when it is not English: as many of the translated words
    // decoded, from the start, as the English message has decoded (every one once complete); the rest
    // shifted and drawn in glyphs. Empty in English, where the words decode one by one themselves.
    static std::string Localized(std::string_view english, std::size_t decoded, std::size_t total, bool completed);
};

}  // namespace game
