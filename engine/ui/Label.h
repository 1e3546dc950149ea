#pragma once
#include <string>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAlign.h"

namespace sa {

// A line or block of text with rich-text tags (colour and size), in its rect. Font size is in canvas
// units. Labels let touches pass by default.
class Label : public Graphic {
  public:
    Label() : Graphic(false) {}
    explicit Label(std::string text) : Graphic(false), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }
    bool bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    UiAlign alignment() const { return alignment_; }
    void SetAlignment(UiAlign a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool w) { wrap_ = w; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    // Text too big for the box shrinks, down to minFontSize, before it overflows or cuts a word.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on) { bestFit_ = on; }
    float minFontSize() const { return minFontSize_; }
    void SetMinFontSize(float s) { minFontSize_ = s; }
    // The smallest size interface text shrinks to (canvas units): below it text stops being legible.
    static constexpr float kLegibleSize = 26.f;

    // How the text is set at pixelScale screen pixels per canvas unit.
    TextStyle Style(const Color& color, float pixelScale) const;

    void Draw(UiPainter& painter, const UiFrame& frame) override;

  private:
    std::string text_;
    float fontSize_ = 36.f;
    bool bold_ = false;
    UiAlign alignment_ = UiAlign::MiddleCenter;
    bool wrap_ = true;
    bool richText_ = true;
    bool bestFit_ = true;
    float minFontSize_ = kLegibleSize;
};

}  // namespace sa
