#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// The builder's grid lines: horizontal ones every gridSizeY up from the grid's position, vertical
// ones every gridSizeX to its right, made once when the grid first starts.
class DrawGrid : public sa::Component {
  public:
    std::string lineHorizontal = "RocketGridLineHorizontal";  // line templates
    std::string lineVertical = "RocketGridLineVertical";
    float gridSizeX = 0.5f, gridSizeY = 0.5f;
    int lineNumberHorizontal = 100, lineNumberVertical = 100;
    std::vector<sa::Handle<sa::GameObject>> lines;

    static DrawGrid* GetDrawGrid();
    void Show();
    void Hide();

  protected:
    void Start() override;

  private:
    void SetShown(bool on);
};

}  // namespace game
