/*
 * Holds the agency office's list of upgrade offers against what the rest of the game expects. The
 * first test compares the offered item codes with the flags named here, and the second passes the
 * office's texts to the check for every language. Both read kAgencyUpgradeOffers directly, without
 * building a world.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/agency/services/ServiceKeys.h"
#include "game/discoveries/ShopManager.h"
#include "game/rockets/minigames/AsteroidGallery.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "scenes/main/AgencyOffice.h"
#include "support/SentenceCoverage.h"

namespace {

// The office sells exactly the upgrades the game reads, each once: a code spelt otherwise would be
// paid for and never act.
TEST(AgencyOffice, EveryOfferUnlocksAFlagTheGameReads) {
    // The final comparison works both ways: an offer whose code is not listed here fails, and so
    // does a flag listed here that no offer unlocks.
    const std::set<std::string> read = {
        "NegativeFunds",  // the purchases' own rule
        "GreaterXP",      // the experience gain's
        game::ShopManager::kGreaterValuation,
        game::TableUpgradePurchase::kDiscountItem,
        game::AsteroidGallery::kRevenueFlag,
        game::ServiceKeys::kGreaterInternetRevenue,
        game::ServiceKeys::kGreaterDefenseRevenue,
    };
    std::set<std::string> offered;
    for (const scenes::AgencyUpgradeOffer& offer : scenes::kAgencyUpgradeOffers) {
        // The set would silently swallow a repeated code, so the result of insert is what reveals
        // a duplicate.
        EXPECT_TRUE(offered.insert(offer.itemCode).second) << offer.itemCode << " offered twice";
        EXPECT_GT(offer.price, 0) << offer.itemCode;
        EXPECT_GE(offer.level, 1) << offer.itemCode;
    }
    EXPECT_EQ(offered, read);
}

TEST(AgencyOffice, ItsSentencesInEveryLanguage) {
    std::vector<std::string> sentences = {"Agency upgrades", "New agency upgrade", "Bonus moment!", "Time left:",
                                          "Tap as fast as you can to empty the bonus pot before the time runs out!"};
    for (const scenes::AgencyUpgradeOffer& offer : scenes::kAgencyUpgradeOffers) {
        sentences.push_back(offer.name);
        sentences.push_back(offer.about);
    }
    test_support::ExpectEverySentenceInEveryLanguage(sentences);
}

}  // namespace
