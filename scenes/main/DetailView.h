#pragma once

namespace sa {
class World;
}

namespace scenes {

// The bottom bar's detail view button: it hides or shows the tables' details strips.
void BuildDetailView(sa::World& world);

}  // namespace scenes
