#pragma once
#include <vector>

#include "engine/util/Vec3.h"

namespace game {

// A rocket's trail: while recording, a mark is left each time the part has moved at least `offset`
// on the screen plane since the last mark.
class TrailRecorder {
  public:
    static constexpr float kDefaultOffset = 0.1f;

    explicit TrailRecorder(sa::Vec3 start, float offset = kDefaultOffset) : offset_(offset), oldPos_(start) {}

    void SetPlaying(bool play) { play_ = play; }
    bool playing() const { return play_; }
    // True when this frame leaves a mark at `position`.
    bool Frame(sa::Vec3 position);
    const std::vector<sa::Vec3>& marks() const { return marks_; }
    void Clear() { marks_.clear(); }

  private:
    float offset_;
    sa::Vec3 oldPos_;
    bool play_ = false;
    std::vector<sa::Vec3> marks_;
};

}  // namespace game
