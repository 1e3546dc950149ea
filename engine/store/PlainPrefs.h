#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace sa {

class StoreMemory;

// The plain variant: int32, float32, string, stored in the clear. One type per key: a read with another
// type than the stored one gives the default; a write of another type replaces the value and its type.
class PlainPrefs {
  public:
    explicit PlainPrefs(StoreMemory& mem) : mem_(mem) {}
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    float GetFloat(std::string_view key, float def = 0.f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;  // plain keys only
    void DeleteKey(std::string_view key);     // plain only

  private:
    StoreMemory& mem_;
};

}  // namespace sa
