#pragma once
#include <optional>
#include <string>

#include "engine/util/Vec2.h"

namespace sa {

// What a playtest script can do to a running game. The runtime implements it on the real game;
// tests of the script language use a fake.
class PlaytestTarget {
public:
    virtual ~PlaytestTarget() = default;

    virtual float frameTime() const = 0;
    virtual void RunFrames(int frames) = 0;

    // Taps go through the normal input routing, at the element's screen point, so locked or hidden
    // elements do not react. False with a reason when there is nothing to tap, or when the topmost
    // thing at the point is not the target or inside it (the reason names what would be hit).
    virtual bool TapPath(const std::string& path, std::string& why) = 0;
    virtual bool TapTag(const std::string& tag, std::string& why) = 0;
    // In reference-resolution pixels (1080x1920, origin top-left, as a designer measures).
    virtual void TapAt(float x, float y) = 0;
    virtual void Drag(float x1, float y1, float x2, float y2, float seconds) = 0;
    virtual void Type(const std::string& text) = 0;

    // Store access through the game's own facade.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetLong(const std::string& key, long long value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // The stored value as text, or nothing when the key is absent.
    virtual std::optional<std::string> Read(const std::string& key) = 0;

    virtual std::optional<std::string> LabelText(const std::string& path) = 0;
    virtual std::optional<bool> ActiveInHierarchy(const std::string& path) = 0;
    // The value and maximum of the bar on an object (or the first bar under it); nothing without one.
    struct BarFill {
        float value = 0.f;
        float max = 0.f;
    };
    virtual std::optional<BarFill> BarOf(const std::string& /*path*/) { return std::nullopt; }

    // Where an object stands. An interface element: the centre of its box in reference pixels (as
    // tap-at takes them, so `tap-at` there taps it). A world object: its position in world units.
    // kCameraName is the main camera (in world units). Nothing, with a reason, when there is none.
    struct Position {
        Vec2 at;
        bool referencePixels = false;  // else world units
    };
    static constexpr const char* kCameraName = "camera";
    virtual std::optional<Position> PositionOf(const std::string& path, std::string& why) = 0;
    virtual std::string DumpTree() = 0;
    virtual std::string DumpStore() = 0;
    virtual bool Screenshot(const std::string& file, std::string& why) = 0;
};

}  // namespace sa
