#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace sa {
class PlainPrefs;
}

namespace game {

// Integers and floats are read every frame by many components, so they are served from memory after the
// first read. The first read of an absent key keeps the default it was given: later reads with another
// default still see the first one until the key is written. A deleted key keeps reading as its last
// cached value until the next run.
class CacheSystem {
  public:
    static std::int32_t GetInt(sa::PlainPrefs& plain, std::string_view key, std::int32_t def);
    static void SetInt(sa::PlainPrefs& plain, std::string_view key, std::int32_t value);
    static float GetFloat(sa::PlainPrefs& plain, std::string_view key, float def);
    static void SetFloat(sa::PlainPrefs& plain, std::string_view key, float value);

    // Puts a value in the cache without writing it: a stored value that was read as its default keeps
    // reading as that default for the rest of the run.
    static void Remember(std::string_view key, std::int32_t value);
    static void Remember(std::string_view key, float value);

    // A new store means a new run: nothing read from the old one may leak into it.
    static void Clear();

  private:
    using Value = std::variant<std::int32_t, float>;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_map<std::string, Value, Hash, std::equal_to<>>& cache();
};

}  // namespace game
