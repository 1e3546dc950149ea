#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/effects/ICoinMarket.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec2.h"
#include "game/agency/market/CryptoMarket.h"

namespace sa {
class Label;
class Polyline;
}  // namespace sa

namespace game {

// The crypto-coin market of the main scene: moves the price with play time and shows it, the coin
// balance and a chart of the recent prices; its buttons buy, sell and push the price.
class CryptocoinSimulator : public sa::Component, public ICoinMarket {
  public:
    static CryptocoinSimulator* GetCryptocoinSimulator();

    sa::Handle<sa::Label> coinValuePrice;
    sa::Handle<sa::Label> bitcoinPriceText;  // the coin balance, coloured by the last move
    sa::Handle<sa::Label> bitcoinValueText;  // the price, coloured by the last move
    sa::Handle<sa::Polyline> chart;
    sa::Handle<sa::Label> chartHigh;  // the chart's top and bottom prices
    sa::Handle<sa::Label> chartLow;
    CryptoMarket market;  // the scene sets its start price and bounds

    static inline sa::Handle<CryptocoinSimulator> instance;

    void Buy1BTC() { Buy(1); }
    void Buy10() { Buy(10); }
    void Buy1000() { Buy(1000); }
    void Sell1BTC();
    void SellAllBTC();
    void Manipulate(std::int32_t amount);
    // Rewrites the labels and the chart. The balance holds still while coins are flying to it.
    void Refresh();
    // A coin stream has landed: the balance shown is the true one again.
    void RefreshMarket() override { Refresh(); }

    // The chart's points for these prices: newest at the right edge, one step a remembered price, the
    // lowest at the bottom and the highest at the top (a flat run lies across the middle).
    static std::vector<sa::Vec2> ChartPoints(const std::deque<std::int32_t>& prices, std::size_t length);

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

  private:
    void Buy(std::int32_t n);
    void Colour();

    std::int32_t shownBalance_ = 0;
};

}  // namespace game
