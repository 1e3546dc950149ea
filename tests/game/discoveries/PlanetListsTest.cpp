/*
 * Tests the list of featured planets, the expedition pick made in it, and the list that sells
 * stored records. Tests write planets through StarCatalogue, let a list build its entries in a
 * frame, then press buttons and read the money, the counters and the entries left. The pick lives
 * in a FeaturedPlanetChoice that the fixture binds as a world service, so the list and the test
 * see the same object. Lists catch up with the store in a later frame, which is why most checks
 * come after a call to Frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/planets/FeaturedPlanetChoice.h"
#include "game/discoveries/planets/FeaturedPlanetList.h"
#include "game/discoveries/planets/PlanetList.h"
#include "game/discoveries/planets/PlanetManager.h"
#include "game/discoveries/planets/SelectExpeditionPlanetButton.h"
#include "game/discoveries/ui/ClassSale.h"
#include "game/presentation/buttons/PressButton.h"
#include "support/SentenceCoverage.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;

namespace {

TEST(PlanetClasses, LettersAndNumbersBothWays) {
    using C = PlanetManager::PlanetClasses;
    // Numbers 0 to 3 stand for A to D. A number outside that range gives an empty optional, and a
    // string that is not exactly one of those capital letters gives -1.
    const char* letters[] = {"A", "B", "C", "D"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(C::ClassToStr(c), letters[c]);
        EXPECT_EQ(C::StrToClass(letters[c]), c);
    }
    for (int c : {-1, 4, 100}) EXPECT_FALSE(C::ClassToStr(c).has_value()) << c;
    for (const char* s : {"E", "a", "", "AB", "-"}) EXPECT_EQ(C::StrToClass(s), -1) << s;
}

TEST(PlanetSentences, EveryOneInEveryLanguage) {
    // The sentences are written out by hand, so this test covers a new one only once it is added
    // here.
    test_support::ExpectEverySentenceInEveryLanguage(
        {"Discovery lists", "Featured", "No planet records yet", "No asteroid records yet",
         "No planet featured yet: the first planet found of each class shows here",
         "Pick the planet the next robot expedition flies to", "Planet explorer",
         "Mines ores on the planets robots reached", "No robots on a planet yet", "Pick a planet",
         "Choose a single table", "Planet observer", "Asteroid observer", "Record seller", "Coin miner",
         "Robot watcher", "Meteor watcher"});
}

class PlanetListsTest : public game::test::DiscoveryFixture {
  protected:
    void SetUp() override {
        DiscoveryFixture::SetUp();
        // The base fixture may have bound its services to another world. This binds the missions
        // and the same recorded economy to the world the lists live in, so their coin effects
        // reach the fixture.
        UseWorld(world);
        choice = std::make_shared<FeaturedPlanetChoice>();
        // The same object is bound under the interface and under its own type, so both lookups
        // share one pick.
        world.services().Bind<IFeaturedPlanetList>(choice);
        world.services().Bind<FeaturedPlanetChoice>(choice);
        sa::Templates::Default().Register("TestFeaturedEntry", [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* o = w.CreateObject("Entry", parent);
            auto* s = o->AddComponent<SelectExpeditionPlanetButton>();
            s->button = sa::Handle<PressButton>(o->AddComponent<PressButton>());
            s->icon = sa::Handle<sa::Image>(w.CreateObject("Icon", o)->AddComponent<sa::Image>());
            s->okIcon = w.CreateObject("Ok", o)->handle();
            return o;
        });
        // Unlike the entry above, this one connects nothing: the list has to find the picture,
        // labels and button among the children.
        sa::Templates::Default().Register("TestPlanetElement", [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* o = w.CreateObject("Element", parent);
            w.CreateObject("Picture", o)->AddComponent<sa::Image>();
            w.CreateObject("Name", o)->AddComponent<sa::Label>();
            w.CreateObject("Price", o)->AddComponent<sa::Label>();
            w.CreateObject("Sell", o)->AddComponent<PressButton>();
            return o;
        });
    }
    // Each frame is exactly one fixed step long, so work done once per step advances by one in
    // each frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(world.fixedDeltaTime());
    }
    // The first planet saved for a class becomes its featured planet, and later ones of that class
    // leave it in place.
    static void Feature(int classNumber, const std::string& name) {
        StarCatalogue::SaveStarLiteMethod2("", StarEntity2(name, classNumber, "planet"), 1);
    }
    // Stores a full record, the kind that can be sold, with a tiny picture because its content
    // does not matter here.
    static void StoreFull(const std::string& name, int classNumber, const std::string& type = "planet") {
        StarEntity e(name, sa::Picture(4, 4), {}, {}, classNumber, type);
        StarCatalogue::SaveStar(name, e);
    }
    FeaturedPlanetList* MakeFeaturedList() {
        auto* list = world.CreateObject("Featured")->AddComponent<FeaturedPlanetList>();
        // The template name has to be set before the first frame, in which the list builds its
        // entries.
        list->button = "TestFeaturedEntry";
        Frames(1);
        return list;
    }
    PlanetList* MakePlanetList(const std::string& type) {
        sa::GameObject* o = world.CreateObject("List");
        auto* list = o->AddComponent<PlanetList>();
        list->resource = "TestPlanetElement";
        // The type, like the template and the button, is set before the frame that fills the list,
        // because it decides which records are shown.
        list->type = type;
        list->sellAllButton = sa::Handle<PressButton>(world.CreateObject("SellAll")->AddComponent<PressButton>());
        Frames(1);
        return list;
    }
    // Skips handles whose entry is gone and keeps the order of the list, so tests can compare the
    // order as well as the content.
    static std::vector<std::string> Keys(const FeaturedPlanetList& list) {
        std::vector<std::string> keys;
        for (const auto& e : list.entries())
            if (e.get()) keys.push_back(e.get()->key);
        return keys;
    }
    static std::string Entries(const PlanetList& list) {
        std::string out;
        for (const auto& b : list.buttons) {
            if (!b.get()) continue;
            // The button is a child of the element, so the parent's name is the record's name. A
            // hidden button adds "(sold)", and each entry ends in a space: two records read
            // "Gliese-1001 Kepler-2002 ".
            out += b->gameObject().parent()->name() + (b->gameObject().activeSelf() ? "" : "(sold)") + " ";
        }
        return out;
    }
    static PressButton* SellButtonOf(PlanetList& list, const std::string& name) {
        for (const auto& b : list.buttons)
            if (b.get() && b->gameObject().parent()->name() == name) return b.get();
        // Gives null when no live entry has that name.
        return nullptr;
    }

    sa::World world;
    std::shared_ptr<FeaturedPlanetChoice> choice;
};

}  // namespace

TEST_F(PlanetListsTest, FeaturedListShowsTheLowestClassFirstAndRefreshesOnANewFeaturedPlanet) {
    Feature(0, "Kepler-1111");
    Feature(2, "Gliese-2222");
    FeaturedPlanetList* list = MakeFeaturedList();
    // The highest class number comes first, so class 2 stands before class 0, and class 3 later
    // goes ahead of both.
    EXPECT_EQ(Keys(*list), (std::vector<std::string>{"featured_planet2", "featured_planet0"}));
    EXPECT_EQ(list->entries().front()->icon->sprite(), StarEntity2::SpriteNameForClass(2, false));

    Feature(3, "Newton-3333");
    Feature(3, "Newton-4444");  // not featured: class 3 has its planet
    // Nobody calls Refresh here: the list has to notice the new planet by itself within one frame.
    Frames(1);
    EXPECT_EQ(Keys(*list), (std::vector<std::string>{"featured_planet3", "featured_planet2", "featured_planet0"}));
    EXPECT_EQ(list->entries().front()->starEntity.name, "Newton-3333");
}

TEST_F(PlanetListsTest, PickSurvivesARefreshWhileItsPlanetIsStillFeaturedAndClearsOtherwise) {
    Feature(1, "Kepler-5555");
    Feature(3, "Newton-6666");
    FeaturedPlanetList* list = MakeFeaturedList();
    EXPECT_FALSE(choice->Selected().has_value());

    list->entries().back()->Select();  // class 1
    ASSERT_TRUE(choice->Selected().has_value());
    EXPECT_EQ(choice->Selected()->key, "featured_planet1");
    EXPECT_EQ(choice->Selected()->planet.name, "Kepler-5555");

    // Class 2 goes between the two entries, so the picked one moves to third place. The pick has
    // to follow its key and planet, not its position.
    Feature(2, "Gliese-7777");
    Frames(2);
    ASSERT_EQ(list->entries().size(), 3u);
    ASSERT_NE(list->selectedButton.get(), nullptr);
    EXPECT_EQ(list->selectedButton->key, "featured_planet1");
    EXPECT_TRUE(list->selectedButton->IsSelected());
    EXPECT_EQ(choice->Selected()->planet.name, "Kepler-5555");

    // The key now holds another planet: the pick is gone, in the list and for the launch.
    Player::Set(CatalogueKeys::FeaturedPlanet(1), StarEntity2("Kepler-8888", 1, "planet").ToJsonText());
    list->Refresh();
    Frames(1);
    EXPECT_EQ(list->selectedButton.get(), nullptr);
    EXPECT_FALSE(choice->Selected().has_value());
    // So is a pick whose key was deleted.
    list->entries().front()->Select();
    ASSERT_TRUE(choice->Selected().has_value());
    // The front entry is class 3, so this deletes the key just picked. No frame or refresh
    // follows, so Selected itself has to check the store.
    Player::RemoveKey(CatalogueKeys::FeaturedPlanet(3).name());
    EXPECT_FALSE(choice->Selected().has_value());
}

TEST_F(PlanetListsTest, PlanetsRobotsWorkOnCannotBePickedAgain) {
    Feature(0, "Kepler-1212");
    Feature(2, "Gliese-3434");
    FeaturedPlanetList* list = MakeFeaturedList();
    StarCatalogue::AddToAvailableRobotPlanets(StarEntity2("Gliese-3434", 2, "planet"));
    Frames(1);
    // Highest class first: index 0 is Gliese-3434, where robots now work, and index 1 is the
    // planet still free to pick.
    SelectExpeditionPlanetButton* working = list->entries()[0].get();
    SelectExpeditionPlanetButton* free = list->entries()[1].get();
    EXPECT_FALSE(working->button->enabled);
    EXPECT_TRUE(working->okIcon->activeSelf());
    EXPECT_TRUE(free->button->enabled);
    EXPECT_FALSE(free->okIcon->activeSelf());
}

TEST_F(PlanetListsTest, RecordListSellsOneRecordOnceAndSellAllTheRestOfItsType) {
    StoreFull("Gliese-1001", 1);
    StoreFull("Kepler-2002", 0);
    StoreFull("Rock-3003", 3, "asteroid");
    PlanetList* planets = MakePlanetList("planet");
    EXPECT_EQ(Entries(*planets), "Gliese-1001 Kepler-2002 ");
    EXPECT_TRUE(planets->sellAllButton->gameObject().activeSelf());
    // Counts by type, so the asteroid is left out.
    EXPECT_EQ(PlanetList::CountStarType("planet"), 2);

    PressButton* sell = SellButtonOf(*planets, "Gliese-1001");
    ASSERT_NE(sell, nullptr);
    sell->onClick.Invoke();
    // The class 1 record pays 1200. The class 0 record sold below pays 2000, which makes 3200 in
    // all.
    EXPECT_EQ(Money(), 1200);
    sell->onClick.Invoke();  // the old entry's button, gone at the frame's end: nothing more is paid
    EXPECT_EQ(Money(), 1200);
    Frames(1);
    EXPECT_EQ(Entries(*planets), "Kepler-2002 ");

    planets->SellAll();
    Frames(1);
    EXPECT_EQ(Money(), 1200 + 2000);
    EXPECT_EQ(coinEffects.back(), 100);
    EXPECT_EQ(Entries(*planets), "");
    EXPECT_FALSE(planets->sellAllButton->gameObject().activeSelf());
    EXPECT_TRUE(StarCatalogue::HasStar("Rock-3003"));  // another type stays
    // The counter reads 4 after two planet sales, two for each, so it is not a plain count of
    // records.
    EXPECT_EQ(Player::GetInt("stats_total_star_sell_type_planet", 0), 2 + 2);
}

// A record the list shows may be sold elsewhere before the tap: a class sale running one record per
// step, or any other sale. The list's button then pays nothing and counts nothing.
TEST_F(PlanetListsTest, RecordSoldElsewhereBeforeTheTapCountsAsSold) {
    StoreFull("Gliese-4004", 2);
    StoreFull("Gliese-5005", 2);
    PlanetList* planets = MakePlanetList("planet");
    // Both buttons are taken before the class sale and pressed after it, so they act as taps on a
    // list that still shows records already sold.
    PressButton* first = SellButtonOf(*planets, "Gliese-4004");
    PressButton* second = SellButtonOf(*planets, "Gliese-5005");
    ClassSale::Sell("planet", 2);
    Frames(3);
    // Remembers the totals once the class sale is over: two class 2 records at 800 make 1600.
    // Neither the taps nor SellAll may change them.
    const int paid = Money(), sold = Player::GetInt("stats_total_star_sell_type_planet", 0);
    EXPECT_EQ(paid, 2 * 800);
    first->onClick.Invoke();
    second->onClick.Invoke();
    planets->SellAll();
    EXPECT_EQ(Money(), paid);
    EXPECT_EQ(Player::GetInt("stats_total_star_sell_type_planet", 0), sold);
    // No frame runs after SellAll, so the list must have dropped its entries by now; a button
    // merely hidden would still be listed as "(sold)".
    EXPECT_EQ(Entries(*planets), "");
}
