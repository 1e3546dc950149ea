#pragma once
#include <map>
#include <optional>

#include "engine/util/Vec3.h"
#include "game/rockets/BuilderGrid.h"

namespace game {

// Where the placed parts stand on the builder's grid, relative to the rocket's holder. The holder
// stands at its origin except while the whole rocket is being dragged; parts may overlap.
class RocketLayout {
  public:
    explicit RocketLayout(BuilderGrid grid = {}) : grid_(grid) {}

    const BuilderGrid& grid() const { return grid_; }

    // Places a part at the snapped point and gives its id.
    int Add(sa::Vec3 position);
    bool Remove(int partId);
    bool Contains(int partId) const { return parts_.count(partId) != 0; }
    std::optional<sa::Vec3> Position(int partId) const;
    void SetPosition(int partId, sa::Vec3 position);
    const std::map<int, sa::Vec3>& parts() const { return parts_; }

    sa::Vec3 holder() const { return holder_; }
    void SetHolder(sa::Vec3 offset) { holder_ = offset; }
    // Ends a whole-rocket drag: the parts take the holder's offset, the holder goes back to its origin.
    void SettleHolder();

    // Every part a little to the right, then on the grid again.
    void MoveToLeft();

  private:
    BuilderGrid grid_;
    std::map<int, sa::Vec3> parts_;
    sa::Vec3 holder_{};
    int nextId_ = 1;
};

}  // namespace game
