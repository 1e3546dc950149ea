#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
class RectTransform;
}  // namespace sa

namespace game {

class News;

// The ticker's animation: the news label runs from the strip's right edge until it has left the left
// one. Each run shows the current news and, once done, moves the queue on.
class NewsTickerScroll : public sa::Component {
  public:
    float speed = 180.f;  // canvas units a second
    float gap = 80.f;     // blank run between two texts
    sa::Handle<sa::Label> label;
    sa::Handle<sa::RectTransform> strip;

    float position() const { return x_; }

  protected:
    void Update(float dt) override;

  private:
    void BeginRun(News* news);
    float TextWidth() const;

    bool running_ = false;
    float x_ = 0.f;
    float width_ = 0.f;
};

}  // namespace game
