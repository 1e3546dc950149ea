#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/util/Json.h"
#include "game/agency/AgencyKeys.h"
#include "game/core/CoreKeys.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarEntity.h"
#include "game/tables/framework/TableData.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

class StoredValuesInRange : public game::test::TableFixture {
  protected:
    // Log lines saying a stored value was not used, and how many of them name `what`.
    std::pair<int, int> Complaints(const std::string& what) const {
        int all = 0, naming = 0;
        for (const std::string& line : logs) {
            if (line.find("out of range") == std::string::npos &&
                line.find("means nothing") == std::string::npos &&
                line.find("is not a number") == std::string::npos)
                continue;
            ++all;
            if (line.find(what) != std::string::npos) ++naming;
        }
        return {all, naming};
    }
};

// The checks of an upgrade object read from a table's data document.
std::function<void()> UpgradeReads(const char* json, bool forSale, int cost, int value,
                                   float exponent = 0.f) {
    return [=] {
        const auto parsed = sa::Json::Parse(json);
        ASSERT_TRUE(parsed.has_value()) << json;
        const TableUpgrade u = TableUpgrade::FromJSON(*parsed, "Efficiency");
        EXPECT_EQ(TableUpgradePurchase::CanBuy(u), forSale);
        if (forSale) {
            EXPECT_EQ(TableUpgradePurchase::Cost(u), cost);
        }
        EXPECT_EQ(u.value, value);
        EXPECT_FLOAT_EQ(u.exponent, exponent);
    };
}

// A stored value the game gives no meaning reads as its default; values the game itself can reach
// (a wrapped counter, a debt) are read as they are.
TEST_F(StoredValuesInRange, MeaninglessStoredValuesReadAsTheirDefault) {
    struct Case {
        const char* name;
        std::function<void()> store;  // writes the damaged value as a save would hold it
        std::function<void()> check;
        const char* logged;  // named in the one complaint logged, or nullptr when nothing is wrong
        int reads = 2;       // a stored key complains once however often it is read
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"level -5", [] { Player::SetInt("prop_level", -5); },
         [] {
             EXPECT_EQ(Player::GetLevel(), 1);
             EXPECT_EQ(Player::GetTargetXP(Player::GetLevel()), 2);
         },
         "prop_level"},
        {"level 0", [] { Player::SetInt("prop_level", 0); }, [] { EXPECT_EQ(Player::GetLevel(), 1); },
         "prop_level"},
        {"experience -904", [] { Player::SetInt("prop_xp", -904); },
         [] { EXPECT_EQ(Player::GetFormattedXPandTargetXP(), "0/2"); }, "prop_xp"},
        {"popularity below zero", [] { Player::SetInt("prop_popularity", -1); },
         [] { EXPECT_EQ(Player::GetPopularity(), 10000); }, "prop_popularity"},
        {"play time NaN", [] { Player::SetFloat("prop_pcounter", kNaN); },
         [] {
             // Counting on from the default, the saved play time is a number again.
             Player::Increase(CoreKeys::kPlayCounter, 0.25f);
             EXPECT_FLOAT_EQ(Player::Get(CoreKeys::kPlayCounter), 0.25f);
         },
         "prop_pcounter", 1},
        {"play time infinite", [] { Player::SetFloat("prop_pcounter", kInf); },
         [] { EXPECT_FLOAT_EQ(Player::Get(CoreKeys::kPlayCounter), 0.f); }, "prop_pcounter"},
        {"module price exponent NaN", [] { Player::SetFloat("prop_generator_capacity_expoent_M", kNaN); },
         [] { EXPECT_FLOAT_EQ(Player::Get(AgencyKeys::kGeneratorExponent.For("M")), 1.4f); },
         "prop_generator_capacity_expoent_M"},
        {"total earned below zero", [] { Player::SetLong("stats_total_earned", -5); },
         [] { EXPECT_EQ(Player::Get(CoreKeys::kTotalEarned), 0); }, "stats_total_earned"},
        {"unsold count below zero", [] { Player::SetInt("asteroid_class_2", -3); },
         [] { EXPECT_EQ(Player::Get(CatalogueKeys::ClassCount("asteroid", 2)), 0); }, "asteroid_class_2"},
        {"month 13", [] { Player::SetInt("prop_month", 13); },
         [] { EXPECT_EQ(Player::Get(CoreKeys::kMonth), 1); }, "prop_month"},
        // What the game's own arithmetic reaches is kept as it is.
        {"running total wrapped past the maximum", nothing,
         [] {
             Player::Set(CoreKeys::kTotalXP, kIntMax);
             Player::Increase(CoreKeys::kTotalXP, 1);
             EXPECT_EQ(Player::Get(CoreKeys::kTotalXP), kIntMin);
         },
         nullptr},
        {"money in debt", [] { Player::SetInt("prop_money", -50); },
         [] { EXPECT_EQ(Player::GetMoney(), -50); }, nullptr},
        {"coins spent below zero", [] { Player::SetInt("prop_cryptocurrency", -2); },
         [] { EXPECT_EQ(Player::GetBitcoin(), -2); }, nullptr},

        // Upgrade objects of a table's data document. A price that means nothing must not make the
        // upgrade free: the other price stands in, and with neither the upgrade is not sold.
        {"upgrade as written", nothing,
         UpgradeReads(R"({"price":10,"newPrice":20,"value":2,"min":1,"max":5,"exponent":0.8})", true, 40, 2,
                      0.8f),
         nullptr, 1},
        {"upgrade last price NaN", nothing,
         UpgradeReads(R"({"price":10,"newPrice":"NaN","value":1,"min":1,"max":5})", true, 20, 1), "newPrice",
         1},
        {"upgrade base price NaN", nothing,
         UpgradeReads(R"({"price":"NaN","newPrice":"40","value":"3","min":"1","max":"5"})", true, 80, 3),
         "price", 1},
        {"upgrade both prices NaN", nothing,
         UpgradeReads(R"({"price":"NaN","newPrice":"NaN","value":1,"min":1,"max":5})", false, 0, 1), "NaN",
         1},
        {"upgrade without prices", nothing, UpgradeReads(R"({"value":1,"min":1,"max":5})", false, 0, 1),
         nullptr, 1},
        {"upgrade negative prices", nothing,
         UpgradeReads(R"({"price":-10,"newPrice":-10,"value":1,"min":1,"max":5})", false, 0, 1), "-10", 1},
        {"upgrade level below its bounds", nothing,
         UpgradeReads(R"({"price":10,"newPrice":10,"value":-5,"min":1,"max":5})", true, 20, 1), "value", 1},
        {"upgrade level past its bounds", nothing,
         UpgradeReads(R"({"price":10,"newPrice":10,"value":9,"min":1,"max":5})", true, 20, 1), "value", 1},
        {"upgrade exponent NaN", nothing,
         UpgradeReads(R"({"price":10,"newPrice":10,"value":1,"min":1,"max":5,"exponent":"NaN"})", true, 20,
                      1),
         "exponent", 1},
        {"unpriced upgrade on a working table", nothing,
         [this] {
             TableBehaviour* table = Buy("TAsteroidFinder");
             ASSERT_NE(table, nullptr);
             Frames(1);
             table->data["upgrade_Efficiency"] = *sa::Json::Parse(
                 R"({"title":"upgrade_Efficiency","price":"NaN","newPrice":"NaN","value":"1","min":"1","max":"5"})");
             Player::SetMoney(0);
             EXPECT_FALSE(TableUpgradePurchase::Buy(*table, "Efficiency"));
             EXPECT_EQ(Player::GetMoney(), 0);
             EXPECT_EQ(table->GetUpgrade("Efficiency").value, 1);
             world->Destroy(&table->gameObject());
             Frames(1);
         },
         "NaN", 1},

        // A discovery record's revenue multiplier: an infinite one would sell it for the integer maximum.
        {"discovery record with an infinite multiplier", nothing,
         [] {
             const auto doc = sa::Json::Parse(
                 R"({"name":"Kepler-1","classNumber":"2","type":"planet","revenueMultiplier":"inf"})");
             ASSERT_TRUE(doc.has_value());
             const StarEntity record(*doc, false);
             EXPECT_FLOAT_EQ(record.revenueMultiplier, 1.f);
             StarEntity plain = record;
             plain.revenueMultiplier = 1.f;
             EXPECT_EQ(ShopManager::GetStarPrice(record, false), ShopManager::GetStarPrice(plain, false));
         },
         "Kepler-1", 1},

        // The single tables' record: its cycle length and multipliers stay numbers, so the record
        // written back reads the same instead of holding null.
        {"single-table record with NaN and infinities", nothing,
         [] {
             const auto record = TableData::FromJSON(std::string_view(
                 R"({"speedqi":"NaN","revenueMultiplier":"inf","maxSpeedqi":6,"maxRevenueMultiplier":2,)"
                 R"("time":"-inf","name":"T1","type":"planet","starClass":3})"));
             ASSERT_TRUE(record.has_value());
             EXPECT_FLOAT_EQ(record->upgrades.speedqi, 1.f);
             EXPECT_FLOAT_EQ(record->upgrades.revenueMultiplier, 1.f);
             EXPECT_FLOAT_EQ(record->time, -1.f);
             const auto again = TableData::FromJSON(record->GetJSON());
             ASSERT_TRUE(again.has_value());
             EXPECT_FLOAT_EQ(again->time, -1.f);
         },
         "T1", 1},
    };
    const char* damaged[] = {"prop_level",          "prop_xp",
                             "prop_popularity",     "prop_pcounter",
                             "stats_total_earned",  "asteroid_class_2",
                             "prop_month",          "prop_money",
                             "prop_cryptocurrency", "prop_generator_capacity_expoent_M"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : damaged) Player::RemoveKey(key);  // each case on an otherwise sound save
        c.store();
        Restart();  // read back as a new run would, not from this run's cache
        logs.clear();
        for (int i = 0; i < c.reads; ++i) c.check();
        const auto [all, naming] = Complaints(c.logged ? c.logged : "");
        if (!c.logged) {
            EXPECT_EQ(all, 0);
        } else if (c.reads > 1) {
            EXPECT_EQ(all, 1);
            EXPECT_EQ(naming, 1);
        } else {
            EXPECT_GE(naming, 1);
        }
    }
}

}  // namespace
