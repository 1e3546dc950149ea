#pragma once
#include "engine/driver/StoreBridge.h"
#include "engine/store/PreferenceStore.h"

namespace sa {

// The engine's own routing: integers and floats plain, strings and longs protected. Reads find a key
// in either variant whatever its type.
class PreferenceStoreBridge : public StoreBridge {
public:
    explicit PreferenceStoreBridge(PreferenceStore& store) : store_(store) {}
    void SetInt(const std::string& key, int value) override { store_.Plain().SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { store_.Plain().SetFloat(key, value); }
    void SetLong(const std::string& key, long long value) override { store_.Protected().SetLong(key, value); }
    void SetString(const std::string& key, const std::string& value) override {
        store_.Protected().SetString(key, value);
    }
    std::optional<std::string> Read(const std::string& key) override;

private:
    PreferenceStore& store_;
};

}  // namespace sa
