/*
 * Keeps the current touches and the text and key flags of one frame. BeginFrame has to run before
 * the frame's new events are fed, since it clears what the last frame left; a released touch
 * therefore stays readable until the next BeginFrame. Press, Move and Release find their touch by
 * id, and the last two ignore an id that is not down.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace sa {

Input& Input::Get() {
    static Input input;
    return input;
}

bool Input::newTouchThisFrame() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void Input::BeginFrame() {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    typed_.clear();
    submit_ = false;
    backspace_ = false;
}

Touch* Input::Find(int id) {
    for (auto& t : touches_) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

void Input::Press(int id, Vec2 position) {
    if (Touch* t = Find(id)) {
        // An id still in the list is restarted in place, so each id occurs only once.
        t->phase = TouchPhase::Began;
        t->position = position;
        t->delta = {};
        return;
    }
    touches_.push_back({id, TouchPhase::Began, position, {}});
}

void Input::Move(int id, Vec2 position) {
    Touch* t = Find(id);
    if (!t) return;
    // Several moves in one frame add up: x going 10, 13, 18 gives a delta of 8.
    t->delta += position - t->position;
    t->position = position;
    // Began outlasts a move in the same frame, or newTouchThisFrame would miss the touch.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::Release(int id, Vec2 position) {
    Touch* t = Find(id);
    if (!t) return;
    t->delta += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::Clear() {
    touches_.clear();
    typed_.clear();
    submit_ = backspace_ = false;
}

}  // namespace sa
