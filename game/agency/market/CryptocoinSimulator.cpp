/*
 * Connects the market rules to the scene: Start loads the price, Update advances it with play
 * time, and the buttons trade or push it. Refresh rewrites the texts and the chart, while Colour
 * is called separately when the direction of the price may have changed. The shared
 * enableTextProvider flag decides whether the balance label may be written, and shownBalance_
 * remembers what it last showed so Update can spot a difference.
 */
#include "game/agency/market/CryptocoinSimulator.h"

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "engine/util/Random.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"
#include "game/presentation/effects/AddCryptocurrency.h"

namespace game {

namespace {

const sa::Color kDown{1.f, 0.f, 0.f, 1.f};
const sa::Color kUp{0.f, 200.f / 255.f, 0.f, 1.f};

// A label that is not set or no longer exists is skipped, so the others still get their text.
void Write(const sa::Handle<sa::Label>& label, const std::string& text) {
    if (sa::Label* l = label.get()) l->SetText(text);
}

}  // namespace

CryptocoinSimulator* CryptocoinSimulator::GetCryptocoinSimulator() {
    return FindManager(instance);
}

void CryptocoinSimulator::Awake() {
    instance = sa::Handle<CryptocoinSimulator>(this);
}

void CryptocoinSimulator::Start() {
    // Load comes before the first drawing because it fills the history; without it the chart and
    // its high and low labels would have nothing to show.
    market.Load();
    Refresh();
}

void CryptocoinSimulator::Update(float dt) {
    // Colours change only on a move or a push, so until the first one the labels keep the colours
    // the scene gave them.
    if (market.Advance(dt, sa::Random::Default())) {
        Colour();
        Refresh();
    }
    // The coin effect holds the balance label still while it runs and refreshes the market when it
    // lands; coins also come from the miners and the rewards, and the balance shown follows them.
    if (AddCryptocurrency::enableTextProvider && Player::GetBitcoin() != shownBalance_) Refresh();
}

void CryptocoinSimulator::Colour() {
    const sa::Color& c = market.lastMoveDown ? kDown : kUp;
    if (sa::Label* l = bitcoinPriceText.get()) l->SetColor(c);
    if (sa::Label* l = bitcoinValueText.get()) l->SetColor(c);
}

void CryptocoinSimulator::Refresh() {
    if (AddCryptocurrency::enableTextProvider) {
        // Recorded only together with the label. While the flag holds the label still, this keeps
        // the old balance, and Update sees the difference once the flag is back on.
        shownBalance_ = Player::GetBitcoin();
        Write(bitcoinPriceText, std::to_string(shownBalance_));
    }
    const std::string price = "1 BTC = " + std::to_string(market.bitcoinPrice);
    Write(coinValuePrice, price);
    Write(bitcoinValueText, price);

    if (sa::Polyline* line = chart.get()) line->SetPoints(ChartPoints(market.history, CryptoMarket::kHistoryLength));
    // On an empty history minmax_element returns end iterators, which must not be dereferenced.
    if (!market.history.empty()) {
        const auto [lo, hi] = std::minmax_element(market.history.begin(), market.history.end());
        Write(chartHigh, std::to_string(*hi));
        Write(chartLow, std::to_string(*lo));
    }
}

// Spaces points for a full history, so a short one fills only the right part. With length 360,
// prices 10, 12 and 11 land at x = 357/359, 358/359 and 1, with y = 0, 1 and 0.5.
std::vector<sa::Vec2> CryptocoinSimulator::ChartPoints(const std::deque<std::int32_t>& prices, std::size_t length) {
    std::vector<sa::Vec2> points;
    if (prices.empty()) return points;
    const auto [lo, hi] = std::minmax_element(prices.begin(), prices.end());
    const float span = static_cast<float>(*hi - *lo);
    // A length of 1 would divide by zero, and 0 would wrap around because the type is unsigned.
    const float step = length > 1 ? 1.f / static_cast<float>(length - 1) : 0.f;
    const std::size_t n = prices.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Prices beyond the given length would fall left of the chart, so they are held at x = 0.
        const float x = std::max(0.f, 1.f - static_cast<float>(n - 1 - i) * step);
        // Equal prices give a span of 0, which cannot be divided by.
        const float y = span > 0.f ? static_cast<float>(prices[i] - *lo) / span : 0.5f;
        points.push_back({x, y});
    }
    return points;
}

void CryptocoinSimulator::Buy(std::int32_t n) {
    // A refused purchase changes nothing, so the redraw is skipped.
    if (market.Buy(n, sa::Screen::center())) Refresh();
}

void CryptocoinSimulator::Sell1BTC() {
    if (market.SellOne(sa::Screen::center()) > 0) Refresh();
}

void CryptocoinSimulator::SellAllBTC() {
    // The sale may be partial when the money balance is near its cap; any coin sold is enough to
    // redraw.
    if (market.SellAll(sa::Screen::center()) > 0) Refresh();
}

void CryptocoinSimulator::Manipulate(std::int32_t amount) {
    if (!market.Manipulate(amount)) return;
    // Needed besides Refresh, which leaves colours alone: a push can reverse the direction between
    // two random moves.
    Colour();
    Refresh();
}

}  // namespace game
