#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
class Label;
}  // namespace sa

namespace game {

class Mission;

// One line of the mission list: the mission's text, its rewards and, once completed, the done mark.
// A main mission's line also carries its heading.
class MissionEntry : public sa::Component {
  public:
    sa::Handle<sa::Label> title;  // main missions only
    sa::Handle<sa::Label> description;
    sa::Handle<sa::Label> money;
    sa::Handle<sa::Label> xp;
    sa::Handle<sa::GameObject> done;

    void Show(const Mission& mission, bool completed);
};

}  // namespace game
