/*
 * Plays the game in steps of simulated time and records what a simple buying policy earns and
 * spends. Begin passes the begin screen and sets the baselines, Play alternates Step and Wait
 * until the hours are up, and RunAutoPlayer then writes the results. played_ grows only in Wait;
 * floor_ tells a department from the map and decides which parts of Step run. The tap-driven
 * actions wait for the game to react, then compare money or stock before and after, and add the
 * difference to totals_, which Sample copies into each row.
 */
#include "scenes/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/agency/departments/DepartmentBuyButton.h"
#include "game/core/CoreKeys.h"
#include "game/core/store/Player.h"
#include "game/discoveries/ui/ClassSale.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/presentation/effects/BubbleTouch.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "game/tables/placement/TSlot.h"
#include "game/tables/placement/TTableBuyButton.h"
#include "scenes/autoplay/EconomyChart.h"

namespace scenes {

namespace {

// The map's plots are probed by name, from Plot1 to Plot5.
constexpr int kPlots = 5;
// Bounds the purchases of one step, so that time moves on even while there is money left for more.
constexpr int kMaxBuysPerStep = 4;

// What pops up over the game and is closed by its own button.
constexpr const char* kAnnouncements[] = {
    "Popups/LevelUp/Close",          "DepartmentUi/NewDepartment/Close", "TableShop/SafeArea/NewTable/Close",
    "Popups/NotEnoughWarn/Close",    "Popups/ErrorPopUp/Close",          "SaveNotices/SaveNotice/Panel/Close",
};

// Climbs to the topmost parent and compares its name, so an object counts as part of a floor
// however deep it sits in it.
bool Under(const sa::GameObject& o, const std::string& rootName) {
    const sa::GameObject* p = &o;
    while (p->parent()) p = p->parent();
    return p->name() == rootName;
}

}  // namespace

AutoPlayer::AutoPlayer(sa::Runtime& runtime, Options options) : runtime_(runtime), options_(options) {}

// A path for which the runtime has no answer counts as not shown.
bool AutoPlayer::Shown(const std::string& path) {
    return runtime_.ActiveInHierarchy(path).value_or(false);
}

// A refused tap is counted and reported as false, and the caller decides how to go on. With
// SA_AUTOPLAY_TRACE set, each tap and each refusal also goes to stderr with the time played.
bool AutoPlayer::Tap(const std::string& path) {
    std::string why;
    if (std::getenv("SA_AUTOPLAY_TRACE")) std::fprintf(stderr, "%.1f tap %s\n", played_, path.c_str());
    if (runtime_.TapPath(path, why)) return true;
    if (std::getenv("SA_AUTOPLAY_TRACE")) std::fprintf(stderr, "  refused: %s\n", why.c_str());
    ++refused_;
    return false;
}

bool AutoPlayer::TapObject(const sa::GameObject& object) {
    return Tap(object.path());
}

// Rounds to whole frames, with at least one, and adds the time really run, not the time asked for.
// With frames of 0.02 s, a wait of 0.3 runs 15 frames, and a wait of 0.001 runs one and adds 0.02.
void AutoPlayer::Wait(float seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / runtime_.frameTime())));
    runtime_.RunFrames(frames);
    played_ += frames * static_cast<double>(runtime_.frameTime());
}

std::int64_t AutoPlayer::Money() const {
    return game::Player::GetMoney();
}

std::int64_t AutoPlayer::Level() const {
    return game::Player::Get(game::CoreKeys::kLevel);
}

// A missing key, or text that does not start with a number, gives 0; "12abc" gives 12.
std::int64_t AutoPlayer::Stored(const std::string& key) const {
    const std::optional<std::string> text = runtime_.Read(key);
    if (!text) return 0;
    char* end = nullptr;
    const long long v = std::strtoll(text->c_str(), &end, 10);
    return end == text->c_str() ? 0 : v;
}

// Books the net drop between two readings: 500 before and 430 now adds 70 to the kind. An equal or
// higher balance adds nothing.
void AutoPlayer::Spent(std::int64_t before, std::int64_t& kind) {
    const std::int64_t now = Money();
    if (now < before) kind += before - now;
}

// Baselines are set last, so the time and the earnings of the opening do not count. A save that
// opens past the begin screen skips the choices and goes straight to the announcements.
bool AutoPlayer::Begin() {
    Wait(3.5f);
    if (Shown("BeginCanvas/SwitchTheme")) {
        // The guided conversations teach what this player already does; it starts as one who has had them.
        for (const char* done : {"prop_did_welcome_tutorial", "prop_did_department_tutorial", "prop_did_sell_tutorial"})
            runtime_.SetInt(done, 1);
        if (Shown("BeginCanvas/SwitchTheme/Content/Languages/en-US")) {
            Tap("BeginCanvas/SwitchTheme/Content/Languages/en-US");
            Wait(1.5f);
            Tap("BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play");
        } else {
            // Without the language button on show there is no choice to make, and the screen is
            // skipped.
            Tap("BeginCanvas/SwitchTheme/Skip");
        }
        Wait(2.5f);
    }
    CloseAnnouncements();
    // The strips under the tables would cover the bubbles of the tables below them: hidden, as the
    // bar's details button does.
    if (Shown("HUD/SafeArea/BottomBar/DetailsButton")) Tap("HUD/SafeArea/BottomBar/DetailsButton");
    earnedAtStart_ = game::Player::Get(game::CoreKeys::kTotalEarned);
    played_ = 0.0;
    return !Shown("BeginCanvas/SwitchTheme");
}

// Takes one sample at minute 0 and one for each minute mark up to the end. Eight hours give 28800
// s, so 480 marks and 481 samples.
void AutoPlayer::Play() {
    Sample();
    const double end = options_.hours * 3600.0;
    double nextSample = 60.0;
    while (played_ < end) {
        Step();
        const double before = played_;
        Wait(options_.stepSeconds);
        // Counts just this pause: before is read after Step, so the waits inside a step move
        // played_ but do not bring the next map visit closer.
        sinceVisit_ += static_cast<float>(played_ - before);
        // A loop and not a single test, because the waits of one step can carry played_ past more
        // than one mark. The small tolerance keeps the mark that falls on the end itself.
        while (played_ >= nextSample && nextSample <= end + 1e-6) {
            Sample();
            nextSample += 60.0;
        }
    }
}

// The order matters: popups go first because they can cover the targets of the taps, and selling
// comes before buying so the proceeds can be spent in the same step. On the map, where floor_ is
// empty, bubbles and floor purchases are skipped and VisitMap runs at once.
void AutoPlayer::Step() {
    CloseAnnouncements();
    if (!floor_.empty()) CollectBubbles();
    SellIfWorthIt();
    if (!floor_.empty())
        for (int i = 0; i < kMaxBuysPerStep && BuyOnFloor(); ++i) CloseAnnouncements();
    if (floor_.empty() || sinceVisit_ >= options_.visitSeconds) VisitMap();
}

void AutoPlayer::CloseAnnouncements() {
    // Closing one popup can reveal another, so the list is gone through again until a round closes
    // nothing. The limit of four rounds keeps a popup that stays open from holding the player
    // here.
    for (int round = 0; round < 4; ++round) {
        bool closed = false;
        for (const char* close : kAnnouncements) {
            if (Shown(close) && Tap(close)) {
                Wait(0.3f);
                closed = true;
            }
        }
        // A conversation someone started is read to its end.
        if (const game::Dialog* box = game::Dialog::GetDialog(); box && box->IsOpen()) {
            Tap("DialogBox/SafeArea/Box");
            Wait(0.5f);
            closed = true;
        }
        if (!closed) return;
    }
}

// Paths are gathered first and tapped afterwards, because a tap runs game code that may change the
// very objects being visited. Each path is checked again before its tap, since an earlier one may
// have hidden it.
void AutoPlayer::CollectBubbles() {
    std::vector<std::string> paths;
    runtime_.world().VisitObjectsOfType<game::BubbleTouch>([&](game::BubbleTouch* b) {
        if (!b->collected() && b->gameObject().activeInHierarchy()) paths.push_back(b->gameObject().path());
        return false;
    });
    for (const std::string& p : paths)
        if (Shown(p)) Tap(p);
}

void AutoPlayer::SellIfWorthIt() {
    const std::int64_t waiting = game::ClassSale::EverythingValue();
    if (waiting < options_.sellThreshold) return;
    if (!Tap("HUD/SafeArea/BottomBar/SellButton")) return;
    Wait(0.5f);
    if (Tap("SellingPanel/SafeArea/Panel/Foot/SellAll")) {
        Wait(0.2f);
        const std::int64_t left = game::ClassSale::EverythingValue();
        // Income is the fall in the value waiting to be sold: 900 before and 0 after adds 900.
        if (left < waiting) totals_.incomeSales += waiting - left;
    }
    // Tapped even when the sale was refused, so the open panel does not cover the floor in the
    // next step.
    Tap("SellingPanel/SafeArea/Panel/Foot/Close");
    Wait(0.5f);
}

// Gathers what the floor offers, keeps the cheapest affordable choice as a function, and calls
// just that one at the end. It returns false both when nothing can be bought and when the purchase
// fails, and either ends the buying loop in Step.
bool AutoPlayer::BuyOnFloor() {
    const std::string root = floor_ + "Department";
    const std::int64_t money = Money(), level = Level();
    struct Choice {
        std::int64_t price = std::numeric_limits<std::int64_t>::max();
        std::function<bool()> buy;
    } best;
    auto consider = [&](std::int64_t price, std::function<bool()> buy) {
        // The strict comparison keeps the earlier of two equal prices; slots and tables are
        // considered before upgrades, so they win a tie. A negative price is ignored.
        if (price >= 0 && price <= money && price < best.price) best = {price, std::move(buy)};
    };
    // The cheapest table this floor's shop sells at this level.
    std::int64_t cheapestTable = -1;
    for (game::TTableBuyButton* offer : runtime_.world().FindObjectsOfType<game::TTableBuyButton>(true)) {
        // An offer that also costs ores waits until they are mined.
        if (offer->level > level || !offer->OfferedIn(root) || !offer->HasEnoughOre()) continue;
        // Money is not looked at here, since consider does that. The value -1 stands for no offer
        // and rules out buying a table below.
        if (cheapestTable < 0 || offer->price < cheapestTable) cheapestTable = offer->price;
    }
    // A slot bought earns nothing until it has a table: no new slot while one stands empty.
    std::vector<game::TSlot*> slots;
    bool emptySlot = false;
    for (game::TSlot* slot : runtime_.world().FindObjectsOfType<game::TSlot>(true)) {
        if (!Under(slot->gameObject(), root)) continue;
        slots.push_back(slot);
        // Either the slot's own field or the stored flag makes it owned.
        const bool owned = slot->isUnlockedBool || game::Player::IsUnlocked(game::TSlot::UnlockFlag(slot->tableID));
        if (owned && slot->gameObject().activeInHierarchy()) emptySlot = true;
    }
    for (game::TSlot* slot : slots) {
        const sa::GameObject& o = slot->gameObject();
        const bool owned = slot->isUnlockedBool || game::Player::IsUnlocked(game::TSlot::UnlockFlag(slot->tableID));
        if (!owned) {
            const sa::GameObject* buy = slot->buyButton ? &slot->buyButton->gameObject() : nullptr;
            if (!emptySlot && buy && buy->activeInHierarchy() && level >= slot->minLevel) {
                // The path is copied and the slot is not captured, so the purchase depends on what
                // stands at that path when it runs.
                const std::string path = buy->path();
                consider(slot->price, [this, path] {
                    const std::int64_t before = Money();
                    const bool done = Tap(path);
                    Wait(0.3f);
                    Spent(before, totals_.spendSlots);
                    return done;
                });
            }
        } else if (o.activeInHierarchy() && cheapestTable >= 0) {
            const std::string path = o.path();
            consider(cheapestTable, [this, path] {
                const sa::GameObject* s = runtime_.world().FindPath(path);
                return s && BuyTableFor(*s);
            });
        }
    }
    for (game::TableBehaviour* table : runtime_.world().FindObjectsOfType<game::TableBehaviour>(true)) {
        if (!table->gameObject().activeInHierarchy() || !Under(table->gameObject(), root)) continue;
        for (const std::string& key : table->GetUpgradeList()) {
            // The list names the document's members, the purchase takes the upgrade's own title.
            const std::string_view prefix = game::TableUpgrade::kPrefix;
            // Cuts the prefix off the key; a key without it is taken as the title unchanged.
            const std::string title =
                key.rfind(prefix, 0) == 0 ? key.substr(prefix.size()) : key;
            const game::TableUpgrade u = table->GetUpgrade(title);
            // Tested before the cost is asked for, so an upgrade that cannot be bought never
            // becomes a choice.
            if (!game::TableUpgradePurchase::CanBuy(u)) continue;
            sa::Handle<game::TableBehaviour> ref(table);
            consider(game::TableUpgradePurchase::Cost(u), [this, ref, title] {
                game::TableBehaviour* t = ref.get();
                if (!t) return false;
                const std::int64_t before = Money();
                const bool done = game::TableUpgradePurchase::Buy(*t, title);
                Spent(before, totals_.spendUpgrades);
                return done;
            });
        }
    }
    // The function is empty when nothing passed consider, and the test keeps it from being called
    // then.
    return best.buy && best.buy();
}

// Tapping the slot brings up the shop, and the cheapest offer is chosen afresh from the buttons
// found then, with money and level read after the wait. The result is whether the buy button
// accepted the tap.
bool AutoPlayer::BuyTableFor(const sa::GameObject& slot) {
    if (!TapObject(slot)) return false;
    Wait(0.6f);
    const std::int64_t money = Money(), level = Level();
    const std::string root = floor_ + "Department";
    game::TTableBuyButton* cheapest = nullptr;
    for (game::TTableBuyButton* offer : runtime_.world().FindObjectsOfType<game::TTableBuyButton>(false)) {
        if (offer->level > level || offer->price > money || !offer->OfferedIn(root) || !offer->HasEnoughOre())
            continue;
        if (!cheapest || offer->price < cheapest->price) cheapest = offer;
    }
    bool done = false;
    if (cheapest && cheapest->pressButton) {
        const std::int64_t before = Money();
        done = TapObject(cheapest->pressButton->gameObject());
        Wait(1.f);
        Spent(before, totals_.spendTables);
    }
    CloseAnnouncements();
    // The dialog may still be open, for example when no offer was affordable; it is closed so that
    // it does not cover the floor.
    if (Shown("TableShop/SafeArea/Dialog")) {
        Tap("TableShop/SafeArea/Dialog/Close");
        Wait(0.5f);
    }
    return done;
}

// Leaves the floor, buys departments while that succeeds, lists the owned ones and enters the next
// in turn. If entering fails, floor_ stays empty and the next step comes back here.
void AutoPlayer::VisitMap() {
    sinceVisit_ = 0.f;
    if (!floor_.empty()) {
        Tap("HUD/SafeArea/BottomBar/Leave");
        Wait(2.5f);
        CloseAnnouncements();
        floor_.clear();
    }
    while (BuyDepartment()) CloseAnnouncements();
    owned_.clear();
    for (game::DepartmentBuyButton* offer : runtime_.world().FindObjectsOfType<game::DepartmentBuyButton>(true)) {
        const std::string code = offer->gameObject().name();
        // A department counts as owned when the map shows an object with the same name as its
        // offer.
        if (Shown("AgencyMap/" + code)) owned_.push_back(code);
    }
    if (owned_.empty()) return;
    // Takes the departments in rotation: with three owned the indexes run 0, 1, 2, 0. The counter
    // moves on even if the tap is refused, so one blocked department does not stop the round.
    const std::string code = owned_[nextVisit_++ % owned_.size()];
    if (!Tap("AgencyMap/" + code)) return;
    Wait(0.5f);
    if (Tap("DepartmentUi/EnterButton")) {
        Wait(2.5f);
        floor_ = code;
    }
    CloseAnnouncements();
}

// Needs a plot on show, an offer whose department is not yet on the map, and enough level and
// money. The cheapest such offer is chosen before the plot is tapped, so no dialog opens without
// something to buy.
bool AutoPlayer::BuyDepartment() {
    std::string plot;
    for (int n = 1; n <= kPlots && plot.empty(); ++n)
        if (Shown("AgencyMap/Plot" + std::to_string(n))) plot = "AgencyMap/Plot" + std::to_string(n);
    if (plot.empty()) return false;
    const std::int64_t money = Money(), level = Level();
    game::DepartmentBuyButton* cheapest = nullptr;
    for (game::DepartmentBuyButton* offer : runtime_.world().FindObjectsOfType<game::DepartmentBuyButton>(true)) {
        if (Shown("AgencyMap/" + offer->gameObject().name())) continue;  // owned
        if (offer->requiredLevell > level || offer->pricee > money) continue;
        if (!cheapest || offer->pricee < cheapest->pricee) cheapest = offer;
    }
    if (!cheapest || !Tap(plot)) return false;
    Wait(0.5f);
    const std::string price = cheapest->gameObject().path() + "/Price";
    const std::int64_t before = Money();
    const bool done = Shown(price) && Tap(price);
    Wait(1.f);
    Spent(before, totals_.spendDepartments);
    CloseAnnouncements();
    if (Shown("DepartmentUi/DepartmentBuyDialog")) {
        Tap("DepartmentUi/DepartmentBuyDialog/Close");
        Wait(0.5f);
    }
    // Money must really have dropped, not just the tap been accepted. VisitMap repeats this call
    // while it returns true, so each repeat has to have cost something.
    return done && Money() < before;
}

// Copies the running totals, so sales and spending in a row are sums since the start and not
// amounts for that minute.
void AutoPlayer::Sample() {
    EconomySample s = totals_;
    s.minute = static_cast<int>(std::lround(played_ / 60.0));
    s.money = Money();
    s.level = Level();
    s.popularity = game::Player::Get(game::CoreKeys::kPopularity);
    s.asteroids = Stored("stats_total_asteroids");
    s.planets = Stored("stats_total_planets");
    s.galaxies = Stored("stats_total_galaxies");
    const std::int64_t earned = game::Player::Get(game::CoreKeys::kTotalEarned) - earnedAtStart_;
    // What was earned since Begin, less the sales: 1500 earned with 1200 from sales leaves 300. It
    // is held at 0 when the sales come out higher.
    s.incomeOther = std::max<std::int64_t>(0, earned - totals_.incomeSales);
    samples_.push_back(s);
}

std::string AutoPlayer::Csv() const {
    std::string out = EconomySample::CsvHeader() + "\n";
    for (const EconomySample& s : samples_) out += s.CsvRow() + "\n";
    return out;
}

int RunAutoPlayer(sa::Runtime& runtime, double hours, const std::string& csvPath, const std::string& pngPath,
                  std::ostream& out) {
    AutoPlayer::Options options;
    options.hours = hours;
    AutoPlayer player(runtime, options);
    if (!player.Begin()) {
        sa::Log::Error("The automatic player could not pass the begin screen");
        return 1;
    }
    player.Play();
    std::ofstream csv(csvPath, std::ios::trunc);
    csv << player.Csv();
    csv.close();
    // Tested after the close, so a file that did not open and a failed final flush are both
    // caught.
    if (!csv) {
        sa::Log::Error("Cannot write " + csvPath);
        return 1;
    }
    std::string why;
    char title[96];
    std::snprintf(title, sizeof title, "The economy over %g hours of play (automatic player)", hours);
    if (!EconomyChart::SavePng(player.samples(), title, pngPath, why)) {
        sa::Log::Error("Cannot draw the chart: " + why);
        return 1;
    }
    // There is at least one sample, because Play takes one before its loop.
    const EconomySample& last = player.samples().back();
    out << "automatic player: " << last.minute << " game minutes, level " << last.level << ", money " << last.money
        << ", " << player.refusedTaps() << " taps refused; wrote " << csvPath << " and " << pngPath << "\n";
    return 0;
}

}  // namespace scenes
