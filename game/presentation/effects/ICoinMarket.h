#pragma once

namespace game {

// The coin market's screen, refreshed when a crypto-coin stream has landed.
class ICoinMarket {
  public:
    virtual ~ICoinMarket() = default;
    virtual void RefreshMarket() = 0;
};

}  // namespace game
