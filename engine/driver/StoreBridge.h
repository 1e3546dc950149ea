#pragma once
#include <optional>
#include <string>

namespace sa {

// How the playtest driver writes and reads the save: the game plugs in its own store facade so
// scripted writes follow the game's routing.
class StoreBridge {
public:
    virtual ~StoreBridge() = default;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetLong(const std::string& key, long long value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> Read(const std::string& key) = 0;
};

}  // namespace sa
