#pragma once
#include <map>
#include <string>

namespace sa {
class World;
}

namespace scenes {

// The single tables' upgrade dialog: the tapped table's figures, its staff speed and revenue
// upgrades with their prices, and Close. `typeNames` gives each kind of table its English name.
void BuildSingleTableDialog(sa::World& world, const std::map<std::string, std::string>& typeNames);

}  // namespace scenes
