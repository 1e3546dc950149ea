#include "game/core/store/PlayerStore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/util/FloatMath.h"
#include "game/core/store/CacheSystem.h"
#include "game/core/store/StringArrayCodec.h"

#ifndef SA_VERSION
#define SA_VERSION "0.0.0"
#endif

namespace game {

void PlayerStore::SetStore(sa::PreferenceStore* store) {
    store_ = store;
    CacheSystem::Clear();
    canDoBonus_ = false;
    cachedAgencyName_.clear();
}

bool PlayerStore::HasStore() {
    return store_ != nullptr;
}

sa::PreferenceStore& PlayerStore::Store() {
    if (!store_) throw std::logic_error("the game's preference store was used before Player::SetStore");
    return *store_;
}

sa::PlainPrefs& PlayerStore::Plain() {
    return Store().Plain();
}

std::int32_t PlayerStore::GetInt(std::string_view key, std::int32_t def) {
    return CacheSystem::GetInt(Plain(), key, def);
}

void PlayerStore::SetInt(std::string_view key, std::int32_t value) {
    CacheSystem::SetInt(Plain(), key, value);
}

void PlayerStore::IncreaseInt(std::string_view key, std::int32_t amount) {
    SetInt(key, sa::FloatMath::WrapAdd(GetInt(key, 0), amount));
}

void PlayerStore::DecreaseInt(std::string_view key, std::int32_t amount) {
    SetInt(key, sa::FloatMath::WrapSub(GetInt(key, 0), amount));
}

float PlayerStore::GetFloat(std::string_view key, float def) {
    return CacheSystem::GetFloat(Plain(), key, def);
}

void PlayerStore::SetFloat(std::string_view key, float value) {
    CacheSystem::SetFloat(Plain(), key, value);
}

void PlayerStore::IncreaseFloat(std::string_view key, float amount) {
    SetFloat(key, GetFloat(key, 0.f) + amount);
}

std::int64_t PlayerStore::GetLong(std::string_view key, std::int64_t def) {
    return Store().Protected().GetLong(key, def);
}

void PlayerStore::SetLong(std::string_view key, std::int64_t value) {
    Store().Protected().SetLong(key, value);
}

void PlayerStore::IncreaseLong(std::string_view key, std::int64_t amount) {
    SetLong(key, sa::FloatMath::SaturatingAdd64(GetLong(key, 0), amount));
}

std::string PlayerStore::GetString(std::string_view key, std::string_view def) {
    return Store().Protected().GetString(key, def);
}

void PlayerStore::SetString(std::string_view key, std::string_view value) {
    Store().Protected().SetString(key, value);
}

bool PlayerStore::GetBool(std::string_view key, bool def) {
    return Store().Protected().GetBool(key, def);
}

void PlayerStore::SetBool(std::string_view key, bool value) {
    Store().Protected().SetBool(key, value);
}

sa::Vec3 PlayerStore::GetVector3(std::string_view id, sa::Vec3 def) {
    return Store().Protected().GetVector3(id, def);
}

void PlayerStore::SetVector3(std::string_view id, sa::Vec3 value) {
    Store().Protected().SetVector3(id, value);
}

bool PlayerStore::HasKey(std::string_view key) {
    return Store().Protected().HasKey(key);
}

void PlayerStore::RemoveKey(std::string_view key) {
    Store().Protected().DeleteKey(key);
}

void PlayerStore::UnlockItem(std::string_view id) {
    if (id == kCanDoBonus) {
        canDoBonus_ = true;
        return;
    }
    SetInt(id, 1);
    if (onItemUnlocked) onItemUnlocked(std::string(id));
}

void PlayerStore::LockItem(std::string_view id) {
    if (id == kCanDoBonus) {
        canDoBonus_ = false;
        return;
    }
    SetInt(id, 0);
}

bool PlayerStore::IsUnlocked(std::string_view id) {
    if (id == kCanDoBonus) return canDoBonus_;
    return GetInt(id, 0) == 1;
}

bool PlayerStore::SetStringArray(std::string_view key, const std::vector<std::string>& array) {
    auto packed = StringArrayCodec::Pack(array);
    if (!packed) {
        sa::Log::Error("Strings cannot be longer than 255 characters when setting " + std::string(key));
        return false;
    }
    SetString(key, *packed);
    return true;
}

std::vector<std::string> PlayerStore::GetStringArray(std::string_view key) {
    if (!HasKey(key)) return {};
    auto unpacked = StringArrayCodec::Unpack(GetString(key, ""));
    switch (unpacked.status) {
        case StringArrayCodec::Status::Ok:
            return std::move(unpacked.elements);
        case StringArrayCodec::Status::NotAnArray:
            sa::Log::Error(std::string(key) + " is not a string array");
            return {};
        case StringArrayCodec::Status::Corrupt:
            break;
    }
    sa::Log::Error("Corrupt preference file for " + std::string(key));
    return {};
}

std::vector<std::string> PlayerStore::GetPrefStringArray(std::string_view key) {
    return GetStringArray(key);
}

void PlayerStore::AddToPrefStringArray(std::string_view key, std::string_view value) {
    auto list = GetStringArray(key);
    list.emplace_back(value);
    SetStringArray(key, list);
}

void PlayerStore::AddToStringArrayPref(std::string_view key, std::string_view value) {
    AddToPrefStringArray(key, value);
}

void PlayerStore::RemoveFromPrefStringArray(std::string_view key, std::string_view value) {
    auto list = GetStringArray(key);
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
    SetStringArray(key, list);
}

void PlayerStore::RemoveFromPrefStringArrayContainingString(std::string_view key, std::string_view contains) {
    auto list = GetStringArray(key);
    std::erase_if(list, [&](const std::string& e) { return e.find(contains) != std::string::npos; });
    SetStringArray(key, list);
}

void PlayerStore::ReplaceFromPrefStringArray(std::string_view key, std::string_view value,
                                             std::string_view newValue) {
    auto list = GetStringArray(key);
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
    list.emplace_back(newValue);
    SetStringArray(key, list);
}

void PlayerStore::SetDataPath() {
    SetDataPath(SA_VERSION);
}

void PlayerStore::SetDataPath(std::string_view versionText) {
    SetString("prop_version", versionText);
    if (GetBool("prop_first_time", true)) {
        UnlockItem("prop_setting_enable_particles");
        SetBool("prop_first_time", false);
    }
}

}  // namespace game
