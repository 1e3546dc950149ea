/*
 * Builds the characters on sale from one table: the hidden look of each, and the shop row in which
 * they are bought or chosen. BuildCharacterAssets makes an inactive object per id with its frames,
 * and BuildCharacterShop makes an entry under the same id, so the id ties look, entry and
 * ownership together. Each entry gets a click listener for the mascot note and a
 * CharacterBuyButton holding the price, the conditions and handles to its labels. The entries
 * share a single "New character!" notice, built before them because each needs its handle.
 */
#include "scenes/main/CharacterShop.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/translation/TextTranslater.h"
#include "game/core/store/Player.h"
#include "game/presentation/settings/CharacterBuyButton.h"
#include "game/presentation/settings/CharacterProvider.h"
#include "game/presentation/settings/CharacterEntity.h"
#include "game/presentation/visibility/DisableAfter.h"
#include "scenes/build/UiBuilder.h"

namespace scenes {

namespace {

// One character. The popularity figure is handed on as a reward for buying, while the level and
// allMissions are conditions.
struct OnSale {
    const char* id;
    const char* sprite;  // frames "<sprite>_a" and "<sprite>_b"
    int price;
    int level;
    int popularity;
    bool allMissions;
    bool questionMark;
};
// A price of 0 marks a character owned from the start, here only the default one. The ids name
// both the look objects and the shop entries, so they must be unique.
constexpr OnSale kCharacters[] = {
    {"CharacterDefault", "char_default", 0, 1, 0, false, false},
    {"CharacterRobot", "char_robot", 25000, 3, 500, false, false},
    {"CharacterDog", "char_dog", 150000, 8, 2500, false, true},
    {"CharacterAlien", "char_alien", 1000000, 1, 10000, true, true},
};
// With the gap of 24 the entries stand 242 apart, so four of them take 4 * 242 - 24 = 944 units of
// width.
constexpr float kEntryWidth = 218.f, kEntryHeight = 360.f;

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

}  // namespace

sa::GameObject* BuildCharacterAssets(sa::World& world) {
    // Never shown itself: the mascot copies the chosen one's look.
    sa::GameObject* root = world.CreateObject("CharacterAssets");
    root->SetActive(false);
    for (const OnSale& c : kCharacters) {
        auto* look = world.CreateObject(c.id, root)->AddComponent<game::CharacterEntity>();
        // At 3 frames a second the four frames last about 1.33 seconds: "_a" holds for one second
        // and "_b" shows for a third of a second.
        look->frames = {std::string(c.sprite) + "_a", std::string(c.sprite) + "_a",
                        std::string(c.sprite) + "_a",
                        std::string(c.sprite) + "_b"};  // a blink every few frames
        look->framesPerSecond = 3.f;
    }
    return root;
}

void BuildCharacterShop(sa::GameObject* parent, sa::GameObject* overlay, game::CharacterProvider* mascot,
                        sa::GameObject* mascotNote) {
    // The notice after a purchase: the new face, and the way back to the panel.
    sa::GameObject* notice = MakeFill(overlay, "CharacterBought");
    // The dimmed fill takes touches, so the shop behind it cannot be pressed until OK hides the
    // notice.
    AddImage(notice, sa::Color::Hex(0x0B1026, 0.7f))->SetRaycastTarget(true);
    sa::GameObject* box = MakeRect(notice, "Box", anchor::kCenter, {0.f, 0.f}, {720.f, 700.f});
    AddPopIn(box);
    AddPanel(box);
    Translated(AddLabel(MakeRect(box, "Title", anchor::kTop, {0.f, -40.f}, {660.f, 80.f}), "New character!",
                        type::kHeading, palette::kText, true));
    // Left without a sprite here; each entry's buy button gets a handle to this same image.
    sa::Image* picture =
        AddImage(MakeRect(box, "Picture", anchor::kCenter, {0.f, 20.f}, {320.f, 320.f}), sa::Color::White());
    sa::Button* ok = MakeButton(box, "OK", "OK", anchor::kBottom, {0.f, 40.f}, {300.f, 132.f});
    Translated(ok->gameObject().Find("Text")->GetComponent<sa::Label>());
    sa::Handle<sa::GameObject> noticeRef(notice);
    ok->onClick.AddListener([noticeRef] {
        if (sa::GameObject* n = noticeRef.get()) n->SetActive(false);
    });
    notice->SetActive(false);

    float x = 0.f;
    for (const OnSale& c : kCharacters) {
        sa::GameObject* entry =
            MakeRect(parent, c.id, anchor::kTopLeft, {x, 0.f}, {kEntryWidth, kEntryHeight});
        x += kEntryWidth + 24.f;
        AddImage(entry, sa::Color::Hex(0x1B2A5C, 0.8f), "panel", 64.f)->SetRaycastTarget(true);
        auto* press = entry->AddComponent<sa::Button>();
        // Runs before the entry's own click (added when it first starts): an owned character is
        // about to be chosen.
        press->onClick.AddListener([id = std::string(c.id), shown = sa::Handle<game::CharacterProvider>(mascot),
                                    note = mascotNote->handle()] {
            // The mascot keeps showing its old character while the panel is open, so the test
            // compares with oldCharVal. With the robot on show, a tap on the owned dog brings the
            // note up and a tap on the robot takes it away. A character not yet owned leaves the
            // note as it is.
            const game::CharacterProvider* m = shown.get();
            sa::GameObject* n = note.get();
            if (!m || !n || !game::Player::IsUnlocked(id)) return;
            if (m->oldCharVal == id) {
                n->SetActive(false);  // back to the one on show: nothing will change
            } else if (n->activeSelf()) {
                if (auto* hide = n->GetComponent<game::DisableAfter>()) hide->DisableNow();
            } else {
                n->SetActive(true);
            }
        });
        sa::Image* icon = AddImage(MakeRect(entry, "Icon", anchor::kTop, {0.f, -16.f}, {170.f, 170.f}),
                                   sa::Color::White(), std::string(c.sprite) + "_a");
        // Captures the current entry by reference and is used only within this pass of the loop.
        auto label = [&](const char* name, float y, const sa::Color& color, float size) {
            return AddLabel(MakeRect(entry, name, anchor::kTop, {0.f, y}, {kEntryWidth - 16.f, 44.f}), "",
                            size, color, true);
        };
        sa::GameObject* priceRow =
            MakeRect(entry, "PriceRow", anchor::kTop, {0.f, -196.f}, {kEntryWidth, 48.f});
        AddImage(MakeRect(priceRow, "Icon", anchor::kLeft, {14.f, 0.f}, {40.f, 40.f}), sa::Color::White(),
                 "icon_money");
        sa::Label* price = AddLabel(MakeRect(priceRow, "Price", anchor::kLeft, {60.f, 0.f}, {150.f, 44.f}),
                                    "", type::kSmall, palette::kMoney, true, sa::UiAlign::MiddleLeft);
        sa::Label* popularity = label("Popularity", -248.f, palette::kPopularity, type::kSmall);
        sa::Label* level = label("Level", -292.f, palette::kWarning, type::kSmall);
        // Room for two lines: "All missions" is long in other languages.
        level->gameObject().GetComponent<sa::RectTransform>()->SetSizeDelta({kEntryWidth - 16.f, 64.f});
        // Stands almost where the level label does, -296 against -292, so the two are meant to
        // take turns and not to show at once.
        sa::Label* selected = label("Selected", -296.f, palette::kXp, type::kSmall);
        selected->SetText("Chosen");
        Translated(selected);

        auto* buy = entry->AddComponent<game::CharacterBuyButton>();
        buy->id = c.id;
        buy->price = c.price;
        buy->level = c.level;
        buy->popularityReward = c.popularity;
        // True for the default character, whose price is 0; the robot at 25000 starts locked.
        buy->unlocked = c.price == 0;
        buy->needCompleteAllMissions = c.allMissions;
        buy->useQuestionMark = c.questionMark;
        buy->questioMarkIcon = "char_question";
        buy->alienIcon = sa::Handle<sa::Image>(icon);
        buy->priceText = sa::Handle<sa::Label>(price);
        buy->levelText = sa::Handle<sa::Label>(level);
        buy->selectedText = sa::Handle<sa::Label>(selected);
        buy->popularityText = sa::Handle<sa::Label>(popularity);
        // Every entry points to the same notice and picture, so only one purchase can be announced
        // at a time.
        buy->boughtDialog = notice->handle();
        buy->boughtDialogImage = sa::Handle<sa::Image>(picture);
    }
}

}  // namespace scenes
