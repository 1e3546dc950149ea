#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec2.h"

namespace sa {
class GameObject;
}

namespace game {

class TableBehaviour;

// The upgrade dialog of the work tables: one entry per upgrade of the tapped table, the telescope
// list for the finders, and the button that takes the table away.
class TUpgradeDialog : public sa::Component {
  public:
    static inline sa::Handle<TUpgradeDialog> reference;

    static constexpr const char* kEntryTag = "UpgradePropertie";
    static constexpr const char* kSpeedTag = "upgrade_Speed";
    static constexpr int kRemoveRefund = 200;

    sa::Handle<TableBehaviour> table;
    sa::Handle<sa::GameObject> layout;
    sa::Handle<sa::GameObject> dialogChild;
    sa::Handle<sa::GameObject> telescopeList;
    std::string buttonRes = kEntryTag;
    // The upgrade list is shorter while the telescope list shares the panel.
    sa::Handle<sa::GameObject> scrollView;
    sa::Vec2 scrollWithList{}, scrollWithListSize{}, scrollAlone{}, scrollAloneSize{};

    static TUpgradeDialog* GetTUpgradeDialog() { return reference.get(); }

    void Show(TableBehaviour& shown);
    void Hide();
    void Refresh();
    void Remove();
    bool IsOpen() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
