#pragma once
#include <iosfwd>
#include <string>

#include "engine/driver/RuntimeOptions.h"

namespace sa {

// --export-save FILE and --import-save FILE: the save of the chosen folder written to one file, or
// replaced by one (the current save kept aside first), without starting the game. Returns the exit
// status: 0 done, 1 refused (a bad file, a save that cannot be written), 2 the save is in use.
int RunSaveTransfer(const RuntimeOptions& options, const std::string& gameVersion, std::ostream& out,
                    std::ostream& err);

}  // namespace sa
