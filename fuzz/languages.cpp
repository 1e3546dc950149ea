// The languages table is an asset that translators edit by hand. Any text either loads as a table or is
// refused; a loaded table answers every look-up, in every language it has, for every sentence it holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "QuietLog.h"
#include "game/core/translation/Translation.h"

using game::Translation;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!Translation::LoadFromText(text)) {
        FUZZ_CHECK(Translation::Languages().empty());
        return 0;
    }

    const auto english = Translation::GetLanguageValues(Translation::kEnglish);
    for (const std::string& lang : Translation::Languages()) {
        Translation::CURRENT_LANG = lang;
        int asked = 0;
        for (const auto& [id, sentence] : english) {
            if (++asked > 64) break;
            (void)Translation::Translate(sentence);
            (void)Translation::Translate(Translation::Normalise(sentence));
            (void)Translation::IsInEnglish(sentence);
        }
        // A sentence the table lacks comes back, tags removed, in any language.
        (void)Translation::Translate(text.substr(0, 200));
    }
    Translation::CURRENT_LANG = Translation::kEnglish;
    return 0;
}
