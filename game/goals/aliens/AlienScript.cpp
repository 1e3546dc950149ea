#include "game/goals/aliens/AlienScript.h"

#include <vector>

#include "game/core/translation/Translation.h"
#include "game/goals/aliens/ACodeMappingDictionary.h"
#include "game/goals/aliens/ECaesarCipher.h"

namespace game {

namespace {

// One glyph per letter, the same for both cases: corner, tack and wedge shapes of a script of angles.
constexpr const char* kGlyphs[26] = {"⊏", "⊐", "⊓", "⊔", "⊑", "⊒", "⊢", "⊣", "⊤", "⊥", "⊩", "⊪", "⋂",
                                     "⋃", "⋈", "⋉", "⋊", "⋋", "⋌", "⋎", "⋏", "⋔", "∴", "∵", "⊻", "⌬"};

std::string Purple(std::string_view text) {
    return std::string("<color=") + ACodeMappingDictionary::kAlienColor + ">" + std::string(text) + "</color>";
}

// The base letter of an accented Latin-1 letter (U+00C0..U+00FF, both cases), or 0.
char BaseLetter(unsigned cp) {
    // Both halves alike: À..ß and à..ÿ; "-" where there is no letter of ours (Ð, ×, Þ, ß).
    static constexpr const char* kBases = "aaaaaaeceeeeiiii-nooooo-ouuuuy--";
    if (cp == 0xFF) return 'y';
    if (cp < 0xC0 || cp > 0xFF) return 0;
    const char b = kBases[(cp - 0xC0) % 32];
    return b == '-' ? 0 : b;
}

}  // namespace

std::string AlienScript::Glyphs(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= 'a' && c <= 'z') {
            out += kGlyphs[c - 'a'];
        } else if (c >= 'A' && c <= 'Z') {
            out += kGlyphs[c - 'A'];
        } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < word.size() &&
                   (static_cast<unsigned char>(word[i + 1]) & 0xC0u) == 0x80u) {
            // An accented letter of the player's language is drawn as its base letter's glyph, so the
            // alien text gives nothing away.
            const unsigned cp = 0xC0u + (static_cast<unsigned char>(word[i + 1]) & 0x3Fu);
            if (const char base = BaseLetter(cp)) {
                out += kGlyphs[base - 'a'];
                ++i;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

std::string AlienScript::Render(std::string_view coloured) {
    const std::string open = std::string("<color=") + ACodeMappingDictionary::kAlienColor + ">";
    const std::string close = "</color>";
    std::string out;
    std::size_t i = 0;
    while (i < coloured.size()) {
        const std::size_t at = coloured.find(open, i);
        if (at == std::string_view::npos) break;
        const std::size_t end = coloured.find(close, at + open.size());
        if (end == std::string_view::npos) break;
        out.append(coloured.substr(i, at - i));
        out += open;
        out += Glyphs(coloured.substr(at + open.size(), end - at - open.size()));
        out += close;
        i = end + close.size();
    }
    out.append(coloured.substr(i));
    return out;
}

std::string AlienScript::Localized(std::string_view english, std::size_t decoded, std::size_t total,
                                   bool completed) {
    if (Translation::CURRENT_LANG == Translation::kEnglish) return {};
    const std::vector<std::string> words = ACodeMappingDictionary::Words(Translation::Translate(english));
    const std::size_t n = words.size();
    const std::size_t shown = completed || total == 0 ? n : decoded * n / total;
    std::vector<std::string> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < shown)
            out.push_back("<color=white>" + words[i] + "</color>");
        else
            out.push_back(Purple(Glyphs(ECaesarCipher::Encipher(words[i], ACodeMappingDictionary::CAESAR_KEY))));
    }
    return ACodeMappingDictionary::Join(out);
}

}  // namespace game
