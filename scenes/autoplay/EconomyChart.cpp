/*
 * Draws the samples as a line chart on an off-screen surface and saves it as a PNG. SavePng first
 * finds the range of all series and widens it to round steps; the two mappings X and Y then turn
 * hours and amounts into pixels for the grid, the axes and the lines. Later drawing covers
 * earlier, so the background comes first and the legend last. Failures are returned as false with
 * the reason in why.
 */
#include "scenes/autoplay/EconomyChart.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Png.h"

namespace scenes {

namespace {

// Margins in pixels around the plot; the left one holds the amounts, the bottom one the hours and
// the axis title.
constexpr float kLeft = 130.f, kRight = 30.f, kTop = 80.f, kBottom = 90.f;

struct Series {
    const char* name;
    sa::Color color;
    std::function<double(const EconomySample&)> value;
};

// A round step for about `ticks` divisions of `range`: 1, 2 or 5 times a power of ten.
double NiceStep(double range, int ticks) {
    // For a range of 3400 and 6 ticks, raw is about 567 and p is 100; 100, 200 and 500 are too
    // small, so the step is 1000. The lower bound on raw keeps the logarithm defined for an empty
    // range.
    const double raw = std::max(range / ticks, 1e-9);
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p) return m * p;
    return 10.0 * p;
}

// Shortens by size, ignoring the sign: 1500 becomes "1.5k", -2000000 becomes "-2M" and 250 stays
// "250".
std::string Short(double v) {
    const double a = std::fabs(v);
    char buf[32];
    if (a >= 1e6)
        std::snprintf(buf, sizeof buf, "%gM", v / 1e6);
    else if (a >= 1e3)
        std::snprintf(buf, sizeof buf, "%gk", v / 1e3);
    else
        std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

void Text(sa::Renderer& r, const std::string& s, float x, float y, float w, float h, float size, sa::HAlign ha,
          const sa::Color& c = sa::Color::Hex(0xB8C0E6)) {
    sa::TextStyle st;
    st.fontSize = size;
    st.color = c;
    st.hAlign = ha;
    st.vAlign = sa::VAlign::Middle;
    st.wrap = false;
    st.richText = false;
    sa::TextRenderer::Default().Draw(r, s, st, sa::Rect(x, y, w, h));
}

}  // namespace

bool EconomyChart::SavePng(const std::vector<EconomySample>& samples, const std::string& title, const std::string& file,
                           std::string& why) {
    auto renderer = sa::Renderer::CreateHeadless(kWidth, kHeight);
    if (!renderer) {
        why = "no drawing surface";
        return false;
    }
    sa::Renderer& r = *renderer;
    const std::vector<Series> series = {
        {"money on hand", sa::Color::Hex(0xFFC93C), [](const EconomySample& s) { return double(s.money); }},
        {"earned from sales", sa::Color::Hex(0x5BE37D), [](const EconomySample& s) { return double(s.incomeSales); }},
        {"earned otherwise", sa::Color::Hex(0x3CD6FF), [](const EconomySample& s) { return double(s.incomeOther); }},
        {"spent", sa::Color::Hex(0xFF6FAE),
         [](const EconomySample& s) {
             return double(s.spendDepartments + s.spendSlots + s.spendTables + s.spendUpgrades);
         }},
    };
    // Starting from 0 and 1 keeps the zero line inside the chart and the height above zero, even
    // without samples.
    double maxY = 1.0, minY = 0.0;
    for (const EconomySample& s : samples)
        for (const Series& se : series) {
            maxY = std::max(maxY, se.value(s));
            minY = std::min(minY, se.value(s));
        }
    // At least one minute, because X divides by it and a run may hold just the sample at minute 0.
    const double hours = samples.empty() ? 1.0 : std::max(1.0 / 60.0, samples.back().minute / 60.0);
    const double stepY = NiceStep(maxY - minY, 6);
    // Both ends move outward to whole steps: with a step of 1000, a top of 3400 becomes 4000 and a
    // bottom of -200 becomes -1000.
    maxY = std::ceil(maxY / stepY) * stepY;
    minY = std::floor(minY / stepY) * stepY;
    const float plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto X = [&](double h) { return kLeft + static_cast<float>(h / hours) * plotW; };
    // Pixels count downward, so the share of the range is subtracted: minY lands on the bottom
    // edge and maxY on the top.
    auto Y = [&](double v) { return kTop + plotH - static_cast<float>((v - minY) / (maxY - minY)) * plotH; };

    r.Clear(sa::Color::Hex(0x0B1026));
    r.FillRect(sa::Rect(kLeft, kTop, plotW, plotH), sa::Color::Hex(0x18214A));
    const sa::Color grid = sa::Color::Hex(0x2E3D7A), axis = sa::Color::Hex(0xB8C0E6);
    // The half step of slack keeps the top line when repeated adding drifts slightly past maxY.
    for (double v = minY; v <= maxY + stepY * 0.5; v += stepY) {
        r.DrawLine({kLeft, Y(v)}, {kLeft + plotW, Y(v)}, 1.f, grid);
        Text(r, Short(v), 0.f, Y(v) - 15.f, kLeft - 12.f, 30.f, 22.f, sa::HAlign::Right);
    }
    const double stepX = NiceStep(hours, 8);
    for (double h = 0.0; h <= hours + stepX * 0.01; h += stepX) {
        r.DrawLine({X(h), kTop}, {X(h), kTop + plotH}, 1.f, grid);
        Text(r, Short(h), X(h) - 50.f, kTop + plotH + 8.f, 100.f, 30.f, 22.f, sa::HAlign::Center);
    }
    r.DrawLine({kLeft, kTop}, {kLeft, kTop + plotH}, 2.f, axis);
    // Drawn at the amount zero, which lies above the bottom edge when some value is negative.
    r.DrawLine({kLeft, Y(0.0)}, {kLeft + plotW, Y(0.0)}, 2.f, axis);
    Text(r, "hours of play", kLeft, kHeight - 44.f, plotW, 34.f, 24.f, sa::HAlign::Center);
    Text(r, title, kLeft, 14.f, plotW, 40.f, 30.f, sa::HAlign::Left, sa::Color::White());

    for (const Series& se : series) {
        // Each segment joins a sample to the one before it, so a single sample draws no line.
        for (size_t i = 1; i < samples.size(); ++i)
            r.DrawLine({X(samples[i - 1].minute / 60.0), Y(se.value(samples[i - 1]))},
                       {X(samples[i].minute / 60.0), Y(se.value(samples[i]))}, 3.f, se.color);
    }
    // The legend in the plot's top-left corner.
    float ly = kTop + 14.f;
    for (const Series& se : series) {
        r.FillRect(sa::Rect(kLeft + 20.f, ly + 11.f, 36.f, 6.f), se.color);
        Text(r, se.name, kLeft + 66.f, ly, 360.f, 28.f, 22.f, sa::HAlign::Left, sa::Color::White());
        ly += 32.f;
    }

    const std::vector<uint8_t> png = sa::Png::Encode(r.ReadPixels());
    if (png.empty()) {
        why = "the picture could not be encoded";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Checked after closing, so an open, write or flush that failed is reported here.
    if (!out) {
        why = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace scenes
