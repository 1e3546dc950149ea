#pragma once
#include <string>
#include <vector>

#include "engine/util/Vec2.h"

namespace sa {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One touch in screen pixels, origin at the bottom-left of the screen (as the camera's screen space).
struct Touch {
    int id = 0;  // the primary mouse button is touch 0
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};
};

// This frame's pointer state, filled by the front end (window events) or the playtest driver before
// the frame runs, and read by the interface's event routing and by game code.
class Input {
public:
    static Input& Get();

    const std::vector<Touch>& touches() const { return touches_; }
    // A touch began this frame (the first finger down or the primary button pressed).
    bool newTouchThisFrame() const;
    // Text typed this frame (keyboard or the driver's type command), in UTF-8.
    const std::string& typedText() const { return typed_; }
    bool submitPressed() const { return submit_; }
    bool backspacePressed() const { return backspace_; }

    // Feeding.
    void BeginFrame();  // drops ended touches, turns Began/Moved into Stationary
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void Type(const std::string& utf8) { typed_ += utf8; }
    void Submit() { submit_ = true; }
    void Backspace() { backspace_ = true; }
    void Clear();

private:
    Touch* Find(int id);
    std::vector<Touch> touches_;
    std::string typed_;
    bool submit_ = false;
    bool backspace_ = false;
};

}  // namespace sa
