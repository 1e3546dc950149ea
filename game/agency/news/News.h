#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}

namespace game {

// The news ticker's queue: the ticker shows the first text and moves on; the last one stays and
// repeats until news arrives. Now and then a world news is queued at random.
class News : public sa::Component {
  public:
    static constexpr float kRandomDrawSeconds = 0.5f;
    // A world news is queued when a draw in [-100, 100) hits this: 1 in 200.
    static constexpr int kRandomDrawMin = -100;
    static constexpr int kRandomDrawEnd = 100;
    static constexpr int kRandomDrawHit = 46;

    static News* GetNews();
    // The world news, in English.
    static const std::vector<std::string>& WorldNews();
    // A news about the agency: the format is translated first, then filled, "{0}" with the agency
    // name and "{1}", "{2}", ... with `more`. The name is only ever an argument, never read as a format.
    static std::string AgencyNews(std::string_view englishFormat, const std::vector<std::string>& more = {});

    // Appends the translated text.
    void AddToQueueNews(std::string_view text);
    // Queues an agency news: the format is translated, then filled with the agency name (and more).
    void AddAgencyNewsToQueue(std::string_view englishFormat, const std::vector<std::string>& more = {});
    // The first queued text onto the label; an empty queue leaves the label as it is.
    void Show();
    // Drops the first queued text unless it is the only one.
    void Pop();

    sa::Handle<sa::Label> newsText;
    std::vector<std::string> randomNews = WorldNews();
    float newsTimerRandom = 0.f;
    std::deque<std::string> queue;

    static inline sa::Handle<News> reference;

  protected:
    void Awake() override;
    void Update(float dt) override;
};

}  // namespace game
