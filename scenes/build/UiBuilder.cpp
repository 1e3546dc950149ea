/*
 * Assembles UI objects from the engine's rects, images, labels and buttons, so that every screen
 * shares one look. MakeRect and MakeFill create and place an object, AddLabel and AddImage put
 * content on it, and the button and tile builders combine these. The panel helpers work on a panel
 * the caller has already made: OpenPanelOn and MakePanelClose drive its sa::Animator through
 * triggers, so that component must be there before the first click. Click listeners hold handles
 * to the panel, not raw pointers.
 */
#include "scenes/build/UiBuilder.h"

#include "engine/ui/Animator.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/dialog/DialogEnableHelper.h"
#include "game/presentation/panels/DialogAnimation.h"

namespace scenes {

sa::GameObject* MakeCanvas(sa::World& world, const std::string& name, int sortingOrder) {
    sa::GameObject* o = world.CreateObject(name);
    o->AddComponent<sa::RectTransform>();
    o->AddComponent<sa::Canvas>()->SetSortingOrder(sortingOrder);
    return o;
}

// Pivot and anchor are the same point, so the offset runs from a point of the parent to the same
// point of the rect. With anchor::kTop and an offset of -28, the rect's top edge lies 28 below the
// parent's top edge; with anchor::kBottom, positive offsets move it up from the bottom.
sa::GameObject* MakeRect(sa::GameObject* parent, const std::string& name, sa::Vec2 anchorAt, sa::Vec2 offset,
                         sa::Vec2 size) {
    sa::GameObject* o = parent->world().CreateObject(name, parent);
    auto* rt = o->AddComponent<sa::RectTransform>();
    rt->SetAnchors(anchorAt, anchorAt);
    rt->SetPivot(anchorAt);
    rt->SetAnchoredPosition(offset);
    rt->SetSizeDelta(size);
    return o;
}

sa::GameObject* MakeFill(sa::GameObject* parent, const std::string& name, float margin) {
    sa::GameObject* o = parent->world().CreateObject(name, parent);
    auto* rt = o->AddComponent<sa::RectTransform>();
    rt->Stretch();
    // On a stretched rect the size delta is added to the parent's size, so a margin of 12 gives
    // -24, which is 12 off each side.
    rt->SetSizeDelta({-2.f * margin, -2.f * margin});
    return o;
}

sa::Label* AddLabel(sa::GameObject* o, const std::string& text, float size, const sa::Color& color, bool bold,
                    sa::UiAlign align) {
    auto* l = o->AddComponent<sa::Label>(text);
    l->SetFontSize(size);
    l->SetColor(color);
    l->SetBold(bold);
    l->SetAlignment(align);
    return l;
}

// An empty sprite name leaves a plain coloured image, and a slice of 0 leaves the image type as it
// was; only a positive slice turns on slicing with that border.
sa::Image* AddImage(sa::GameObject* o, const sa::Color& color, const std::string& sprite, float slice) {
    auto* img = o->AddComponent<sa::Image>(color);
    if (!sprite.empty()) img->SetSprite(sprite);
    if (slice > 0.f) {
        img->SetType(sa::Image::Type::Sliced);
        img->SetSliceBorder(slice);
    }
    return img;
}

sa::Image* AddPanel(sa::GameObject* o) {
    sa::Image* img = AddImage(o, sa::Color::White(), "panel", 64.f);
    img->SetRaycastTarget(true);
    return img;
}

// The label sits in a child that must keep the name "Text": MakePanelClose and other builders find
// it by that name and use the result without a null check.
sa::Button* MakeButton(sa::GameObject* parent, const std::string& name, const std::string& text, sa::Vec2 anchorAt,
                       sa::Vec2 offset, sa::Vec2 size, bool primary) {
    sa::GameObject* o = MakeRect(parent, name, anchorAt, offset, size);
    AddImage(o, sa::Color::White(), primary ? "button_primary" : "button_secondary", 80.f)->SetRaycastTarget(true);
    auto* b = o->AddComponent<sa::Button>();
    sa::GameObject* t = MakeFill(o, "Text", 12.f);
    AddLabel(t, text, type::kButton, primary ? palette::kSpaceDeep : palette::kText, true);
    return b;
}

sa::GameObject* MakeBarTile(sa::World& world, const std::string& name, const std::string& icon,
                            const std::string& text) {
    // The bar is looked up by path, so the HUD has to be built first. Without it nothing is
    // created and the caller gets null, which MakeBarButton passes on.
    sa::GameObject* bar = world.FindPath("HUD/SafeArea/BottomBar");
    if (!bar) return nullptr;
    sa::GameObject* o = MakeRect(bar, name, anchor::kCenter, {0.f, 0.f}, {134.f, 132.f});
    AddImage(o, sa::Color::White(), "button_secondary", 80.f)->SetRaycastTarget(true);
    // Measured from the bottom of the 132-high tile, the icon covers 48 to 124 and the label's
    // rect 6 to 50, so the two rects share a strip of just 2.
    AddImage(MakeRect(o, "Icon", anchor::kTop, {0.f, -8.f}, {76.f, 76.f}), sa::Color::White(), icon);
    sa::GameObject* t = MakeRect(o, "Text", anchor::kBottom, {0.f, 6.f}, {134.f, 44.f});
    AddLabel(t, text, type::kSmall - 2.f, palette::kText, true)->gameObject().AddComponent<game::TextTranslater>();
    return o;
}

game::PressButton* MakeBarButton(sa::World& world, const std::string& name, const std::string& icon,
                                 const std::string& text) {
    sa::GameObject* o = MakeBarTile(world, name, icon, text);
    if (!o) return nullptr;
    auto* b = o->AddComponent<game::PressButton>();
    b->pressedChildY = -8.f;
    return b;
}

game::PressButton* MakePressButton(sa::GameObject* parent, const std::string& name, const std::string& text,
                                   sa::Vec2 anchorAt, sa::Vec2 offset, sa::Vec2 size, bool primary) {
    sa::GameObject* o = MakeRect(parent, name, anchorAt, offset, size);
    AddImage(o, sa::Color::White(), primary ? "button_primary" : "button_secondary", 80.f)->SetRaycastTarget(true);
    sa::GameObject* t = MakeFill(o, "Text", 12.f);
    AddLabel(t, text, type::kButton, primary ? palette::kSpaceDeep : palette::kText, true);
    auto* b = o->AddComponent<game::PressButton>();
    b->pressedChildY = -8.f;
    return b;
}

void GuardPanel(sa::GameObject* panel, const std::string& id) {
    panel->AddComponent<game::DialogEnableHelper>()->id = id;
}

// The handle is resolved at each click, so a click after the panel is gone does nothing. The panel
// is activated before its Animator gets the trigger, because panels start out hidden.
void OpenPanelOn(sa::Action<>& onClick, sa::Handle<sa::GameObject> panel) {
    onClick.AddListener([panel] {
        sa::GameObject* p = panel.get();
        if (!p) return;
        p->SetActive(true);
        p->GetComponent<sa::Animator>()->SetTrigger("Open");
    });
}

// The click only fires the "Close" trigger and doesn't deactivate the panel here; hiding it is
// left to what the Animator does with that trigger.
sa::Button* MakePanelClose(sa::GameObject* panel, sa::Vec2 anchorAt, sa::Vec2 offset, sa::Vec2 size) {
    sa::Button* close = MakeButton(panel, "Close", "Close", anchorAt, offset, size, false);
    close->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    sa::Handle<sa::GameObject> panelRef(panel);
    close->onClick.AddListener([panelRef] {
        if (sa::GameObject* p = panelRef.get()) p->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    return close;
}

void AddPopIn(sa::GameObject* panel) {
    panel->AddComponent<game::DialogAnimation>();
}

}  // namespace scenes
