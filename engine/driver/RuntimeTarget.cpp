/*
 * Plays the part of a player for playtest scripts and reports what the game shows. Taps, drags and
 * typing become calls on the shared Input, each followed by RunFrames so that the world handles
 * them before the method returns. Script coordinates are reference pixels with y pointing down,
 * converted to and from bottom-left screen pixels through the canvas frame. Queries look objects
 * up by path without running a frame, and report a missing one as an empty result.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/driver/TapProbe.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/world2d/WorldTap.h"

namespace sa {

// The frame's own y points up, so y is flipped against its top edge before scaling: with yMax 640,
// reference y 100 becomes 540 in the frame. ScreenToReference is the inverse.
Vec2 Runtime::ReferenceToScreen(float x, float y) const {
    // Reference pixels measure the interface column from its top-left corner.
    const UiFrame f = Canvas::ScreenSpaceFrame();
    return f.ToScreen({x, f.rect.yMax() - y});
}

// Press and release get a frame each, so the world sees the touch held before it ends. A tap
// therefore advances the game by two frames.
void Runtime::TapScreen(Vec2 pos) {
    Input::Get().Press(0, pos);
    RunFrames(1);
    Input::Get().Release(0, pos);
    RunFrames(1);
}

bool Runtime::TapPath(const std::string& path, std::string& why) {
    GameObject* o = world_->FindPath(path);
    if (!o) {
        why = "no object at that path";
        return false;
    }
    return TapObject(*o, why);
}

// Where to tap depends on the kind of object: a RectTransform gives a point through its canvas,
// and anything else goes through the world tap surface. On failure no input is sent, no frame
// runs, and why holds the reason.
bool Runtime::TapObject(GameObject& o, std::string& why) {
    if (!o.activeInHierarchy()) {
        why = "the object is hidden";
        return false;
    }
    std::optional<Vec2> point;
    if (o.GetComponent<RectTransform>()) {
        point = UiQuery::ScreenPointOf(o);
        if (!point) {
            why = "the element is under no canvas";
            return false;
        }
    } else {
        point = WorldTap::ScreenPointOf(o);
        if (!point) {
            why = "the object is neither an interface element nor a world object with a collider";
            return false;
        }
    }
    // A player's finger lands on whatever is on top: a script that taps a covered target is wrong,
    // or the game is, and either way it must not pass by tapping the cover.
    if (auto blocker = TapProbe::Blocker(*world_, o, *point)) {
        why = *blocker;
        return false;
    }
    TapScreen(*point);
    return true;
}

// Takes the first active object in the order the world returns them. If that one is covered, the
// tap fails and later matches are not tried.
bool Runtime::TapTag(const std::string& tag, std::string& why) {
    const auto found = world_->FindObjectsWithTag(tag);
    for (GameObject* o : found) {
        if (o->activeInHierarchy()) return TapObject(*o, why);
    }
    why = found.empty() ? "no object with that tag" : "every object with that tag is hidden";
    return false;
}

void Runtime::TapAt(float x, float y) { TapScreen(ReferenceToScreen(x, y)); }

void Runtime::Drag(float x1, float y1, float x2, float y2, float seconds) {
    const Vec2 a = ReferenceToScreen(x1, y1);
    const Vec2 b = ReferenceToScreen(x2, y2);
    // At least one move is made, so a drag of zero seconds still reaches its end point before the
    // release.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / options_.dt)));
    Input::Get().Press(0, a);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Input::Get().Move(0, a + (b - a) * t);
        RunFrames(1);
    }
    Input::Get().Release(0, b);
    RunFrames(1);
}

void Runtime::Type(const std::string& text) {
    Input::Get().Type(text);
    RunFrames(1);
}

// The object's own label wins over one in its children, so a script may name a button and read the
// caption inside it. BarOf searches the same way.
std::optional<std::string> Runtime::LabelText(const std::string& path) {
    GameObject* o = world_->FindPath(path);
    if (!o) return std::nullopt;
    Label* label = o->GetComponent<Label>();
    if (!label) label = o->GetComponentInChildren<Label>(true);
    if (!label) return std::nullopt;
    return label->text();
}

std::optional<PlaytestTarget::BarFill> Runtime::BarOf(const std::string& path) {
    GameObject* o = world_->FindPath(path);
    if (!o) return std::nullopt;
    Bar* bar = o->GetComponent<Bar>();
    if (!bar) bar = o->GetComponentInChildren<Bar>(true);
    if (!bar) return std::nullopt;
    return BarFill{bar->value(), bar->max()};
}

// Undoes ReferenceToScreen. With origin 0, scale 1.5 and yMax 640, screen point (270, 810) gives x
// 180 and y 640 - 540 = 100.
Vec2 Runtime::ScreenToReference(Vec2 p) const {
    const UiFrame f = Canvas::ScreenSpaceFrame();
    // Guards the divisions below against a frame without a usable scale; written as a negation, it
    // also catches NaN.
    if (!(f.scale.x > 0.f)) return {};
    return {(p.x - f.origin.x) / f.scale.x, f.rect.yMax() - (p.y - f.origin.y) / f.scale.y};
}

// The flag in the result tells the units apart: true for interface elements, in reference pixels,
// and false for the camera and world objects, in world coordinates. The camera name is checked
// first, so an object with that path is not looked up.
std::optional<PlaytestTarget::Position> Runtime::PositionOf(const std::string& path, std::string& why) {
    if (path == kCameraName) {
        Camera* camera = Camera::Main(*world_);
        if (!camera) {
            why = "the scene has no camera";
            return std::nullopt;
        }
        return Position{camera->transform().position().xy(), false};
    }
    GameObject* o = world_->FindPath(path);
    if (!o) {
        why = "no object at that path";
        return std::nullopt;
    }
    if (!o->GetComponent<RectTransform>()) return Position{o->transform().position().xy(), false};
    const auto point = UiQuery::ScreenPointOf(*o);
    if (!point) {
        why = "the element is under no canvas";
        return std::nullopt;
    }
    return Position{ScreenToReference(*point), true};
}

std::optional<bool> Runtime::ActiveInHierarchy(const std::string& path) {
    GameObject* o = world_->FindPath(path);
    if (!o) return std::nullopt;
    return o->activeInHierarchy();
}

// Writes one line per object, with its path, state, component types and label text. An inactive
// object without "(self off)" is switched on itself but hidden by an ancestor.
std::string Runtime::DumpTree() {
    std::ostringstream out;
    for (const auto& root : world_->roots()) {
        root->ForEachDescendant([&](GameObject& o) {
            out << o.path() << ": active=" << (o.activeInHierarchy() ? "true" : "false");
            if (!o.activeSelf()) out << " (self off)";
            out << " [";
            bool first = true;
            for (const auto& c : o.components()) {
                out << (first ? "" : ",") << c->TypeName();
                first = false;
            }
            out << "]";
            if (auto* l = o.GetComponent<Label>()) out << " text=\"" << l->text() << "\"";
            out << "\n";
        });
    }
    return out.str();
}

std::string Runtime::DumpStore() { return store_->DumpText(); }

// Draws the world anew at the current Screen size instead of copying the window, so it works
// without one.
bool Runtime::Screenshot(const std::string& file, std::string& why) {
    if (!::sa::Screenshot::SavePng(*world_, RenderSystem::Default(), Screen::width(), Screen::height(), file)) {
        why = "could not write the picture";
        return false;
    }
    return true;
}

}  // namespace sa
