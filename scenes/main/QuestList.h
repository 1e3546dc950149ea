#pragma once

namespace sa {
class World;
}

namespace scenes {

// The weekly launch quests' list (root "QuestList": "SafeArea/Panel" with its rows under
// "Scroll/Content", and the new-quest badge "SafeArea/Badge"). Opening it shows the panel.
void OpenQuestList(sa::World& world);

}  // namespace scenes
