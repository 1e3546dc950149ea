/*
 * Builds the dialog that game::UpgradeDialog drives for a single table: three figure labels, two
 * upgrade rows and a foot with Remove and Close. BuildSingleTableDialog makes the widgets and
 * hands their handles to the dialog component on the canvas. BuildRow borrows the work tables' row
 * template and keeps only its widgets. Removing takes two presses: Remove just swaps the foot for
 * a question, and Yes there calls Disassemble. Hiding the panel puts the foot back and ends a
 * dialog still open.
 */
#include "scenes/main/SingleTableDialog.h"

#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/panels/EventOnDisable.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/framework/UpgradeDialog.h"
#include "game/tables/upgrades/UpgradeEntry.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/UpgradeDialog.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 1016.f, kPanelBottom = 226.f, kPanelHeight = 830.f;
constexpr float kRowWidth = 952.f, kRowHeight = 150.f, kRowGap = 12.f;
// The figures step down by 56 from -120, to -176 and -232, and end at -288. The rows begin 28
// below that, so a fourth figure needs kRowsTop moved too.
constexpr float kFiguresTop = -120.f, kFigureHeight = 56.f;
constexpr float kRowsTop = -316.f;

// A row of the work tables' upgrade dialog, driven by this dialog instead of a table's upgrade: its
// entry logic and the tag by which that dialog clears its own rows are taken off.
game::UpgradeDialog::Row BuildRow(sa::World& world, sa::GameObject* panel, const char* name, const char* title,
                                  float top) {
    game::UpgradeDialog::Row row;
    sa::GameObject* o = sa::Templates::Default().Instantiate(world, game::UpgradeEntry::kTemplate, panel);
    // Without an instance the row goes back with nothing filled in, and the dialog stores it like
    // that.
    if (!o) return row;
    o->SetName(name);
    if (auto* rect = o->GetComponent<sa::RectTransform>()) {
        rect->SetAnchors(anchor::kTop, anchor::kTop);
        rect->SetPivot(anchor::kTop);
        rect->SetAnchoredPosition({0.f, top});
    }
    if (auto* tags = o->GetComponent<game::MultiTag>()) tags->tags.clear();
    if (auto* entry = o->GetComponent<game::UpgradeEntry>()) {
        if (sa::Label* label = entry->nameLabel.get()) {
            label->SetText(title);
            label->gameObject().AddComponent<game::TextTranslater>();
        }
        // The handles are copied out before the entry is destroyed below. Only that component
        // goes; the object and its widgets stay for the dialog to use.
        row.button = entry->priceButton;
        row.priceLabel = entry->priceLabel;
        row.bar = entry->levelBar;
        row.fullAnimation = entry->fullAnimation;
        if (sa::Animator* full = entry->fullAnimation.get()) row.fullBadge = full->gameObject().handle();
        row.newValue = entry->newValue;
        world.Destroy(entry);
    }
    return row;
}

// Relies on a child named "Text", where MakePressButton puts the caption.
void Translated(game::PressButton* button) {
    button->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
}

sa::Label* Figure(sa::GameObject* panel, const char* name, float top) {
    return AddLabel(MakeRect(panel, name, anchor::kTop, {0.f, top}, {kRowWidth, kFigureHeight}), "", type::kBody,
                    palette::kTextSecondary, false, sa::UiAlign::MiddleLeft);
}

}  // namespace

void BuildSingleTableDialog(sa::World& world, const std::map<std::string, std::string>& typeNames) {
    // Goes before the BuildRow calls, which instantiate an upgrade template by its key.
    RegisterUpgradeTemplates();
    sa::GameObject* canvas = MakeCanvas(world, "SingleTableDialog", 60);
    // The component sits on the canvas, not on the panel, so hiding the panel does not switch off
    // the object that carries it.
    auto* dialog = canvas->AddComponent<game::UpgradeDialog>();
    dialog->typeNames = typeNames;
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* panel =
        MakeRect(safe, "Panel", anchor::kBottom, {0.f, kPanelBottom}, {kPanelWidth, kPanelHeight});
    AddPanel(panel);
    AddPopIn(panel);
    dialog->dialog = panel->handle();
    dialog->titleText = sa::Handle<sa::Label>(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}),
                                                      "", type::kHeading, palette::kText, true));
    dialog->iqText = sa::Handle<sa::Label>(Figure(panel, "StaffQI", kFiguresTop));
    dialog->cycleText = sa::Handle<sa::Label>(Figure(panel, "Cycle", kFiguresTop - kFigureHeight));
    dialog->revenueText = sa::Handle<sa::Label>(Figure(panel, "Revenue", kFiguresTop - 2 * kFigureHeight));

    dialog->speedqi = BuildRow(world, panel, "Speed", "Staff speed", kRowsTop);
    // Starts at -316 - 150 - 12 = -478 and ends at -628; the foot's top is at -(830 - 28 - 150) =
    // -652, which leaves 24 free.
    dialog->revenueMultiplier = BuildRow(world, panel, "RevenueMultiplier", "Revenue", kRowsTop - kRowHeight - kRowGap);

    sa::GameObject* foot = MakeRect(panel, "Foot", anchor::kBottom, {0.f, 28.f}, {kRowWidth, 150.f});
    game::PressButton* remove =
        MakePressButton(foot, "Remove", "Remove table", anchor::kLeft, {0.f, 0.f}, {430.f, 132.f}, false);
    Translated(remove);
    remove->gameObject().GetComponent<sa::Image>()->SetColor(palette::kWarning);
    game::PressButton* close = MakePressButton(foot, "Close", "Close", anchor::kRight, {0.f, 0.f}, {260.f, 132.f}, false);
    Translated(close);
    // Close gets no listener here; the dialog component receives the button instead.
    dialog->closeButton = sa::Handle<game::PressButton>(close);

    // Removing costs a little and loses the upgrades: the foot asks first.
    sa::GameObject* confirm = MakeRect(foot, "Confirm", anchor::kCenter, {0.f, 0.f}, {kRowWidth, 150.f});
    AddPanel(confirm);
    AddLabel(MakeRect(confirm, "Question", anchor::kLeft, {24.f, 0.f}, {420.f, 132.f}),
             "Remove this table? It costs 100 and its upgrades are lost.", type::kSmall, palette::kText, false,
             sa::UiAlign::MiddleLeft)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    // Measured from the right edge, Keep takes 8 to 238 and this button 250 to 480. The question
    // ends at 444 from the left, short of this button's left edge at 952 - 480 = 472.
    game::PressButton* yes = MakePressButton(confirm, "Yes", "Remove", anchor::kRight, {-250.f, 0.f}, {230.f, 132.f}, false);
    yes->gameObject().GetComponent<sa::Image>()->SetColor(palette::kWarning);
    Translated(yes);
    game::PressButton* no = MakePressButton(confirm, "No", "Keep", anchor::kRight, {-8.f, 0.f}, {230.f, 132.f}, false);
    Translated(no);
    // The same state as asking(false): buttons shown, question hidden.
    confirm->SetActive(false);
    // The listeners outlive this function, so they hold handles and test each one before use.
    sa::Handle<sa::GameObject> confirmRef(confirm), removeRef(&remove->gameObject()), closeRef(&close->gameObject());
    auto asking = [confirmRef, removeRef, closeRef](bool on) {
        if (sa::GameObject* o = confirmRef.get()) o->SetActive(on);
        if (sa::GameObject* o = removeRef.get()) o->SetActive(!on);
        if (sa::GameObject* o = closeRef.get()) o->SetActive(!on);
    };
    sa::Handle<game::UpgradeDialog> ref(dialog);
    remove->onClick.AddListener([asking] { asking(true); });
    no->onClick.AddListener([asking] { asking(false); });
    // The foot returns to its buttons first, so the question is already gone when Disassemble
    // runs.
    yes->onClick.AddListener([ref, asking] {
        asking(false);
        if (game::UpgradeDialog* d = ref.get()) d->Disassemble();
    });

    // Closed by any way (another panel opening included), the dialog lets go of its table and the
    // camera, and asks nothing until Remove is pressed again.
    panel->AddComponent<game::EventOnDisable>()->eventOnDisable.AddListener([ref, asking] {
        // The question is reset whether or not the dialog is open; Hide is called only while it
        // still counts as open.
        asking(false);
        if (game::UpgradeDialog* d = ref.get(); d && d->IsOpen()) d->Hide();
    });
    GuardPanel(panel, "SingleTableUpgradeDialog");
    panel->SetActive(false);
}

}  // namespace scenes
