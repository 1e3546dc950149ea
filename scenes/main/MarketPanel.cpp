/*
 * Builds the market screen round one CryptocoinSimulator, which sits on the canvas and is also
 * bound as the ICoinMarket service. The labels and the chart line are handed to the simulator as
 * handles, while the buttons reach it through a handle of their own, so no price or balance is
 * kept here. The simulator has to be made first, since the chart, the labels and the button rows
 * all take it. The panel is hidden once built; the bar button and the HUD's coin counter open it.
 */
#include "scenes/main/MarketPanel.h"

#include <functional>

#include "engine/ui/Animator.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/SafeArea.h"
#include "game/agency/market/CryptocoinSimulator.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// The panel is 1016 wide, so rows of 952 leave a margin of 32 at both sides.
constexpr float kWidth = 952.f;
constexpr float kButtonHeight = 112.f;
// What one paid push moves the price by, either way.
constexpr std::int32_t kPushAmount = 100;

// Hands the label back so that the call can wrap AddLabel in place. Fixed wording goes through
// here; the labels given to the simulator get no translater.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

sa::Handle<sa::Label> Handle(sa::Label* label) {
    return sa::Handle<sa::Label>(label);
}

// A row of equal buttons across the panel, each calling the market.
void ButtonRow(sa::GameObject* panel, const std::string& name, float top, bool primary,
               std::initializer_list<std::pair<const char*, std::function<void(game::CryptocoinSimulator&)>>> buttons,
               sa::Handle<game::CryptocoinSimulator> market) {
    sa::GameObject* row = MakeRect(panel, name, anchor::kTop, {0.f, top}, {kWidth, kButtonHeight});
    const float gap = 24.f;
    const float n = static_cast<float>(buttons.size());
    // The gaps come off first and the rest is shared out: three buttons get (952 - 48) / 3, about
    // 301.3 each, and two get (952 - 24) / 2 = 464, so the last one ends at the row's right edge.
    const float w = (kWidth - gap * (n - 1.f)) / n;
    float x = 0.f;
    for (const auto& [text, act] : buttons) {
        std::string id;
        // The object is named after its English caption with underscores for spaces ("Sell all"
        // gives "Sell_all"), so captions within a row must differ for the names to differ.
        for (const char* c = text; *c; ++c) id += (*c == ' ') ? '_' : *c;
        game::PressButton* b = MakePressButton(row, id, text, anchor::kLeft, {x, 0.f}, {w, kButtonHeight}, primary);
        // MakePressButton must give the button a child named "Text" that carries a Label, as both
        // lookups are used straight away.
        Translated(b->gameObject().Find("Text")->GetComponent<sa::Label>());
        // The action is copied into the listener because the list it comes from ends with the call
        // that built the row. The market is looked up through its handle at the press, so a press
        // after the simulator is gone does nothing.
        b->onClick.AddListener([market, act = act] {
            if (game::CryptocoinSimulator* m = market.get()) act(*m);
        });
        x += w + gap;
    }
}

void BuildChart(sa::GameObject* panel, game::CryptocoinSimulator* market) {
    sa::GameObject* chart = MakeRect(panel, "Chart", anchor::kTop, {0.f, -228.f}, {kWidth, 400.f});
    AddImage(chart, palette::kSpaceDeep.WithAlpha(0.8f), "panel", 64.f);
    Translated(AddLabel(MakeRect(chart, "Caption", anchor::kTop, {0.f, -8.f}, {600.f, 44.f}), "Recent prices",
                        type::kSmall, palette::kTextSecondary, true));
    // The line's area starts at 952 - 28 - 774 = 150, clear of the scale labels, which end at 16 +
    // 120 = 136. It reaches from 40 to 340 above the chart's foot, and the High and Low labels are
    // centred on those two heights; move them together.
    sa::GameObject* line = MakeRect(chart, "Line", anchor::kBottomRight, {-28.f, 40.f}, {774.f, 300.f});
    auto* polyline = line->AddComponent<sa::Polyline>();
    polyline->SetColor(palette::kCrypto);
    polyline->SetLineWidth(6.f);
    market->chart = sa::Handle<sa::Polyline>(polyline);
    market->chartHigh = Handle(AddLabel(MakeRect(chart, "High", anchor::kTopLeft, {16.f, -40.f}, {120.f, 40.f}), "0",
                                        type::kSmall, palette::kTextSecondary, true, sa::UiAlign::MiddleRight));
    market->chartLow = Handle(AddLabel(MakeRect(chart, "Low", anchor::kBottomLeft, {16.f, 20.f}, {120.f, 40.f}), "0",
                                       type::kSmall, palette::kTextSecondary, true, sa::UiAlign::MiddleRight));
}

}  // namespace

void BuildMarketPanel(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "MarketPanel", 50);
    // On the canvas, not the panel: the price walks while the screen is closed.
    auto* market = canvas->AddComponent<game::CryptocoinSimulator>();
    market->market.bitcoinPrice = 100;  // a new game's start, between the cheap and the dear missions
    sa::Handle<game::CryptocoinSimulator> marketRef(market);
    // The binding is made here and not in BindMainServices because it needs the component, which
    // exists only from this point on. Users of the service and the buttons below thus act on the
    // same market.
    world.services().Bind<game::ICoinMarket>(market);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    // Rows are placed by hand from the panel's top, so a taller row means moving those under it.
    // The chart, for instance, ends at 228 + 400 = 628 and the Buy heading starts at 644; the Buy
    // buttons end at 708 + 112 = 820 and the Sell buttons start at 836.
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, 226.f}, {1016.f, 1338.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Crypto-coin market",
                        type::kHeading, palette::kText, true));

    // The price, big, and the balance beside it; both turn red or green with the last move.
    sa::GameObject* price = MakeRect(panel, "Price", anchor::kTop, {0.f, -116.f}, {kWidth, 100.f});
    market->bitcoinValueText = Handle(AddLabel(MakeRect(price, "Value", anchor::kLeft, {0.f, 0.f}, {560.f, 96.f}),
                                               "1 BTC = 0", type::kHeading, palette::kText, true,
                                               sa::UiAlign::MiddleLeft));
    sa::GameObject* coins = MakeRect(price, "Coins", anchor::kRight, {0.f, 0.f}, {360.f, 100.f});
    Translated(AddLabel(MakeRect(coins, "Caption", anchor::kTop, {0.f, 0.f}, {360.f, 36.f}), "Your coins",
                        type::kSmall, palette::kTextSecondary, true, sa::UiAlign::MiddleRight));
    AddImage(MakeRect(coins, "Icon", anchor::kBottomLeft, {40.f, 0.f}, {56.f, 56.f}), sa::Color::White(),
             "icon_crypto");
    // Mind the names: bitcoinPriceText takes the coin balance, while the big price label went to
    // bitcoinValueText.
    market->bitcoinPriceText = Handle(AddLabel(MakeRect(coins, "Balance", anchor::kBottomRight, {0.f, 0.f},
                                                        {250.f, 60.f}),
                                               "0", type::kHud, palette::kCrypto, true, sa::UiAlign::MiddleRight));

    BuildChart(panel, market);

    sa::GameObject* buyHead = MakeRect(panel, "BuyHeading", anchor::kTop, {0.f, -644.f}, {kWidth, 56.f});
    Translated(AddLabel(MakeRect(buyHead, "Caption", anchor::kLeft, {0.f, 0.f}, {400.f, 56.f}), "Buy", type::kBody,
                        palette::kTextSecondary, true, sa::UiAlign::MiddleLeft));
    market->coinValuePrice = Handle(AddLabel(MakeRect(buyHead, "Price", anchor::kRight, {0.f, 0.f}, {500.f, 56.f}),
                                             "1 BTC = 0", type::kBody, palette::kMoney, true,
                                             sa::UiAlign::MiddleRight));
    using M = game::CryptocoinSimulator;
    ButtonRow(panel, "BuyButtons", -708.f, true,
              {{"Buy 1", [](M& m) { m.Buy1BTC(); }},
               {"Buy 10", [](M& m) { m.Buy10(); }},
               {"Buy 1000", [](M& m) { m.Buy1000(); }}},
              marketRef);
    ButtonRow(panel, "SellButtons", -836.f, false,
              {{"Sell 1", [](M& m) { m.Sell1BTC(); }}, {"Sell all", [](M& m) { m.SellAllBTC(); }}}, marketRef);

    sa::GameObject* pushHead = MakeRect(panel, "PushHeading", anchor::kTop, {0.f, -964.f}, {kWidth, 48.f});
    AddImage(MakeRect(pushHead, "Icon", anchor::kLeft, {0.f, 0.f}, {48.f, 48.f}), sa::Color::White(),
             "icon_popularity");
    // The 2000 is plain caption text. Only the size of the move is passed to Manipulate, so a
    // changed charge has to be changed in this wording too.
    Translated(AddLabel(MakeRect(pushHead, "Caption", anchor::kLeft, {64.f, 0.f}, {880.f, 48.f}),
                        "Move the price for 2000 popularity", type::kSmall, palette::kPopularity, true,
                        sa::UiAlign::MiddleLeft));
    // One method serves both directions: the sign of the amount, +100 or -100, tells up from down.
    ButtonRow(panel, "PushButtons", -1020.f, false,
              {{"Price up", [](M& m) { m.Manipulate(kPushAmount); }},
               {"Price down", [](M& m) { m.Manipulate(-kPushAmount); }}},
              marketRef);

    sa::Handle<sa::GameObject> panelRef(panel);
    MakePanelClose(panel);
    panel->SetActive(false);
    GuardPanel(panel, "CryptoMarketDialog");

    // MakeBarButton may give null; the market then still opens from the coin counter.
    if (game::PressButton* open = MakeBarButton(world, "MarketButton", "icon_crypto", "Market")) OpenPanelOn(open->onClick, panelRef);
    // The HUD's coin counter opens the market too: the whole counter is the button, on a chip that
    // shows it can be pressed.
    if (sa::GameObject* counter = world.FindPath("HUD/SafeArea/TopBar/Crypto")) {
        // The image has to be a raycast target for the counter to receive presses.
        AddImage(counter, palette::kSpaceBand, "button_secondary", 80.f)->SetRaycastTarget(true);
        auto* button = counter->AddComponent<game::PressButton>();
        button->pressedChildY = -6.f;
        OpenPanelOn(button->onClick, panelRef);
    }
}

namespace {
// The coin counter is looked up while building, so the part that makes it needs an order below
// 200, as kHud (100) is.
const bool kRegistered = MainSceneParts::Add({"MarketPanel", order::kPanels, BuildMarketPanel});
}  // namespace

}  // namespace scenes
