/*
 * Checks that the stored records of discoveries and ores survive being written to JSON and read
 * back. Reading is lenient with single fields: numbers may come as text, and a missing or unusable
 * value keeps its default. A text that is not a JSON object gives no record, while a bad picture
 * costs only the picture and leaves a log line. Random names and the choice of shared picture by
 * class are checked here too. Tests that need log lines or player settings run on the fixture, the
 * others stand alone.
 */
#include <gtest/gtest.h>

#include "engine/util/Base64.h"
#include "engine/util/Json.h"
#include "engine/util/Png.h"
#include "engine/util/Random.h"
#include "game/discoveries/Ore.h"
#include "game/discoveries/StarEntity.h"
#include "game/discoveries/StarEntity2.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;
using game::test::DiscoveryFixture;

namespace {

// Each pixel gets a color of its own from its position, so a flipped or swapped picture would not
// compare equal. The factor 40 fits a byte up to index 6 (240), enough for the sizes used here.
sa::Picture Checker(int w, int h) {
    sa::Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.SetPixel(x, y, {uint8_t(x * 40), uint8_t(y * 40), 7, 255});
    return p;
}

}  // namespace

TEST(StarRecords, StoredFieldsComeInDeclarationOrder) {
    const StarEntity2 light("Kepler-482913", 2, "planet");
    EXPECT_EQ(light.ToJsonText(), R"({"name":"Kepler-482913","classNumber":2,"type":"planet"})");

    const StarEntity full("Gliese-1111", sa::Picture{}, {1, 2, 3, 4}, {250, 251, 252, 255}, 0, "asteroid",
                          1.5f);
    EXPECT_EQ(full.GetJSONText(),
              R"({"name":"Gliese-1111","bodyColorR":1,"bodyColorG":2,"bodyColorB":3,"bodyColorA":4,)"
              R"("landColorR":250,"landColorG":251,"landColorB":252,"landColorA":255,"image":"",)"
              R"("classNumber":0,"type":"asteroid","revenueMultiplier":1.5})");
    // The default multiplier is written as a whole number.
    EXPECT_NE(StarEntity("a", {}, {}, {}, 1, "planet").GetJSONText().find(R"("revenueMultiplier":1})"),
              std::string::npos);

    Ore ore;
    ore.id = "gold";
    ore.identifier = "Gold";
    EXPECT_EQ(ore.GetJSONText(), R"({"id":"gold","price":100,"planetClass":3,"identifier":"Gold"})");
}

TEST(StarRecords, LightRecordReadsFieldsByNameAndRefusesNonObjects) {
    EXPECT_EQ(StarEntity2::FromJson(R"({"type":"galaxy","name":"N","classNumber":"3"})"),
              StarEntity2("N", 3, "galaxy"));
    EXPECT_EQ(StarEntity2::FromJson(R"({"name":"N"})"), StarEntity2("N", 0, ""));
    // The last three are valid JSON but not objects. FromJson turns all of these into a default
    // record, so only TryFromJson tells a bad text from an empty record.
    for (const char* text : {"{err", "", "[1]", "\"planet\"", "12"}) {
        EXPECT_EQ(StarEntity2::FromJson(text), StarEntity2{}) << text;
        EXPECT_FALSE(StarEntity2::TryFromJson(text).has_value()) << text;
    }
}

TEST(StarRecords, FullRecordRoundTripsWithAndWithoutItsPicture) {
    // 5 by 3 is not square, so swapped width and height would show, and 1.25 is exact in a float,
    // so it can be compared for equality.
    const StarEntity made("Newton-999998", Checker(5, 3), {9, 8, 7, 6}, {255, 255, 255, 255}, 3, "planet",
                          1.25f);
    const auto doc = sa::Json::Parse(made.GetJSONText());
    ASSERT_TRUE(doc.has_value());

    const StarEntity withPicture(*doc, true);
    EXPECT_EQ(withPicture.texture, made.texture);
    EXPECT_EQ(withPicture.planetColor, made.planetColor);
    EXPECT_EQ(withPicture.landColor, made.landColor);
    EXPECT_EQ(withPicture.classNumber, 3);
    EXPECT_EQ(withPicture.type, "planet");
    EXPECT_EQ(withPicture.revenueMultiplier, 1.25f);
    EXPECT_TRUE(StarEntity(*doc, false).texture.Empty());

    // Fields written as text read the same; bytes out of range keep the default.
    const auto textual = sa::Json::Parse(
        R"({"name":"x","bodyColorR":"12","bodyColorG":"256","bodyColorB":"-1","classNumber":"2","revenueMultiplier":"1.5"})");
    const StarEntity read(*textual, false);
    // 256 falls back to the default 0 and is not clamped to 255; the land color and alpha are
    // missing from the text, and alpha reads as 0 too.
    EXPECT_EQ(read.planetColor, (sa::Color32{12, 0, 0, 0}));
    EXPECT_EQ(read.classNumber, 2);
    EXPECT_EQ(read.revenueMultiplier, 1.5f);
    // An empty object gives class -1 here, while the light record falls back to 0.
    EXPECT_EQ(StarEntity(sa::Json::Value::object(), true).classNumber, -1);

    // A multiplier that is no finite number keeps the default, so the record writes and reads back whole.
    for (const char* stored : {R"("NaN")", R"("-Infinity")", R"("1e39")", "1e39"}) {
        SCOPED_TRACE(stored);
        // 1e39 is an ordinary double but past the largest float, about 3.4e38, so it would turn
        // infinite when narrowed.
        const auto record = sa::Json::Parse(std::string(R"({"name":"x","revenueMultiplier":)") + stored + "}");
        ASSERT_TRUE(record.has_value());
        const StarEntity damaged(*record, false);
        EXPECT_EQ(damaged.revenueMultiplier, 1.f);
        EXPECT_EQ(StarEntity(*sa::Json::Parse(damaged.GetJSONText()), false).revenueMultiplier, 1.f);
    }
}

TEST_F(DiscoveryFixture, BadStoredPictureGivesNoPictureAndALogLine) {
    std::vector<uint8_t> png = sa::Png::Encode(Checker(4, 4));
    ASSERT_FALSE(png.empty());
    // A header claiming 5000 x 5000 (past the cap): refused before any pixel memory is made.
    std::vector<uint8_t> huge = png;
    // A PNG header holds the width in bytes 16 to 19 and the height in 20 to 23, high byte first.
    // The low two bytes of each become 0x1388, which is 5000.
    huge[18] = 0x13, huge[19] = 0x88, huge[22] = 0x13, huge[23] = 0x88;
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not Base64", "@@not base64@@"},
        {"not a PNG", sa::Base64::Encode(std::string_view("GIF89a, a picture of another kind"))},
        {"header past the size cap", sa::Base64::Encode(huge)},
        {"truncated", sa::Base64::Encode(truncated)},
    };
    for (const auto& c : cases) {
        logs.clear();
        EXPECT_FALSE(StarEntity::ParseBase64(c.text).has_value()) << c.what;
        EXPECT_FALSE(Ore::ParseBase64(c.text).has_value()) << c.what;
        EXPECT_FALSE(logs.empty()) << c.what;

        sa::Json::Value doc = StarEntity("n", {}, {}, {}, 1, "planet").GetJSONData();
        doc["image"] = c.text;
        const StarEntity read(doc, true);
        EXPECT_TRUE(read.texture.Empty()) << c.what;
        EXPECT_EQ(read.classNumber, 1) << c.what;  // the rest of the record still reads
    }
    // The unchanged file still decodes, which shows that the refusals above come from the damage.
    EXPECT_EQ(StarEntity::ParseBase64(sa::Base64::Encode(png)), Checker(4, 4));
}

TEST(StarRecords, RandomNamesStayWithinTheirRange) {
    sa::Random random(7);
    // Pairs of prefix and number, as GetRandomName draws them. The numbers of the last two pairs
    // are out of range: 0 becomes 1111 and 5000000 becomes 999998. Once the script has run out,
    // the loop below draws from the seeded generator.
    random.ScriptInts({0, 1111, 2, 999998, 1, 0, 2, 5000000});
    EXPECT_EQ(StarEntity2::GetRandomName(random), "Gliese-1111");
    EXPECT_EQ(StarEntity2::GetRandomName(random), "Newton-999998");
    EXPECT_EQ(StarEntity2::GetRandomName(random), "Kepler-1111");  // draws clamp into the range
    EXPECT_EQ(StarEntity2::GetRandomName(random), "Newton-999998");
    for (int i = 0; i < 2000; ++i) {
        const std::string name = StarEntity2::GetRandomName(random);
        const auto dash = name.find('-');
        ASSERT_NE(dash, std::string::npos);
        const std::string prefix = name.substr(0, dash);
        EXPECT_TRUE(prefix == "Gliese" || prefix == "Kepler" || prefix == "Newton") << name;
        const int number = std::stoi(name.substr(dash + 1));
        EXPECT_GE(number, 1111);
        EXPECT_LE(number, 999998);
    }
}

TEST_F(DiscoveryFixture, SharedPictureFollowsClassAndTheFlatEarthSetting) {
    const struct {
        int classNumber;
        const char* round;
        const char* flat;
    } cases[] = {
        {0, "PlanetA", "FlatA"}, {1, "PlanetB", "FlatB"}, {2, "PlanetC", "FlatC"}, {3, "PlanetD", "FlatD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StarEntity2("x", c.classNumber, "planet").GetSpriteName(), c.round);
        // GetSpriteName reads the player's setting while SpriteNameForClass takes it as an
        // argument, so the flat name can be asked for before the setting is unlocked.
        EXPECT_EQ(StarEntity2::SpriteNameForClass(c.classNumber, true), c.flat);
    }
    Player::UnlockItem("prop_setting_flat_earth");
    EXPECT_EQ(StarEntity2("x", 2, "planet").GetSpriteName(), "FlatC");
    for (int bad : {-1, 4, 100}) {
        try {
            StarEntity2::SpriteNameForClass(bad, false);
            // Reached only when no exception came, so a class outside 0 to 3 that gives a name is
            // reported.
            ADD_FAILURE() << bad;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "Class " + std::to_string(bad) + " not found!");
        }
    }
}

TEST(StarRecords, OreReadsItsFourFieldsBack) {
    // The price is stored as text here and must still read as the number 250.
    const auto ore = Ore::FromText(R"({"id":"iron","price":"250","planetClass":1,"identifier":"Iron ore"})");
    ASSERT_TRUE(ore.has_value());
    EXPECT_EQ(ore->id, "iron");
    EXPECT_EQ(ore->price, 250);
    EXPECT_EQ(ore->planetClass, 1);
    EXPECT_EQ(ore->identifier, "Iron ore");
    EXPECT_FALSE(Ore::FromText("{err").has_value());
}
