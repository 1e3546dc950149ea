/*
 * Rewrites the label from its own text; repeating this is harmless because numbers already
 * formatted are left as they are.
 */
#include "game/core/stats/NumberFormatProvider.h"

#include "engine/ui/Label.h"
#include "game/core/stats/NumberFormats.h"

namespace game {

void NumberFormatProvider::Start() {
    if (!update) Reformat();
}

void NumberFormatProvider::Update(float) {
    if (update) Reformat();
}

void NumberFormatProvider::Reformat() {
    if (sa::Label* l = label()) l->SetText(NumberFormats::FormatStringNumbers(l->text()));
}

}  // namespace game
