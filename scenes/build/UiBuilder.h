#pragma once
#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Color.h"

namespace game {
class PressButton;
}

namespace scenes {

// The palette of the art direction, in one place for every screen.
namespace palette {
inline constexpr sa::Color kSpaceDeep = sa::Color::Hex(0x0B1026);
inline constexpr sa::Color kSpaceBand = sa::Color::Hex(0x1B2A5C);
inline constexpr sa::Color kPanel = sa::Color::Hex(0x18214A, 0.94f);
inline constexpr sa::Color kPanelBorder = sa::Color::Hex(0x2E3D7A);
inline constexpr sa::Color kPrimary = sa::Color::Hex(0x3CD6FF);
inline constexpr sa::Color kSecondary = sa::Color::Hex(0x2E3D7A);
inline constexpr sa::Color kMoney = sa::Color::Hex(0xFFC93C);
inline constexpr sa::Color kXp = sa::Color::Hex(0x5BE37D);
inline constexpr sa::Color kPopularity = sa::Color::Hex(0xFF6FAE);
inline constexpr sa::Color kCrypto = sa::Color::Hex(0xFF9F1C);
inline constexpr sa::Color kEnergy = sa::Color::Hex(0x7CF0FF);
inline constexpr sa::Color kWarning = sa::Color::Hex(0xFF4D5E);
inline constexpr sa::Color kText = sa::Color::Hex(0xFFFFFF);
inline constexpr sa::Color kTextSecondary = sa::Color::Hex(0xB8C0E6);
}  // namespace palette

// Type sizes of the art direction.
namespace type {
inline constexpr float kHud = 48.f;
inline constexpr float kHeading = 56.f;
inline constexpr float kButton = 40.f;
inline constexpr float kBody = 36.f;
inline constexpr float kSmall = 28.f;
}  // namespace type

// The smallest finger-sized target, in reference pixels; a smaller control gets a hit area this big.
inline constexpr float kTouchTarget = 132.f;

// Anchor points of a parent rect (0..1).
namespace anchor {
inline constexpr sa::Vec2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f};
inline constexpr sa::Vec2 kLeft{0.f, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1.f, 0.5f};
inline constexpr sa::Vec2 kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
}  // namespace anchor

// A screen-space canvas on a new root object.
sa::GameObject* MakeCanvas(sa::World& world, const std::string& name, int sortingOrder);
// A rect object under parent, anchored at a point of the parent, offset and sized in reference pixels.
sa::GameObject* MakeRect(sa::GameObject* parent, const std::string& name, sa::Vec2 anchorAt, sa::Vec2 offset,
                         sa::Vec2 size);
// A rect that fills its parent, inset by margin on every side.
sa::GameObject* MakeFill(sa::GameObject* parent, const std::string& name, float margin = 0.f);
sa::Label* AddLabel(sa::GameObject* o, const std::string& text, float size, const sa::Color& color,
                    bool bold = false, sa::UiAlign align = sa::UiAlign::MiddleCenter);
sa::Image* AddImage(sa::GameObject* o, const sa::Color& color, const std::string& sprite = {}, float slice = 0.f);
// A panel: the panel sprite sliced, raycast target so it blocks the world beneath.
sa::Image* AddPanel(sa::GameObject* o);
// A button with its label child "Text"; primary buttons are cyan with dark text.
sa::Button* MakeButton(sa::GameObject* parent, const std::string& name, const std::string& text, sa::Vec2 anchorAt,
                       sa::Vec2 offset, sa::Vec2 size, bool primary = true);

// Marks a panel of the game's screens: opening it closes the other open panels, so one shows at a time.
void GuardPanel(sa::GameObject* panel, const std::string& id);
// The pop-in of a panel that opens without an animator clip.
void AddPopIn(sa::GameObject* panel);
// Opens the panel (shown, popping in through its Animator) on every click of `onClick`.
void OpenPanelOn(sa::Action<>& onClick, sa::Handle<sa::GameObject> panel);
// The panel's Close button: translated, it closes the panel through the panel's Animator.
sa::Button* MakePanelClose(sa::GameObject* panel, sa::Vec2 anchorAt = anchor::kBottom, sa::Vec2 offset = {0.f, 28.f},
                           sa::Vec2 size = {360.f, 132.f});

// A tile of the HUD's bottom bar: icon above a short label, sized so seven fit the bar; the caller adds
// the button component it needs. The label's text goes through translation. Null without a HUD.
sa::GameObject* MakeBarTile(sa::World& world, const std::string& name, const std::string& icon,
                            const std::string& text);
// A bar tile with the game's press button, so a tutorial lock holds it.
game::PressButton* MakeBarButton(sa::World& world, const std::string& name, const std::string& icon,
                                 const std::string& text);
// A button like MakeButton, but the game's press button.
game::PressButton* MakePressButton(sa::GameObject* parent, const std::string& name, const std::string& text,
                                   sa::Vec2 anchorAt, sa::Vec2 offset, sa::Vec2 size, bool primary = true);

}  // namespace scenes
