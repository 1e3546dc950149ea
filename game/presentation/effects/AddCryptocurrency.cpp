/*
 * Streams coin icons to a counter and rewrites the counter's label when they land. Pausing clears
 * a static flag and disables the label's refresh component, so neither source writes over the
 * counted text. The end of the stream restores both and then asks the coin market service, if the
 * world has one, to refresh.
 */
#include "game/presentation/effects/AddCryptocurrency.h"

#include "engine/core/World.h"
#include "game/presentation/effects/ICoinMarket.h"

#include <charconv>
#include <cstdint>

#include "engine/util/Random.h"
#include "game/core/store/ManagerLookup.h"
#include "game/presentation/effects/AddPopularity.h"
#include "game/presentation/effects/ScreenPlacement.h"

namespace game {

AddCryptocurrency::AddCryptocurrency() : StreamEffect(EffectSounds::Source::Crypto) {
    resource = "CryptocurrencyParticle";
    audioClip = "sound_coin";
}

AddCryptocurrency* AddCryptocurrency::GetAddMoney() {
    return FindManager(reference);
}

void AddCryptocurrency::Awake() {
    reference = sa::Handle<AddCryptocurrency>(this);
}

// Only spaces and tabs around the number are trimmed. In "7 (+2)" the part before the bracket is
// "7 ", which trims to "7" and gives "8"; the bracket part is dropped.
std::optional<std::string> AddCryptocurrency::CountedUp(const std::string& labelText) {
    const auto bracket = labelText.find('(');
    if (bracket == std::string::npos) return std::nullopt;
    std::string_view before(labelText.data(), bracket);
    while (!before.empty() && (before.front() == ' ' || before.front() == '\t')) before.remove_prefix(1);
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
    std::int64_t value = 0;
    // from_chars stops without an error at the first character it cannot use, so "1,234" would
    // read as 1. Comparing end with the end of the text rejects such input.
    const auto [end, error] = std::from_chars(before.data(), before.data() + before.size(), value);
    if (error != std::errc{} || end != before.data() + before.size() || before.empty()) return std::nullopt;
    // One more would overflow the signed value.
    if (value == INT64_MAX) return std::nullopt;
    return std::to_string(value + 1);
}

bool AddCryptocurrency::Paced() const {
    return AddPopularity::AcceleratingPace(counter, speedFactorOverTime);
}

// The sideways shift is scaled like the icon: a draw of 80 at scale 0.5 moves the start by 40.
void AddCryptocurrency::Launch(sa::GameObject& icon) {
    const float spread =
        static_cast<float>(sa::Random::Default().Range(-100, 100)) * ScreenPlacement::ScaleOf(icon);
    ScreenPlacement::Place(icon, {startPos.x + spread, startPos.y});
    Fly(icon);
}

void AddCryptocurrency::PauseLabel() {
    enableTextProvider = false;
    if (sa::Component* refresh = coinTextProvider.get()) refresh->SetEnabled(false);
}

void AddCryptocurrency::ResumeLabel() {
    enableTextProvider = true;
    if (sa::Component* refresh = coinTextProvider.get()) refresh->SetEnabled(true);
}

void AddCryptocurrency::OnStreamEnd() {
    ResumeLabel();
    if (auto* market = world().services().Get<ICoinMarket>()) market->RefreshMarket();
}

void AddCryptocurrency::OnArrive() {
    sa::Label* label = coinText.get();
    if (!label) return;
    if (auto next = CountedUp(label->text())) label->SetText(*next);
}

}  // namespace game
