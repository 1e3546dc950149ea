/*
 * Checks the news ticker: what it shows and in which order, how agency news are put together, and
 * when world news join the queue. Show writes the front entry to the label and Pop moves on, while
 * stepping the world drives the random draws. Translation and the default random source are shared
 * between tests, so the fixture sets them up and puts them back.
 */
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "game/agency/news/News.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/translation/Translation.h"

namespace game::test {
namespace {

using Texts = std::vector<std::string>;

class NewsQueue : public PlayerTestStore {
  protected:
    void SetUp() override {
        PlayerTestStore::SetUp();
        // The short key d ties the two languages together; the code passes the English sentence
        // and gets the text stored under the same key in the current language.
        Translation::LoadFromText(R"({"en-US":{"d":"News: Space agency {0} creates new department"},
                                      "pt-BR":{"d":"Notícias: A agência espacial {0} cria um novo departamento"}})");
        Translation::CURRENT_LANG = "en-US";
        world = std::make_unique<sa::World>();
        sa::GameObject* o = world->CreateObject("News");
        label = o->AddComponent<sa::Label>();
        label->SetText("before");
        news = o->AddComponent<News>();
        news->newsText = sa::Handle<sa::Label>(label);
        sa::Random::Default().Seed(7);
        // Drops scripted draws left in the shared generator, which would otherwise be used before
        // the seeded ones.
        sa::Random::Default().ClearScript();
    }
    void TearDown() override {
        world.reset();
        sa::Random::Default().ClearScript();
        Translation::CURRENT_LANG = "en-US";
        Translation::LoadFromText("{}");
        PlayerTestStore::TearDown();
    }
    // The ticker's runs: show, then move on; the texts shown in turn.
    Texts Runs(int n) {
        Texts shown;
        for (int i = 0; i < n; ++i) {
            news->Show();
            shown.push_back(label->text());
            news->Pop();
        }
        return shown;
    }
    std::unique_ptr<sa::World> world;
    sa::Label* label = nullptr;
    News* news = nullptr;
};

TEST_F(NewsQueue, ShownInQueueOrderAndTheLastOneRepeats) {
    EXPECT_EQ(Runs(1), Texts{"before"}) << "an empty queue leaves the label alone";
    Player::SetAgencyName("Orbita");
    for (int i = 0; i < 3; ++i)
        news->AddToQueueNews(News::AgencyNews("News: Space agency {0} creates new department"));
    news->AddToQueueNews("News: Tsunami hits Japan");
    const std::string bought = "News: Space agency Orbita creates new department";
    // Four entries over six runs: Pop removes an entry only while another follows, so the last one
    // stays and fills runs five and six.
    EXPECT_EQ(Runs(6), (Texts{bought, bought, bought, "News: Tsunami hits Japan", "News: Tsunami hits Japan",
                              "News: Tsunami hits Japan"}));
    EXPECT_EQ(news->queue.size(), 1u);
    news->AddToQueueNews("News: Tsunami hits Indonesia");
    // The repeated entry is still at the front, so it shows once more before the new one takes its
    // turn.
    EXPECT_EQ(Runs(2), (Texts{"News: Tsunami hits Japan", "News: Tsunami hits Indonesia"}));
}

TEST_F(NewsQueue, AgencyNewsTranslatesTheFormatNeverTheName) {
    Translation::CURRENT_LANG = "pt-BR";
    struct Case {
        const char* name;
        const char* expected;
    };
    // The stored name keeps letters and digits only; braces and tags in what the player typed never
    // reach the format.
    const Case cases[] = {
        {"Orbita", "Notícias: A agência espacial Orbita cria um novo departamento"},
        {"{0}{1}<b>X", "Notícias: A agência espacial 01bX cria um novo departamento"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::SetAgencyName(c.name);
        EXPECT_EQ(News::AgencyNews("News: Space agency {0} creates new department"), c.expected);
    }
    // The name from the last case is still set and fills {0}; the passed arguments start at {1}.
    // An argument that reads {0} must not be replaced by the name, so the values go in without
    // being scanned again.
    EXPECT_EQ(News::AgencyNews("Space agency {0} buys company {1} for {2} units", {"{0}", "50k"}),
              "Space agency 01bX buys company {0} for 50k units")
        << "an argument's braces stay as they are";
}

TEST_F(NewsQueue, AWorldNewsIsQueuedOnAHitOfTheHalfSecondDraw) {
    // Draws come only after more than half a second; 46 of [-100, 100) queues the news picked next.
    sa::Random::Default().ScriptInts({45, 46, 8});
    // 0.25 has an exact binary form, so two frames add up to exactly 0.5 and really test the
    // limit.
    for (int i = 0; i < 2; ++i) world->Frame(0.25f);  // exactly 0.5 s: no draw yet
    EXPECT_TRUE(news->queue.empty());
    world->Frame(0.25f);  // first draw: 45, a miss
    EXPECT_TRUE(news->queue.empty());
    EXPECT_EQ(news->newsTimerRandom, 0.f);
    // The miss set the timer back to zero, so it again takes three frames, 0.75 s, to get past
    // half a second.
    for (int i = 0; i < 3; ++i) world->Frame(0.25f);  // second draw: 46, then the pick 8
    EXPECT_EQ(news->queue, (std::deque<std::string>{News::WorldNews()[8]}));
    // Fixes the size of the list, so that the scripted pick 8 lies within its indexes 0 to 11.
    EXPECT_EQ(News::WorldNews().size(), 12u);
}

}  // namespace
}  // namespace game::test
