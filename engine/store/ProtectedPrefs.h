#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/Vec3.h"

namespace sa {

class StoreMemory;

// The protected variant: string, int64, bool, 3-vector, each with a MAC in the file. HasKey and DeleteKey
// cover both variants. GetString of a key held only by the plain variant as a string returns that value
// and moves it here (written protected, plain copy deleted); no other plain type moves.
class ProtectedPrefs {
  public:
    explicit ProtectedPrefs(StoreMemory& mem) : mem_(mem) {}
    std::string GetString(std::string_view key, std::string_view def = {});
    void SetString(std::string_view key, std::string_view value);
    std::int64_t GetLong(std::string_view key, std::int64_t def = 0) const;
    void SetLong(std::string_view key, std::int64_t value);
    bool GetBool(std::string_view key, bool def = false) const;
    void SetBool(std::string_view key, bool value);
    Vec3 GetVector3(std::string_view key, Vec3 def = {}) const;
    void SetVector3(std::string_view key, Vec3 value);
    bool HasKey(std::string_view key) const;  // either variant
    void DeleteKey(std::string_view key);     // both variants

  private:
    StoreMemory& mem_;
};

}  // namespace sa
