/*
 * Runs the alien decryptor table in a simulated world and checks its upgrades, its cycle length
 * and what a finished cycle pays. The fixture binds a counting double for the code before a table
 * is bought, so words deciphered can be told apart from cycles run. Scripted random draws make the
 * outcome of a cycle exact. Experience is compared as a difference around the run, and bubbles are
 * cleared before the frames that count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/Random.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "game/tables/service/IAlienCode.h"
#include "game/tables/service/ServiceKinds.h"
#include "game/tables/service/TAlienDecryptor.h"
#include "game/tables/upgrades/UpgradeEntry.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

// The code the table deciphers, counting its unlocks.
struct CodeDouble final : IAlienCode {
    int unlocks = 0;
    std::string UnlockNextWord() override {
        // Counting before the name is built makes the first word "word1".
        ++unlocks;
        return "word" + std::to_string(unlocks);
    }
};

class DecryptorTableTest : public game::test::TableFixture {
  protected:
    using Bubbles = std::vector<std::pair<std::string, int>>;

    void SetUp() override {
        TableFixture::SetUp();
        ServiceKinds::Register();
        code = std::make_shared<CodeDouble>();
        // The fixture keeps its own pointer to the double, so the count stays readable in the test
        // that marks the service absent.
        world->services().Bind<IAlienCode>(code);
    }
    TAlienDecryptor* BuyDecryptor() {
        TableBehaviour* table = Buy("TAlienDecryptor", "ExtraterrestrialDepartmentTable1");
        Frames(1);
        return dynamic_cast<TAlienDecryptor*>(table);
    }
    // Money is put back to 1000000 on each call, so what is missing afterwards is the price of
    // this one purchase.
    int Purchase(TableBehaviour& table, const char* title) {
        Player::SetMoney(1000000);
        EXPECT_TRUE(TableUpgradePurchase::Buy(table, title)) << title;
        return 1000000 - Player::GetMoney();
    }
    int Xp() { return Player::GetInt("stats_total_xp", 0); }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame)); }

    std::shared_ptr<CodeDouble> code;
};

TEST_F(DecryptorTableTest, UpgradesAreTheKindsOwn) {
    TAlienDecryptor* table = BuyDecryptor();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetUpgradeList(), (std::vector<std::string>{"upgrade_Energy", "upgrade_Efficiency", "upgrade_Bonus"}));
    struct Expected {
        const char* title;
        int price, portion, min, max, value;
        float exponent;
    };
    for (const Expected& e : {Expected{"Energy", 50, 5, 0, 30, 0, 1.4f}, Expected{"Efficiency", 1000, 1, 1, 5, 1, 1.2f},
                              Expected{"Bonus", 150, 1, 1, 6, 1, 1.4f}}) {
        SCOPED_TRACE(e.title);
        const TableUpgrade u = table->GetUpgrade(e.title);
        EXPECT_EQ(u.price, e.price);
        EXPECT_EQ(u.portion, e.portion);
        EXPECT_EQ(u.min, e.min);
        EXPECT_EQ(u.max, e.max);
        EXPECT_EQ(u.value, e.value);
        EXPECT_FLOAT_EQ(u.exponent, e.exponent);
    }
    EXPECT_EQ(table->GetParamFromDataAsInt("class"), 3);
    EXPECT_EQ(table->maxTime, 200.f);
}

TEST_F(DecryptorTableTest, EfficiencyThreeGivesA66SecondCycleAndTenCyclesIn670Seconds) {
    TAlienDecryptor* table = BuyDecryptor();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Purchase(*table, "Efficiency"), 2000);
    EXPECT_EQ(Purchase(*table, "Efficiency"), 4000);
    EXPECT_EQ(table->GetUpgradeValueOnly("Efficiency"), 3);
    Frames(1);
    // 200 seconds at Efficiency 3 is 66.67, kept as whole seconds: 66.
    EXPECT_EQ(table->maxTime, 66.f);

    // Two draws in three decipher a word: 0 and 1 succeed, 2 finds nothing.
    sa::Random::Default().ScriptInts({0, 1, 2, 0, 1, 2, 0, 1, 2, 0});
    // Starts the cycle from zero after the frames already run. Ten cycles of 66 seconds need 660,
    // an eleventh would need 726, so 670 seconds hold exactly ten.
    table->counter = 0.f;
    bubbles.clear();
    const int xp = Xp();
    Seconds(670.f);
    // Three of the ten draws are a 2, which leaves seven words. Experience and the three bubbles
    // come with a failed draw too: 10 x 5 and 10 x 3.
    EXPECT_EQ(code->unlocks, 7);
    EXPECT_EQ(Xp() - xp, 10 * 5);
    ASSERT_EQ(bubbles.size(), 30u);
    EXPECT_EQ(Bubbles(bubbles.begin(), bubbles.begin() + 3),
              (Bubbles{{"XPTouchParticle", 30}, {"PopTouchParticle", 500}, {"MoneyTouchParticle", 50}}));
}

TEST_F(DecryptorTableTest, WithoutTheCodeACycleStillPaysAndSaysWhy) {
    world->services().Absent<IAlienCode>("no messages in this test");
    TAlienDecryptor* table = BuyDecryptor();
    ASSERT_NE(table, nullptr);
    // A 0 is a successful draw, so the missing unlock below is due to the absent service and not
    // to the draw.
    sa::Random::Default().ScriptInts({0});
    const int xp = Xp();
    Seconds(200.f);
    Frames(1);
    EXPECT_EQ(code->unlocks, 0);
    EXPECT_EQ(Xp() - xp, 5);
    EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                           [](const std::string& l) { return l.find("no messages in this test") != std::string::npos; }),
              logs.end());
}

}  // namespace
