/*
 * Keeps one process-wide culture, built on first use; a reference from Current() sees whatever a
 * later SetCurrent() assigns.
 */
#include "engine/util/NumberCulture.h"

#include <utility>

namespace sa {
namespace {
NumberCulture& Storage() {
    static NumberCulture culture;
    return culture;
}
}  // namespace

const NumberCulture& NumberCulture::Current() {
    return Storage();
}

void NumberCulture::SetCurrent(NumberCulture culture) {
    Storage() = std::move(culture);
}

}  // namespace sa
