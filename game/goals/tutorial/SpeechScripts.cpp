/*
 * Runs the tutorial conversations by building lists of dialog pages and tying step methods to
 * them. A step locks the other buttons, points at one target and hooks its click; the click
 * releases the locks and moves the dialog on, and the next page's action begins the next step.
 * Flags in the store remember finished conversations between sessions. The hooked listeners are
 * not removed here, so member flags make later clicks on the same buttons do nothing. Callbacks
 * hold a handle to the component and give up when it is gone.
 */
#include "game/goals/tutorial/SpeechScripts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/agency/news/News.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/core/translation/AgencyNameRule.h"
#include "game/goals/tutorial/TutorialManager.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/presentation/dialog/DialogEnableHelper.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {

namespace {

constexpr float kSkipAhead = 0.5f;
constexpr float kAnnounceDelay = 2.f;

// Welcome.
constexpr const char* kW1 = "I will teach you some of the basic functions";
constexpr const char* kW2 = "Here you can place a new desk, where the employee will look for new stars.";
constexpr const char* kW3 =
    "Initially as the agency's budget is low, I recommend that you invest in a table to search for "
    "asteroids.";
constexpr const char* kW4 =
    "You can also make improvements to the table. Your employees would like more usability and ease, "
    "wouldn't they?";
constexpr const char* kW5 = "This improvement will increase the computer's search speed";
constexpr const char* kW6 = "For example. This upgrade that you did, it makes the employee more agile.";
constexpr const char* kW7 = "Thanks. Any questions i am available chief.";
// Department.
constexpr const char* kD1 = "Hello, I'm Tobiel from the public institution Vexbrook Solutions.";
constexpr const char* kD2 =
    "Last year you contacted me, and asked me for a CNPJ code to found a space agency.";
constexpr const char* kD3 = "This is your CNPJ: 1.490.323.054/020343-2";
constexpr const char* kD4 = "Now you can choose the name of your Space Agency. At least 4 letters.";
constexpr const char* kD5 = "You can now open a department.";
constexpr const char* kD6 =
    "As it is only the beginning, your Agency is only able to open a department for the time being, "
    "according to your initial budget.";
constexpr const char* kD7 =
    "Congratulations this is your new Star Exploration department. It is where new stars will be discovered.";
constexpr const char* kD8 = "You can manage your department by tapping it on the map.";
// Selling.
constexpr const char* kS1 = "Apparently one of your employees discovered an asteroid.";
constexpr const char* kS2 =
    "You need to use this function to publish and sell your discovery to the government.";
constexpr const char* kS3 = "In \"sell all\" you sell all of your asteroid discoveries.";
// Rocket.
constexpr const char* kR1 = "Your agency bought and manufactured a new rocket.";
constexpr const char* kR2 = "You will need to purchase a launch zone in order to launch it.";
// Goal parts.
constexpr const char* kSat1 = "With this piece you can launch satellites into Earth's orbit.";
constexpr const char* kSat2 =
    "You can upgrade your satellites in the agency's service menu and improve your earnings. But for that "
    "you need to buy the service.";
constexpr const char* kQuest1 =
    "With this piece you can launch rockets to complete missions requested by the government.";
constexpr const char* kExp1 =
    "With this piece you can launch mining robots to the planet of the selected class.";
constexpr const char* kExp2 = "You need to have discovered a planet using the Planet Explorer Computer.";
// Others.
constexpr const char* kOre =
    "Hello, you don't have enough money or ores for that. You need to launch a rocket at an uncovered "
    "planet.";
constexpr const char* kRocketOk = "Congratulations, your rocket has successfully reached its target.";
constexpr const char* kPres1 = "Good morning, i am the president of the republic.";
constexpr const char* kPresNegative = "I grant the request for negative funds to your agency.";
constexpr const char* kPresAgreement = "Congratulations on your new agreement with the federal government.";
constexpr const char* kPresRevenue =
    "With this new agreement, your agency is worthy of a greater appreciation in the discoveries.";
constexpr const char* kPresMinigame =
    "With this new agreement, your private asteroid computer will have a greater appreciation in the "
    "discoveries.";

constexpr const char* kNamePlaceholder = "Agency name";
constexpr const char* kNameTooShort = "Minimum <color=cyan>4</color> characters";
// Translated with {0} still in place; SubmitAgencyName fills in the name afterwards.
constexpr const char* kAgencyFounded = "New space agency called {0} is founded";

// The way out of pages that touch cannot pass: click handlers call it once the player has done
// what the page asks.
void SkipAhead() {
    if (Dialog* box = Dialog::GetDialog()) box->SkipToNext(kSkipAhead);
}

// When several objects carry the tag the first one found is taken. Null when there is none, which
// On and Child accept, so callers check once at the end of the chain.
sa::GameObject* FirstTagged(std::string_view tag) {
    const auto found = MultiTag::FindObjectsContainingTag(tag);
    return found.empty() ? nullptr : found.front();
}

// Goes through the tags of the whole world, hidden objects included, and passes over objects
// already destroyed.
sa::GameObject* TaggedEvenHidden(std::string_view tag) {
    sa::World* world = sa::World::Current();
    if (!world) return nullptr;
    for (MultiTag* t : world->FindObjectsOfType<MultiTag>(true)) {
        if (!t->gameObject().destroyed() && t->ContainsTag(tag)) return &t->gameObject();
    }
    return nullptr;
}

sa::GameObject* SceneObject(std::string_view name) {
    sa::World* world = sa::World::Current();
    return world ? world->FindObject(name) : nullptr;
}

// With one child, index 1 gives null, as does a null parent, so a missing parent and a missing
// child end in the same check.
sa::GameObject* Child(sa::GameObject* o, std::size_t i) {
    return o && o->childCount() > i ? o->child(i) : nullptr;
}

template <typename T>
T* On(sa::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

// Without a tutorial manager the pointer helpers below do nothing, and the steps go on without a
// pointer.
TutorialManager* Pointer() {
    return TutorialManager::GetTutorialManager();
}

void PointAtWorld(sa::GameObject* o) {
    if (TutorialManager* p = Pointer()) p->FocusOnWorld(o);
}

void PointAtScreen(sa::GameObject* o) {
    if (TutorialManager* p = Pointer()) p->FocusOnScreen(o);
}

void HidePointer() {
    if (TutorialManager* p = Pointer()) p->Hide();
}

// An empty exception list locks every press button.
void LockAllPress() {
    PressButton::DisableAllExcept({});
}

void LockAllWorld() {
    WorldButton::DisableAllExcept({});
}

// A step's target may be either kind of screen button: the others of its kind are locked, press
// buttons all of them, and its click is hooked. False when it is neither.
bool LockAllButAndHook(sa::GameObject* o, std::function<void()> onClick) {
    // Tried first, so an object carrying both kinds of button is treated as a press button.
    if (PressButton* press = On<PressButton>(o)) {
        PressButton::DisableAllExcept({press});
        press->onClick.AddListener(std::move(onClick));
        return true;
    }
    if (sa::Button* plain = On<sa::Button>(o)) {
        // The target has no PressButton of its own, so it needs no exception here.
        PressButton::DisableAllExcept({});
        plain->onClick.AddListener(std::move(onClick));
        return true;
    }
    return false;
}

// A missing step target must not stall a page the player cannot touch past.
void Missing(const char* what) {
    sa::Log::Warning(std::string("Tutorial: nothing to point at for ") + what + "; moving on");
    SkipAhead();
}

}  // namespace

SpeechScripts* SpeechScripts::GetSpeechScripts() {
    return FindManager(reference_);
}

// Waits for the begin screen to be gone, then starts the department tutorial once;
// `startedOnPlay_` is set before the call so that later frames return at once.
void SpeechScripts::Update(float) {
    if (!departmentTutorialOnPlay || startedOnPlay_ || !DisableBeginScreen::DISABLED_BEGIN_SCREEN) return;
    startedOnPlay_ = true;
    DepartmentTutorial();
}

// Pages made with `touch` false are the ones with a step attached: the player leaves them by using
// the step's target, not by tapping the box.
DialogGuide SpeechScripts::Page(const char* text, bool touch) const {
    DialogGuide page;
    page.actor = kTobielName;
    page.text = text;
    page.sprite = Tobiel;
    page.mouthPosition = defaultMouthValue;
    page.canSkipWithTouch = touch;
    return page;
}

// Starts from Page, so the mouth position and touch rule stay the same and only the speaker's name
// and picture differ.
DialogGuide SpeechScripts::PresidentPage(const char* text) const {
    DialogGuide page = Page(text);
    page.actor = kPresidentName;
    page.sprite = President;
    return page;
}

// Without a dialog box in the scene the pages are dropped.
void SpeechScripts::Show(std::vector<DialogGuide> pages) {
    if (Dialog* box = Dialog::GetDialog()) box->Show(defaultMouthValue, std::move(pages));
}

void SpeechScripts::ShowResumed(std::vector<DialogGuide> pages) {
    // The box starts a conversation without its first page's action; one resumed mid-way needs it.
    const DialogGuide::PageAction first = pages.empty() ? nullptr : pages.front().actionOnStart;
    // `first` was copied above because this move gives the pages away.
    Show(std::move(pages));
    // Runs after Show because a step whose target is missing calls SkipAhead, and that has to move
    // this conversation, not the one before it.
    if (first) first();
}

// The pages travel inside the timer's action and are moved out when it fires. That is sound only
// because Timer runs its action a single time.
void SpeechScripts::ShowLater(std::vector<DialogGuide> pages) {
    auto self = Self();
    Timer(
        [self, pages = std::move(pages)]() mutable {
            if (SpeechScripts* s = self.get()) s->Show(std::move(pages));
        },
        kAnnounceDelay);
}

// The key is stored as soon as the pages are handed over, not when they have been read, so a
// conversation cut short by a quit does not come back.
void SpeechScripts::ShowOnce(const char* key, std::vector<const char*> texts) {
    if (Player::IsUnlocked(key)) return;
    std::vector<DialogGuide> pages;
    for (const char* t : texts) pages.push_back(Page(t));
    Show(std::move(pages));
    Player::UnlockItem(key);
}

// The interval is stopped before the action is called, which makes this a one-shot delay even if
// the action starts another timer.
void SpeechScripts::Timer(std::function<void()> action, float time) {
    Interval::Start(
        [action = std::move(action)](Interval& timer) {
            timer.StopTickAndDestroy();
            action();
        },
        time);
}

void SpeechScripts::DisableAllButtons() {
    WorldButton::DisableAllExcept({});
    PressButton::DisableAllExcept({});
}

// Releases more than DisableAllButtons locks: the kit buttons as well, which the department steps
// lock by separate calls.
void SpeechScripts::EnableAllButtons() {
    PressButton::EnableAllKitButtons();
    PressButton::EnableAll();
    PressButton::EnableAllKitButtonsUsingManualCache(true);
    WorldButton::EnableAll();
}

bool SpeechScripts::WelcomeDone() const {
    return Player::IsUnlocked(kDidWelcome);
}

bool SpeechScripts::SellDone() const {
    return Player::IsUnlocked(kDidSell);
}

// ---- Welcome ----

void SpeechScripts::WelcomerTimed() {
    auto self = Self();
    Timer(
        [self] {
            if (SpeechScripts* s = self.get()) s->Welcome();
        },
        2.f);
}

void SpeechScripts::Welcome() {
    if (Player::IsUnlocked(kDidWelcome)) return;
    HidePointer();
    // Keeps the player from wandering off during the first page; StepW1 releases everything before
    // setting its own lock.
    DisableAllButtons();
    auto self = Self();
    // Wraps a step method as a page action that does nothing once the component is gone.
    auto step = [self](void (SpeechScripts::*f)()) {
        return [self, f] {
            if (SpeechScripts* s = self.get()) (s->*f)();
        };
    };
    std::vector<DialogGuide> pages{Page(kW1),        Page(kW2, false), Page(kW3, false), Page(kW4, false),
                                   Page(kW5, false), Page(kW6),        Page(kW7)};
    pages[1].actionOnStart = step(&SpeechScripts::StepW1);
    pages[2].actionOnStart = step(&SpeechScripts::StepW2);
    pages[3].actionOnStart = step(&SpeechScripts::StepW3);
    pages[4].actionOnStart = step(&SpeechScripts::StepW4);
    // Stored when the upgrade page is left, so quitting during the two closing pages does not
    // replay the welcome.
    pages[4].actionOnSkip = [] { Player::UnlockItem(kDidWelcome); };
    // The locks taken for the conversation end with its last page.
    pages[6].actionOnFinish = [] { EnableAllButtons(); };
    // Resumed after a quit with the first table already standing: on to its upgrades.
    if (Player::HasKey(std::string(kFirstTable) + "_data")) {
        // Drops kW1 to kW3, so kW4 is now in front. The actions were attached before this, by
        // position in the full list, and move with their pages: the front page still has StepW3,
        // which ShowResumed runs.
        pages.erase(pages.begin(), pages.begin() + 3);
        return ShowResumed(std::move(pages));
    }
    Show(std::move(pages));
}

// The first table's child 0 is the slot that opens the purchase; its child 1 is the upgrade button
// used by StepW3.
void SpeechScripts::StepW1() {
    DialogEnableHelper::DisableAllDialogs();
    // Welcome locked everything, and locking all but one button does not release that one, so all
    // are enabled before the others are locked again.
    EnableAllButtons();
    sa::GameObject* plus = Child(SceneObject(kFirstTable), 0);
    WorldButton* button = On<WorldButton>(plus);
    // Checked before the new locks are set, so a missing slot leaves the buttons usable.
    if (!button) return Missing("the first table's slot");
    PointAtWorld(plus);
    WorldButton::DisableAllExcept({button});
    LockAllPress();
    auto self = Self();
    button->onClick.AddListener([self] {
        SpeechScripts* s = self.get();
        // The listener stays on the slot after the welcome, so later taps have to be turned away
        // here.
        if (!s || s->WelcomeDone() || s->openedPlus) return;
        s->openedPlus = true;
        // Released before SkipAhead: the next page's step sets locks of its own, and a release
        // coming after them would undo them.
        WorldButton::EnableAll();
        PressButton::EnableAll();
        SkipAhead();
        Player::UnlockItem(kFirstTable);
    });
}

// Takes two clicks on one page: the buy button, then the confirmation. Only the second moves the
// dialog on, so the upgrade page cannot begin while the confirmation is still waiting.
void SpeechScripts::StepW2() {
    sa::GameObject* buy = FirstTagged("AsteroidTableBuy");
    auto self = Self();
    auto bought = [self] {
        SpeechScripts* s = self.get();
        if (!s || s->WelcomeDone() || s->alreadyBoughtTable) return;
        s->alreadyBoughtTable = true;
        // The step locked every press button but the buy button, so the confirmation has to be
        // released before it can be singled out.
        PressButton::EnableAll();
        // Looked up at the click, not when the step starts, since it belongs to the purchase just
        // made.
        sa::GameObject* ok = FirstTagged("NewTableBoughtOk");
        const bool hooked = LockAllButAndHook(ok, [self] {
            SpeechScripts* again = self.get();
            if (!again || again->WelcomeDone()) return;
            PressButton::EnableAll();
            SkipAhead();
            Player::UnlockItem(kFirstTable);
        });
        if (!hooked) return Missing("NewTableBoughtOk");
        PointAtScreen(ok);
    };
    if (!LockAllButAndHook(buy, bought)) return Missing("AsteroidTableBuy");
    PointAtScreen(buy);
}

// The pointer marks the whole table, while the lock and the click belong to its upgrade child.
void SpeechScripts::StepW3() {
    sa::GameObject* table = SceneObject(kFirstTable);
    WorldButton* upgrade = On<WorldButton>(Child(table, 1));
    if (!upgrade) return Missing("the first table's upgrade");
    PointAtWorld(table);
    WorldButton::EnableAll();  // a resumed welcome locked the floor when it began
    WorldButton::DisableAllExcept({upgrade});
    LockAllPress();
    auto self = Self();
    upgrade->onClick.AddListener([self] {
        SpeechScripts* s = self.get();
        if (!s || s->WelcomeDone() || s->alreadyOpenedUpgrade) return;
        s->alreadyOpenedUpgrade = true;
        // A stored flag besides the member one: the member is lost on a quit, and a welcome
        // resumed at this page would otherwise pay the gift again.
        if (!Player::IsUnlocked(kGotWelcomeGift)) {
            Player::UnlockItem(kGotWelcomeGift);
            Player::AddMoney(kWelcomeGift);
            // Only the place of the effect depends on the pointer; without one it is shown at the
            // zero position.
            const TutorialManager* p = Pointer();
            // The effect only shows: the gift went to the balance above.
            Player::AddtMoney(kWelcomeGift, p ? p->PointerPosition() : sa::Vec3{}, false, true);
        }
        WorldButton::EnableAll();
        PressButton::EnableAll();
        SkipAhead();
    });
}

// The button is the third child (index 2) of the tagged object; with fewer children Child gives
// null and the step is passed over.
void SpeechScripts::StepW4() {
    sa::GameObject* speed = Child(FirstTagged("upgrade_Speed"), 2);
    auto self = Self();
    const bool hooked = LockAllButAndHook(speed, [self] {
        SpeechScripts* s = self.get();
        // `canBuySpeed` works the other way round from the other flags: it has to be true for the
        // click to count, and the first click clears it.
        if (!s || s->WelcomeDone() || !s->canBuySpeed) return;
        s->canBuySpeed = false;
        PressButton::EnableAll();
        SkipAhead();
        // The next page has no target, so the pointer would be left on a finished step.
        HidePointer();
    });
    if (!hooked) return Missing("upgrade_Speed");
    PointAtScreen(speed);
}

// ---- Department ----

void SpeechScripts::DepartmentTutorial() {
    // A game quit after the purchase but before the welcome inside resumes at the pages that lead in.
    const bool bought = Player::IsUnlocked(kDidDepartment) || Player::IsUnlocked(kStarExploration);
    // With neither flag set the tutorial runs. With kStarExploration unlocked and the welcome not
    // done it runs again, from its closing pages. Every other bought state returns: the welcome is
    // done, or only kDidDepartment is set.
    if (bought && (WelcomeDone() || !Player::IsUnlocked(kStarExploration))) return;
    // Locked now and not when the box appears, so nothing can be pressed during the delay below.
    LockAllWorld();
    LockAllPress();
    // Kit buttons are locked by calls of their own; LockAllPress does not stand in for this.
    PressButton::DisableAllKitButtonsExcept({});
    auto self = Self();
    auto step = [self](void (SpeechScripts::*f)()) {
        return [self, f] {
            if (SpeechScripts* s = self.get()) (s->*f)();
        };
    };
    std::vector<DialogGuide> pages{Page(kD1),        Page(kD2),        Page(kD3), Page(kD4, false),
                                   Page(kD5, false), Page(kD6, false), Page(kD7), Page(kD8, false)};
    // This page runs its step on finish instead of start, and remains until SubmitAgencyName
    // accepts a name and moves the dialog on.
    pages[3].actionOnFinish = step(&SpeechScripts::StepD1);
    pages[4].actionOnStart = step(&SpeechScripts::StepD2);
    pages[5].actionOnStart = step(&SpeechScripts::StepD3);
    pages[7].actionOnStart = step(&SpeechScripts::StepD4);
    // Resumed: what was done is not asked again (the name is kept, the department stands).
    std::size_t from = 0;
    if (bought) {
        // Leaves kD7 and kD8, the two pages after the purchase.
        from = 6;
    } else if (!Player::GetAgencyName().empty()) {
        // A saved name with no purchase leaves kD5 in front, so the naming pages are skipped.
        from = 4;
    }
    // Erased after the actions are attached, since their positions count from the full list. With
    // `from` at 4, StepD2 ends up on the front page and ShowResumed starts it; with 0 nothing is
    // erased and the front page has no action to run.
    pages.erase(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(from));
    Timer(
        [self, pages = std::move(pages)]() mutable {
            SpeechScripts* s = self.get();
            if (!s) return;
            s->ShowResumed(std::move(pages));
        },
        2.f);
}

void SpeechScripts::StepD1() {
    // Shown before the lookups below, which use FirstTagged and not the search that takes in
    // hidden objects.
    if (sa::GameObject* panel = inputAgencyNameDialog.get()) panel->SetActive(true);
    // The scene was built before the player chose a language.
    if (auto* field = On<sa::InputField>(FirstTagged("InputAgencyName")))
        field->SetPlaceholder(Translation::Translate(kNamePlaceholder));
    sa::GameObject* okObject = FirstTagged("AgencyInputOkay");
    PressButton* ok = On<PressButton>(okObject);
    if (!ok) return Missing("AgencyInputOkay");
    PressButton::DisableAllExcept({ok});
    // The pointer shows where to type, while the only press button left working is the okay
    // button.
    PointAtScreen(FirstTagged("InputAgencyName"));
    auto self = Self();
    // No flag is set here: a refused name must leave the button working for another try, so
    // SubmitAgencyName keeps the flag itself.
    ok->onClick.AddListener([self] {
        if (SpeechScripts* s = self.get()) s->SubmitAgencyName();
    });
}

void SpeechScripts::SubmitAgencyName() {
    if (agencyNamed) return;
    const sa::InputField* field = On<sa::InputField>(FirstTagged("InputAgencyName"));
    // A missing field counts as empty text and goes through the same rule as a typed name.
    const auto name = AgencyNameRule::Accept(field ? field->text() : std::string());
    if (!name) {
        // The panel, the locks and the page all stay as they are, so the player can correct the
        // name and press again.
        Player::Warn(kNameTooShort);
        return;
    }
    // Set only once a name is accepted; from here on further presses are ignored.
    agencyNamed = true;
    if (sa::GameObject* panel = inputAgencyNameDialog.get()) panel->SetActive(false);
    HidePointer();
    PressButton::EnableAll();
    SkipAhead();
    // The saved name is also what lets DepartmentTutorial skip the naming pages after a quit.
    Player::SaveAgencyName(*name);
    // Queued as it is: translating the filled text again would strip anything tag-like from the name.
    if (News* news = News::GetNews())
        news->queue.push_back(AgencyNameRule::Insert(Translation::Translate(kAgencyFounded), *name));
}

void SpeechScripts::StepD2() {
    DialogEnableHelper::DisableAllDialogs();
    sa::GameObject* plus = FirstTagged("PlusStarExploration");
    WorldButton* button = On<WorldButton>(plus);
    if (!button) return Missing("PlusStarExploration");
    PointAtWorld(plus);
    // Lifts the locks DepartmentTutorial set, kit buttons included, so the plot answers; the other
    // world buttons and all press buttons are then locked again.
    EnableAllButtons();
    WorldButton::DisableAllExcept({button});
    LockAllPress();
    DialogEnableHelper::DisableAllDialogs();
    auto self = Self();
    button->onClick.AddListener([self] {
        SpeechScripts* s = self.get();
        // Its own flag too: a second tap before the purchase must not skip the purchase page.
        if (!s || s->alreadyCreatedDepartment1 || s->openedDepartmentPlot) return;
        s->openedDepartmentPlot = true;
        WorldButton::EnableAll();
        PressButton::EnableAll();
        SkipAhead();
        // Raises a low balance to the amount set for the first department, for the purchase on the
        // next page. A player with more keeps it.
        if (Player::GetMoney() < kFirstDepartmentMoney) Player::SetMoney(kFirstDepartmentMoney);
    });
}

void SpeechScripts::StepD3() {
    sa::GameObject* offer = FirstTagged("GameUpgradeStarExploration");
    sa::Button* plain = On<sa::Button>(offer);
    if (!plain) return Missing("GameUpgradeStarExploration");
    PointAtScreen(offer);
    // The offer is a plain button, so it is spared among the kit buttons, while the press buttons
    // are all locked.
    PressButton::DisableAllKitButtonsExcept({plain});
    LockAllPress();
    auto self = Self();
    plain->onClick.AddListener([self] {
        SpeechScripts* s = self.get();
        if (!s || s->alreadyCreatedDepartment1) return;
        // Stored at the click, so DepartmentTutorial knows in a later session that the purchase
        // step was passed.
        Player::UnlockItem(kDidDepartment);
        PressButton::EnableAllKitButtonsUsingManualCache(true);
        PressButton::EnableAll();
        SkipAhead();
        HidePointer();
        // Also silences the plot's listener from StepD2, which checks this flag.
        s->alreadyCreatedDepartment1 = true;
    });
}

void SpeechScripts::StepD4() {
    DialogEnableHelper::DisableAllDialogs();
    // The player may already have entered the department; there is nothing left to point at then.
    if (tutFinish || a8_1) return SkipAhead();
    // kStarExploration serves both as the building's tag here and as the unlock key checked in
    // DepartmentTutorial.
    sa::GameObject* building = FirstTagged(kStarExploration);
    WorldButton* button = On<WorldButton>(building);
    if (!button) return Missing(kStarExploration);
    PointAtWorld(building);
    // A resumed conversation locked the map when it began; this step's own button must answer.
    WorldButton::EnableAll();
    WorldButton::DisableAllExcept({button});
    LockAllPress();
    auto self = Self();
    button->onClick.AddListener([self] {
        SpeechScripts* s = self.get();
        // Only the first tap on the building sets up the enter button; a second one would hook
        // `finish` to it again.
        if (!s || s->tutFinish || s->a8) return;
        s->a8 = true;
        // The building's own click may show its enter button only after this one: look among hidden ones.
        sa::GameObject* enter = TaggedEvenHidden("EnterDepartmentButton");
        PointAtScreen(enter);
        // Ends the tutorial: this is the last page, so the box is hidden instead of moved on, and
        // all locks are released.
        auto finish = [self] {
            SpeechScripts* again = self.get();
            if (!again || again->tutFinish || again->a8_1) return;
            again->tutFinish = again->a8_1 = true;
            PressButton::EnableAll();
            WorldButton::EnableAll();
            if (Dialog* box = Dialog::GetDialog()) box->Hide();
            HidePointer();
            EnableAllButtons();
        };
        // The step locked every press button, so the enter button must be released before the
        // others are locked around it.
        PressButton::EnableAll();
        // The scene's enter button may be a press button or a plain one: lock and hook whichever it is.
        if (PressButton* press = On<PressButton>(enter)) {
            PressButton::DisableAllExcept({press});
            press->onClick.AddListener(finish);
        } else if (sa::Button* plain = On<sa::Button>(enter)) {
            // Same order for the kit buttons: release them all, then lock all but this one.
            PressButton::EnableAllKitButtons();
            PressButton::DisableAllKitButtonsExcept({plain});
            plain->onClick.AddListener(finish);
        } else {
            sa::Log::Warning("Tutorial: no EnterDepartmentButton");
            // With no button to wait for, finishing at once keeps the player from being left
            // behind the locks.
            finish();
        }
    });
}

// ---- Selling ----

void SpeechScripts::TutorialHowToSellPlanets() {
    // `sellTut` stops a second start in this session, while the stored flag stops it for good. If
    // the game quits midway only the stored one counts, and it is still unset, so the conversation
    // is offered again.
    if (SellDone() || sellTut) return;
    sellTut = true;
    auto self = Self();
    std::vector<DialogGuide> pages{Page(kS1), Page(kS2, false), Page(kS3, false)};
    pages[1].actionOnStart = [self] {
        if (SpeechScripts* s = self.get()) s->StepS1();
    };
    pages[2].actionOnStart = [self] {
        if (SpeechScripts* s = self.get()) s->StepS2();
    };
    // StepS3 belongs to leaving the last page, so the tutorial counts as done only after the
    // sell-all step, or after that step was passed over for want of a target.
    pages[2].actionOnSkip = [self] {
        if (SpeechScripts* s = self.get()) s->StepS3();
    };
    Show(std::move(pages));
}

void SpeechScripts::StepS1() {
    // With the selling panel already open there is no need to press the button that opens it.
    if (DialogEnableHelper::IsDialogEnabled("PlanetSellerDialog")) return SkipAhead();
    sa::GameObject* sell = FirstTagged("AsteroidSellButton");
    auto self = Self();
    const bool hooked = LockAllButAndHook(sell, [self] {
        SpeechScripts* s = self.get();
        if (!s || s->SellDone() || s->a1) return;
        s->a1 = true;
        // Released before SkipAhead so that StepS2 can set its own lock afterwards.
        PressButton::EnableAll();
        SkipAhead();
    });
    if (!hooked) return Missing("AsteroidSellButton");
    PointAtScreen(sell);
}

void SpeechScripts::StepS2() {
    // The selling panel may have opened this very frame, before the tag cache saw it.
    auto found = MultiTag::FindObjectsContainingTagFromManualCache("SellAllAsteroidButton");
    // The ordinary lookup is used only when the manual cache has nothing.
    if (found.empty()) found = MultiTag::FindObjectsContainingTag("SellAllAsteroidButton");
    sa::GameObject* sellAll = found.empty() ? nullptr : found.front();
    auto self = Self();
    const bool hooked = LockAllButAndHook(sellAll, [self] {
        SpeechScripts* s = self.get();
        if (!s || s->SellDone() || s->a2) return;
        s->a2 = true;
        PressButton::EnableAll();
        SkipAhead();
        HidePointer();
    });
    if (!hooked) return Missing("SellAllAsteroidButton");
    PointAtScreen(sellAll);
}

// Stores the end of the selling tutorial, which SellDone reads, and lifts every lock, kit buttons
// included.
void SpeechScripts::StepS3() {
    Player::UnlockItem(kDidSell);
    PressButton::EnableAll();
    EnableAllButtons();
}

// ---- Rocket ----

void SpeechScripts::TutorialLaunchRocket() {
    // There is no member flag for this start: until StepR1's click stores kDidRocket, every call
    // shows the conversation again.
    if (Player::IsUnlocked(kDidRocket)) return;
    auto self = Self();
    std::vector<DialogGuide> pages{Page(kR1), Page(kR2, false)};
    pages[1].actionOnStart = [self] {
        if (SpeechScripts* s = self.get()) s->StepR1();
    };
    Show(std::move(pages));
}

void SpeechScripts::StepR1() {
    sa::GameObject* leave = FirstTagged("DepartmentLeave");
    PressButton* button = On<PressButton>(leave);
    if (!button) return Missing("DepartmentLeave");
    PointAtScreen(leave);
    PressButton::DisableAllExcept({button});
    // The map is locked as well, so leaving the department is the one step open to the player.
    LockAllWorld();
    auto self = Self();
    button->onClick.AddListener([self] {
        SpeechScripts* s = self.get();
        if (!s || s->leftForLaunchZone) return;
        s->leftForLaunchZone = true;
        SkipAhead();
        HidePointer();
        // Stored only when the player really leaves, so a quit before that brings the conversation
        // back.
        Player::UnlockItem(kDidRocket);
        // SkipAhead has already run, but this is the last page, so no later step has locks that
        // this could undo.
        WorldButton::EnableAll();
        PressButton::EnableAll();
    });
}

// ---- Short conversations ----

void SpeechScripts::TutorialEnergy() {
    // Shows no pages; it only marks both energy flags as unlocked.
    Player::UnlockItem(kEnergy);
    Player::UnlockItem(kEnergyComplete);
}

// The two pages are shown together under one key, so they appear once per save.
void SpeechScripts::SatellitePiece() {
    ShowOnce("tut_satellite_piece", {kSat1, kSat2});
}

void SpeechScripts::QuestPiece() {
    ShowOnce("tut_quest_piece", {kQuest1});
}

void SpeechScripts::ExploratorPiece() {
    ShowOnce("tut_explorator_piece", {kExp1, kExp2});
}

// No key is stored, so the reminder appears on every call.
void SpeechScripts::NotEnoughOre() {
    Show({Page(kOre)});
}

void SpeechScripts::ShowSuccessRocket() {
    ShowLater({Page(kRocketOk)});
}

// The president's announcements are not remembered here; a caller that wants one shown only once
// has to see to that.
void SpeechScripts::UnlockNegativeMoney() {
    ShowLater({PresidentPage(kPres1), PresidentPage(kPresNegative)});
}

void SpeechScripts::UnlockGreaterRevenue() {
    ShowLater({PresidentPage(kPres1), PresidentPage(kPresAgreement), PresidentPage(kPresRevenue)});
}

void SpeechScripts::UnlockGreaterRevenueAsteroidMinigame() {
    ShowLater({PresidentPage(kPres1), PresidentPage(kPresAgreement), PresidentPage(kPresMinigame)});
}

// Lists every text constant above, including the name field's placeholder, the short-name warning
// and the news line. It is kept by hand: a sentence added above has to be added here too.
std::vector<std::string> SpeechScripts::Sentences() {
    return {kW1,          kW2,           kW3,           kW4,           kW5,           kW6,
            kW7,          kD1,           kD2,           kD3,           kD4,           kD5,
            kD6,          kD7,           kD8,           kS1,           kS2,           kS3,
            kR1,          kR2,           kSat1,         kSat2,         kQuest1,       kExp1,
            kExp2,        kOre,          kRocketOk,     kPres1,        kPresNegative, kPresAgreement,
            kPresRevenue, kPresMinigame, kNameTooShort, kAgencyFounded, kNamePlaceholder};
}

}  // namespace game
