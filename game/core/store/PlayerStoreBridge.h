#pragma once
#include "engine/driver/PreferenceStoreBridge.h"
#include "game/core/store/Player.h"

namespace game {

// Scripted store writes go through the game's own facade, so its cache sees them as the game would;
// reads look at the store itself.
class PlayerStoreBridge : public sa::StoreBridge {
public:
    explicit PlayerStoreBridge(sa::PreferenceStore& store) : reader_(store) {}
    void SetInt(const std::string& key, int value) override { Player::SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { Player::SetFloat(key, value); }
    void SetLong(const std::string& key, long long value) override { Player::SetLong(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Player::SetString(key, value); }
    std::optional<std::string> Read(const std::string& key) override { return reader_.Read(key); }

private:
    sa::PreferenceStoreBridge reader_;
};

}  // namespace game
