/*
 * Builds a label text from a stored integer on each frame, provided there is a store and a key.
 * Compose fills the placeholders first, then adds the number, then groups digits if asked.
 */
#include "game/core/stats/IntProvider.h"

#include "engine/store/PreferenceStore.h"
#include "engine/util/FloatMath.h"
#include "engine/util/FloatText.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/TextUtil.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/translation/Translation.h"

namespace game {

std::string IntProvider::Compose() const {
    // Only chooses the percentage written for the placeholder, 5 or 0; the number itself is not
    // raised by it.
    const bool valuation = PlayerStore::IsUnlocked("GreaterValuation");
    std::string pre = prefix;
    std::string suf = sufix;
    if (sa::TextUtil::Contains(pre, kValuationPlace)) {
        pre = sa::TextUtil::ReplaceAll(
            pre, kValuationPlace,
            valuation ? " + <color=#00FF23>5%</color>" : " + <color=#00FF23>0%</color>");
    }
    if (sa::TextUtil::Contains(suf, kValuationPlace)) {
        const std::string revenue = Translation::Translate("revenue");
        suf = sa::TextUtil::ReplaceAll(suf, kValuationPlace,
                                       std::string("<size=22><color=#00FF23>+ ") + (valuation ? "5" : "0") +
                                           "% </color> " + revenue + "</size>");
    }
    // Through the cache either way: the cached value is the stored one, and the read checks its range.
    const std::int32_t stored = PlayerStore::Get(key);
    // A stored 250 with multiplier 4, prefix "$" and suffix "x" gives "$1000 x".
    std::string shown = pre + std::to_string(sa::FloatMath::WrapMul(stored, multiplier)) + " " + suf;
    if (comma) {
        // The whole text must parse as a number; with a prefix such as "Lv" it does not, and stays
        // ungrouped.
        if (const auto n = sa::FloatText::ParseInt64(shown)) shown = sa::NumberFormat::Grouped(*n);
    }
    return shown;
}

void IntProvider::Update(float) {
    if (PlayerStore::HasStore() && !key.empty()) Show(Compose());
}

}  // namespace game
