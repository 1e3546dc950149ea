/*
 * Holds finished, already translated texts in a queue that other code fills and a reader consumes
 * from the front. Show and Pop are separate steps, so a text stays queued while it is on screen
 * and the reader decides when it is done. Update adds a random world news from time to time
 * through the same translating path as other plain news.
 */
#include "game/agency/news/News.h"

#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "engine/util/TextUtil.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/core/translation/AgencyNameRule.h"

namespace game {

News* News::GetNews() {
    return FindManager(reference);
}

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Each News copies it into randomNews and can change that copy freely.
const std::vector<std::string>& News::WorldNews() {
    static const std::vector<std::string> kWorldNews = {
        "News: Fragments of another planet found on Brazil",
        "News: Tsunami hits Japan",
        "News: Tsunami hits Indonesia",
        "News: Magnitude 5.5 earthquake hits Chile",
        "News: Space agency Quorvex discovers new asteroid 23,000,000 km from Earth.",
        "News: New generation of video games creates confusion in the supermarket.",
        "News: The Spatial Agency Dulvane announces that it can go to Mars in 2032",
        "News: New generation of video games is launched",
        "News: Scientist says this year could have a new solar storm",
        "News: Scientist says hologram is impossible, due to the density of the air.",
        "News: Scientist discovers new species in the Amazon rainforest in Brazil.",
        "News: New model of bracelet with projector is launched by Trennow corporation",
    };
    return kWorldNews;
}

// The format is looked up with its placeholders still in place, since a filled text would differ
// for each agency name. For "{0} reached {1}" with more holding "Mars", the arguments are the
// name, then "Mars".
std::string News::AgencyNews(std::string_view englishFormat, const std::vector<std::string>& more) {
    // The agency name is the player's own text: an argument only, and any markup in it shown as typed.
    std::vector<std::string> args{AgencyNameRule::ForRichText(Player::GetAgencyName())};
    args.insert(args.end(), more.begin(), more.end());
    return sa::TextUtil::FormatWith(Translation::Translate(englishFormat), args);
}

void News::Awake() {
    reference = sa::Handle<News>(this);
}

// The translation is fixed on entry, so a later change of language does not alter texts already
// waiting.
void News::AddToQueueNews(std::string_view text) {
    queue.push_back(Translation::Translate(text));
}

void News::AddAgencyNewsToQueue(std::string_view englishFormat, const std::vector<std::string>& more) {
    // Already translated: translating the filled text again would strip the name's shown markup.
    queue.push_back(AgencyNews(englishFormat, more));
}

void News::Show() {
    if (queue.empty()) return;
    if (sa::Label* label = newsText.get()) label->SetText(queue.front());
}

void News::Pop() {
    if (queue.size() > 1) queue.pop_front();
}

void News::Update(float dt) {
    newsTimerRandom += dt;
    // Draws happen slightly more than half a second apart. At 1 chance in 200 that is one world
    // news in roughly 100 seconds on average.
    if (newsTimerRandom <= kRandomDrawSeconds) return;
    sa::Random& random = sa::Random::Default();
    // The empty check keeps an emptied list from being indexed.
    if (random.Range(kRandomDrawMin, kRandomDrawEnd) == kRandomDrawHit && !randomNews.empty())
        AddToQueueNews(randomNews[random.Choice(randomNews.size())]);
    // Reset whether or not the draw hit, so each wait allows one draw however long the frame was.
    newsTimerRandom = 0.f;
}

}  // namespace game
