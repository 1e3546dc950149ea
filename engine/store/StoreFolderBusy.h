#pragma once
#include <filesystem>
#include <stdexcept>

namespace sa {

// Thrown by the store's constructor when another running game holds the save folder's lock: the store
// has read nothing, and the caller must not play on that folder.
class StoreFolderBusy : public std::runtime_error {
  public:
    explicit StoreFolderBusy(const std::filesystem::path& folder)
        : std::runtime_error("another game is already running on the save folder " + folder.string() +
                             "; close it first, or choose another folder with --save-dir"),
          folder_(folder) {}
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace sa
