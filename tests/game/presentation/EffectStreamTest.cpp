/*
 * Follows awards as streams of icons flying to the HUD, and checks how many leave, when they leave
 * and what the label shows meanwhile. An award starts a stream, the stream releases icons frame by
 * frame, and each landing counts the label up while its live refresh is switched off; the refresh
 * then returns and shows the committed balance. The tests step the world one frame at a time,
 * because icon counts, label text and balance change at different moments. Other cases cover
 * labels without a usable number, the effects setting and a stream restarted halfway.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "game/core/stats/MoneyText.h"
#include "game/presentation/effects/AddCryptocurrency.h"
#include "game/presentation/effects/AddMoney.h"
#include "game/presentation/effects/AddPopularity.h"
#include "game/presentation/effects/AddXP.h"

namespace game::test {
namespace {

using EffectStream = EffectFixture;

// The x is the middle of the 1080-wide screen that the fixture sets.
constexpr sa::Vec3 kFrom{540.f, 700.f, 0.f};

TEST_F(EffectStream, AwardsShowTheirCappedIconCounts) {
    struct Case {
        const char* what;
        std::function<void()> award;
        const char* icon;
        int icons;
        int frames;  // enough to send them all, short of a level-up's second stream
    };
    // The amount and the icon count differ once a cap applies: 37 money, 15 experience and 25
    // crypto-coins each show 10 icons and 30 popularity shows 12, while an exact award of 4 shows
    // 4.
    const Case cases[] = {
        {"money, automatic", [] { Player::AddtMoney(37, kFrom, true, true); }, "MoneyParticle", 10, 30},
        {"money, exact", [] { Player::AddtMoney(4, kFrom, true, false); }, "MoneyParticle", 4, 30},
        {"experience, automatic", [] { Player::AddtXP(15, kFrom, true, true); }, "XPParticle", 10, 30},
        {"popularity, automatic", [] { Player::AddtPopularity(30, kFrom, true, true, true); },
         "PopularityParticle", 12, 80},
        {"crypto-coins, automatic", [] { Player::AddBitcoin(kFrom, 25, true, true); },
         "CryptocurrencyParticle", 10, 80},
    };
    for (const Case& c : cases) {
        Frames(180);  // earlier streams have landed
        c.award();
        EXPECT_EQ(IconsMadeOver(c.icon, c.frames), c.icons) << c.what;
    }
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(EffectStream, MoneyCoinsLeaveOnePerFrameAndTheLabelCountsUpThenShowsTheBalance) {
    // A round start makes the stages easy to tell apart: ten coins count the label from 100 to
    // 110, then the real balance of 137 replaces it.
    Player::SetMoney(100);
    Frames(2);
    ASSERT_EQ(MoneyLabel()->text(), "100");
    auto* refresh = Find("HUD/SafeArea/TopBar/Money/Value")->GetComponent<MoneyText>();
    AddMoney* effect = AddMoney::GetAddMoney();

    Player::AddtMoney(37, kFrom, true, true);
    for (int f = 1; f <= 10; ++f) {
        world->Frame(kDt);
        // The count equals the frame number only if one coin leaves per frame and none has landed
        // within the first ten.
        EXPECT_EQ(static_cast<int>(Icons("MoneyParticle").size()), f) << "frame " << f;
    }
    EXPECT_FALSE(effect->streaming());

    std::vector<std::string> shown{MoneyLabel()->text()};
    bool balanceCommittedWhileFlying = false;
    // The limit of 180 frames, three seconds, turns a coin that never lands into a failed check
    // instead of an endless loop.
    for (int f = 0; f < 180 && effect->iconsInFlight() > 0; ++f) {
        EXPECT_FALSE(refresh->enabled()) << "the live refresh waits for the last coin";
        world->Frame(kDt);
        // The balance is committed on its own schedule and does not wait for the coins; this
        // remembers having seen 137 with coins still in the air.
        if (Player::GetMoney() == 137 && effect->iconsInFlight() > 0) balanceCommittedWhileFlying = true;
        // Only changes are stored, so two coins landing in one frame add a single entry.
        if (MoneyLabel()->text() != shown.back()) shown.push_back(MoneyLabel()->text());
    }
    EXPECT_TRUE(balanceCommittedWhileFlying);
    EXPECT_TRUE(refresh->enabled());
    // The refresh has just been switched on again and needs a frame to write the balance.
    world->Frame(kDt);
    shown.push_back(MoneyLabel()->text());
    // Coins that land in the same frame count up together; the label only ever rises, by one a coin.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "100");
    EXPECT_EQ(shown[shown.size() - 2], "110");
    EXPECT_EQ(shown.back(), "137");
    // Stops before the last entry, since the jump from 110 to 137 is the refresh and not a
    // landing.
    for (size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_GT(std::stoi(shown[i]), std::stoi(shown[i - 1]));
    // One sound per coin, not per unit of the 37 awarded.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound_money"), 10);
}

TEST_F(EffectStream, ArrivalsCountOnlyOnLabelsHoldingANumber) {
    struct Case {
        const char* text;
        std::optional<std::string> money;
        std::optional<std::string> crypto;
    };
    // Money joins the digits it finds: "7 (+2)" reads as 72 and becomes 73. Crypto takes the
    // number in front of a parenthesis, so the same text gives 8, and a plain "0" or a bare "(3)"
    // gives nothing. An empty result means that the label is left alone, as with the 24-digit
    // number.
    const Case cases[] = {
        {"1,234", "1,235", std::nullopt},
        {"0", "1", std::nullopt},
        {"-5", "-4", std::nullopt},  // a debt counts toward zero, not away from it
        {"Loading", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"123456789012345678901234", std::nullopt, std::nullopt},
        {"7 (+2)", "73", "8"},
        {" 41 (x)", "42", "42"},
        {"abc (1)", "2", std::nullopt},
        {"(3)", "4", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddMoney::CountedUp(c.text), c.money) << c.text;
        EXPECT_EQ(AddCryptocurrency::CountedUp(c.text), c.crypto) << c.text;
    }

    // A coin landing on a placeholder leaves it be, and the label still comes back.
    auto* refresh = Find("HUD/SafeArea/TopBar/Money/Value")->GetComponent<MoneyText>();
    Player::AddtMoney(3, kFrom, false, true);
    MoneyLabel()->SetText("Loading");
    for (int f = 0;
         f < 150 && AddMoney::GetAddMoney()->iconsInFlight() + int(AddMoney::GetAddMoney()->streaming()) > 0;
         ++f) {
        world->Frame(kDt);
        // Put back each frame while the refresh is off, so that every landing meets the
        // placeholder. Once the refresh is on the test stops writing, and the text is checked
        // before another frame can replace it.
        if (!refresh->enabled()) MoneyLabel()->SetText("Loading");
    }
    EXPECT_EQ(MoneyLabel()->text(), "Loading");
    EXPECT_TRUE(refresh->enabled());
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(EffectStream, WithEffectsOffNothingFliesAndTheBalanceStillGrows) {
    Player::LockItem("prop_setting_enable_particles");
    Player::AddtMoney(37, kFrom, true, true);
    Player::AddtPopularity(5, kFrom, true, true, true);
    // The 70 frames also give the balance time to be committed before it is read.
    EXPECT_EQ(IconsMadeOver("MoneyParticle", 70), 0);
    EXPECT_TRUE(Icons("PopularityParticle").empty());
    EXPECT_EQ(Player::GetMoney(), 37);
    EXPECT_EQ(MoneyLabel()->text(), "37");

    // Switched off while coins are on their way: no more leave, the label is live again at once.
    Player::UnlockItem("prop_setting_enable_particles");
    Player::AddtMoney(10, kFrom, false, true);
    Frames(3);
    Player::LockItem("prop_setting_enable_particles");
    Frames(1);
    // One coin left in each of the three frames before the lock; the frame after it adds no fourth
    // and leaves the three in flight.
    EXPECT_EQ(Icons("MoneyParticle").size(), 3u);
    EXPECT_TRUE(Find("HUD/SafeArea/TopBar/Money/Value")->GetComponent<MoneyText>()->enabled());
}

TEST_F(EffectStream, AcceleratingStreamsAndRestarts) {
    // Popularity: the first heart after about 0.22 s, then faster and faster.
    AddPopularity* hearts = AddPopularity::GetAddPopularity();
    hearts->Add(kFrom, 12);
    Frames(13);  // 0.217 s
    EXPECT_EQ(hearts->amountCounter, 0);
    Frames(1);  // 0.233 s
    EXPECT_EQ(hearts->amountCounter, 1);

    // A second experience stream during one starts the count again with its own amount.
    Frames(120);
    AddXP* stars = AddXP::GetAddXP();
    stars->Add(kFrom, 10);
    Frames(4);
    EXPECT_EQ(stars->amountCounter, 4);
    stars->Add(kFrom, 3);
    EXPECT_EQ(stars->amount, 3);
    // The count drops to zero inside Add itself, before a frame has run.
    EXPECT_EQ(stars->amountCounter, 0);
    // Five frames would have carried the old stream of ten on to five more stars. Three shows that
    // the new amount replaced it, and the four stars already out are not counted.
    EXPECT_EQ(IconsMadeOver("XPParticle", 5), 3);
}

TEST_F(EffectStream, TheRunStartsWithOneMoreExperiencePointAndTheLabelFollowsAwards) {
    Frames(70);  // the start's point is committed
    EXPECT_EQ(Player::GetInt("stats_total_xp", 0), 1);
    EXPECT_EQ(Player::GetXP(), 1);
    // An award of zero adds nothing, so the 1 in the text is the start's own point.
    Player::AddtXP(0, kFrom, true, true);
    EXPECT_EQ(Text("HUD/SafeArea/TopBar/Level/XPBar/XPText"), "1/2");
}

}  // namespace
}  // namespace game::test
