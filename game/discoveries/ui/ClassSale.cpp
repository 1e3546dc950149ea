/*
 * Values and sells discoveries by type and class, where a class holds full records with their own
 * prices and discoveries that exist only as a number. The stored class count covers both, so the
 * counted part is the count less the full records. A sale runs through the records first and sells
 * the remaining count last, and a table of runs by count key stops a class from being sold twice
 * at once. The total over all classes repeats the same sums from a single catalogue read, so the
 * two calculations must be changed together.
 */
#include "game/discoveries/ui/ClassSale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/core/Screen.h"
#include "game/core/startup/AsyncForeach.h"
#include "game/core/store/Player.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/StarPriceMapping.h"
#include "game/discoveries/ui/OreStock.h"

namespace game {

namespace {

// The run of each class sale; a run whose world went away counts as finished.
std::map<std::string, sa::Handle<AsyncForeach>, std::less<>>& Runs() {
    // The transparent comparator lets a lookup use a string view without building a string.
    static std::map<std::string, sa::Handle<AsyncForeach>, std::less<>> runs;
    return runs;
}

void SellCounted(const std::string& countKey) {
    // The count is read when this runs, not when the sale began, so it reflects the records sold
    // in between; zero sells nothing.
    if (Player::Get(CatalogueKeys::CountByName(countKey)) > 0)
        ShopManager::SellStarLiteMethod(countKey, sa::Screen::center());
}

}  // namespace

std::vector<std::string> ClassSale::FullRecordNames(std::string_view type, int classNum) {
    std::vector<std::string> names;
    for (const auto& record : StarCatalogue::GetStarJSONListOfType(type)) {
        // A record without a class number reads as -1 and so belongs to none of the classes from 0
        // up.
        if (sa::Json::GetInt(record, "classNumber", -1) == classNum)
            names.push_back(sa::Json::GetString(record, "name"));
    }
    return names;
}

std::optional<std::int64_t> ClassSale::UnitPrice(std::string_view countKey) {
    try {
        const auto& entry = StarPriceMapping::Lookup(countKey);
        return ShopManager::GetLiteUnitPrice(entry.price, Player::IsUnlocked(ShopManager::kGreaterValuation));
    } catch (const sa::Error&) {
        // A key missing from the price list is no failure here: callers leave its counted part out
        // of the total.
        return std::nullopt;
    }
}

std::int32_t ClassSale::CountedOnly(std::string_view type, int classNum) {
    const std::int32_t count = Player::Get(CatalogueKeys::ClassCount(type, classNum));
    const auto full = static_cast<std::int32_t>(FullRecordNames(type, classNum).size());
    // A count of 5 with 2 full records leaves 3. If the records outnumber the count, as with 1 and
    // 3, the result is 0 rather than -2.
    return std::max(count - full, 0);
}

std::int64_t ClassSale::Value(std::string_view type, int classNum) {
    const bool better = Player::IsUnlocked(ShopManager::kGreaterValuation);
    std::int64_t total = 0;
    for (const auto& name : FullRecordNames(type, classNum)) {
        // A negative price is taken as 0, so one record cannot lower the worth of the others.
        total += std::max(ShopManager::GetStarPrice(StarCatalogue::GetStarEntity(name, false), better), 0);
    }
    // With a count of 5 and 2 full records, the loop above priced the two and this adds the total
    // for the other 3.
    if (const auto unit = UnitPrice(CatalogueKeys::ClassCount(type, classNum).name()))
        total += ShopManager::SaleTotal(CountedOnly(type, classNum), *unit);
    return total;
}

bool ClassSale::HasSomethingToSell(std::string_view type, int classNum) {
    // Either is enough: records can still be sold when the count is zero.
    return Player::Get(CatalogueKeys::ClassCount(type, classNum)) > 0 ||
           !FullRecordNames(type, classNum).empty();
}

bool ClassSale::IsRunning(std::string_view type, int classNum) {
    const auto it = Runs().find(CatalogueKeys::ClassCount(type, classNum).name());
    // The handle is empty once the run's object is gone, which reads as finished.
    return it != Runs().end() && it->second.get() && it->second.get()->run;
}

void ClassSale::Sell(std::string_view type, int classNum) {
    // A second run over the same names would overlap the first, and its handle would replace the
    // first one in the table.
    if (IsRunning(type, classNum)) return;
    const std::string countKey = CatalogueKeys::ClassCount(type, classNum).name();
    const auto names = FullRecordNames(type, classNum);
    // With no records there is nothing to step through, so the counted part sells at once and no
    // run is stored.
    if (names.empty()) {
        SellCounted(countKey);
        return;
    }
    // Each sold record takes itself off the class count, so what is left to count-sell at the end is
    // only the counted discoveries.
    Runs()[countKey] = sa::Handle<AsyncForeach>(AsyncForeach::Run(
        names, [](const std::string& name) { ShopManager::SellStar(name, sa::Screen::center(), false); },
        [countKey] { SellCounted(countKey); }));
}

void ClassSale::SellEverything() {
    for (const char* type : kTypes) {
        for (int c = 0; c < kClasses; ++c) {
            // Each class gets its own run, so a class already being sold is skipped by Sell while
            // the others start.
            if (HasSomethingToSell(type, c)) Sell(type, c);
        }
    }
    OreStock::SellAll();
}

std::int64_t ClassSale::EverythingValue() {
    // One read of the catalogue for every class: the sell badge asks twice a second, and reading the
    // whole catalogue again for each class (twice) made a large collection cost most of a frame.
    const bool better = Player::IsUnlocked(ShopManager::kGreaterValuation);
    std::int64_t total = OreStock::Value();
    std::map<std::pair<std::string, int>, std::int32_t> full;
    for (const auto& record : StarCatalogue::GetStarJSONListOfAllTypes()) {
        const std::string type = sa::Json::GetString(record, "type");
        const int classNum = sa::Json::GetInt(record, "classNumber", -1);
        // Only classes that SellEverything visits are valued, which also drops records whose class
        // number is absent and reads as -1.
        if (classNum < 0 || classNum >= kClasses ||
            std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes))
            continue;
        total += std::max(ShopManager::GetStarPrice(StarEntity(record, false), better), 0);
        // Tallied even when the price added is 0, because the record still takes up one of the
        // class count.
        ++full[{type, classNum}];
    }
    for (const char* type : kTypes) {
        for (int c = 0; c < kClasses; ++c) {
            const auto unit = UnitPrice(CatalogueKeys::ClassCount(type, c).name());
            // As in Value, a class without a unit price loses only its counted part; its full
            // records were added above.
            if (!unit) continue;
            const auto it = full.find({type, c});
            const std::int32_t stored = it == full.end() ? 0 : it->second;
            // The same subtraction as CountedOnly, using the tally instead of another catalogue
            // read.
            const std::int32_t counted = std::max(Player::Get(CatalogueKeys::ClassCount(type, c)) - stored, 0);
            total += ShopManager::SaleTotal(counted, *unit);
        }
    }
    return total;
}

}  // namespace game
