#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scenes/main/MapPlaceSigns.h"
#include "support/SentenceCoverage.h"

namespace {

// Each place once, its name and the sign of the level it opens at in every language (a sign without
// its sentence would read in English).
TEST(MapPlaceSigns, EveryPlaceOnceWithItsNameAndLevelSignInEveryLanguage) {
    std::set<std::string> objects;
    std::vector<std::string> sentences = {"Reach the level on its sign to open this place.", "Observatory"};
    for (const scenes::MapPlace& p : scenes::kMapPlaces) {
        EXPECT_TRUE(objects.insert(p.object).second) << p.object << " twice";
        EXPECT_GE(p.level, 1) << p.object;
        sentences.push_back(p.name);
        if (p.level > 1) sentences.push_back("Level " + std::to_string(p.level));
    }
    test_support::ExpectEverySentenceInEveryLanguage(sentences);
}

}  // namespace
