#pragma once

namespace game {

class Table;

// The single tables' upgrade dialog.
class ISingleTableDialog {
  public:
    virtual ~ISingleTableDialog() = default;
    // A tap on a single fixed table: focus the camera on it and open its upgrade dialog.
    virtual void Open(Table& table) = 0;
};

}  // namespace game
