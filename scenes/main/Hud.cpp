#include "engine/ui/Bar.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SafeArea.h"
#include "game/core/CoreKeys.h"
#include "game/core/calendar/DateProvider.h"
#include "game/core/stats/ExperienceBar.h"
#include "game/core/stats/IntProvider.h"
#include "game/core/stats/MoneyText.h"
#include "game/core/stats/StringProvider.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainScene.h"

namespace scenes {

namespace {

// An icon with its value beside it, left-aligned, in the top bar.
sa::GameObject* MakeBalance(sa::GameObject* bar, const std::string& name, const std::string& icon, sa::Vec2 at,
                            float width, const sa::Color& color) {
    sa::GameObject* group = MakeRect(bar, name, anchor::kTopLeft, at, {width, 88.f});
    AddImage(MakeRect(group, "Icon", anchor::kLeft, {0.f, 0.f}, {84.f, 84.f}), sa::Color::White(), icon);
    AddLabel(MakeRect(group, "Value", anchor::kLeft, {100.f, 0.f}, {width - 100.f, 80.f}), "0", type::kHud, color,
             true, sa::UiAlign::MiddleLeft);
    return group;
}

}  // namespace

void BuildHud(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "HUD", 10);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* bar = MakeRect(safe, "TopBar", anchor::kTop, {0.f, -32.f}, {1016.f, 300.f});
    AddPanel(bar);

    sa::GameObject* money = MakeBalance(bar, "Money", "icon_money", {36.f, -28.f}, 520.f, palette::kMoney);
    money->Find("Value")->AddComponent<game::MoneyText>();

    sa::GameObject* crypto = MakeBalance(bar, "Crypto", "icon_crypto", {600.f, -28.f}, 380.f, palette::kCrypto);
    auto* cryptoValue = crypto->Find("Value")->AddComponent<game::IntProvider>();
    cryptoValue->key = game::CoreKeys::kCryptocurrency;
    cryptoValue->comma = true;

    // Level: the star with the level number on it, the experience bar and its "xp/target" line.
    sa::GameObject* level = MakeRect(bar, "Level", anchor::kTopLeft, {36.f, -124.f}, {560.f, 88.f});
    sa::GameObject* star = MakeRect(level, "XPIcon", anchor::kLeft, {0.f, 0.f}, {88.f, 88.f});
    AddImage(star, sa::Color::White(), "hud_level_star");
    // The number sits in the star's body (a little below its box's centre); three digits shrink.
    auto* levelValue = AddLabel(MakeRect(star, "Level", anchor::kCenter, {0.f, -3.f}, {46.f, 36.f}), "1",
                                type::kSmall, palette::kSpaceDeep, true)
                           ->gameObject()
                           .AddComponent<game::IntProvider>();
    levelValue->key = game::CoreKeys::kLevel;
    sa::GameObject* xpBar = MakeRect(level, "XPBar", anchor::kLeft, {104.f, 0.f}, {440.f, 44.f});
    auto* barGraphic = xpBar->AddComponent<sa::Bar>();
    barGraphic->SetFillColor(palette::kXp);
    barGraphic->SetColor(palette::kSpaceDeep);
    xpBar->AddComponent<game::ExperienceBar>();
    auto* xpText = AddLabel(MakeFill(xpBar, "XPText"), "0/2", type::kSmall, palette::kText, true)
                       ->gameObject()
                       .AddComponent<game::StringProvider>();
    xpText->key = game::CoreKeys::kFormattedXP;
    xpText->isObscured = true;  // the line is stored as a string, which lives in the protected store

    sa::GameObject* pop = MakeBalance(bar, "Popularity", "icon_popularity", {600.f, -124.f}, 380.f,
                                      palette::kPopularity);
    auto* popValue = pop->Find("Value")->AddComponent<game::IntProvider>();
    popValue->key = game::CoreKeys::kPopularity;
    popValue->comma = true;

    sa::GameObject* date = MakeRect(bar, "Date", anchor::kBottom, {0.f, 18.f}, {600.f, 56.f});
    AddLabel(date, "3/1/1965", type::kBody, palette::kTextSecondary, true);
    date->AddComponent<game::DateProvider>();

    // The main actions sit at the bottom, within thumb reach; each screen's part adds its button here.
    sa::GameObject* actions = MakeRect(safe, "BottomBar", anchor::kBottom, {0.f, 32.f}, {1016.f, 170.f});
    AddPanel(actions);
    auto* row = actions->AddComponent<sa::HorizontalLayout>();
    row->spacing = 6.f;
    row->padding = {20.f, 20.f, 19.f, 19.f};
    row->childAlignment = sa::UiAlign::MiddleCenter;
}

}  // namespace scenes
