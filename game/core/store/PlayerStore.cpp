/*
 * Gives the game typed access to its save. The overloads taking a Key wrap the calls taking a
 * name, adding the declared default and, for numbers and vectors, a check that falls back to that
 * default. Unlock flags are plain integers, and a string array is packed into one string, so
 * changing an element means reading, editing and writing back the whole array. SetStore has to run
 * before any read or write that reaches the save, because Store throws while no store is set.
 */
#include "game/core/store/PlayerStore.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/store/IUnlockListener.h"
#include "engine/util/FloatMath.h"
#include "game/core/store/CacheSystem.h"
#include "game/core/store/StringArrayCodec.h"
#include "game/core/CoreKeys.h"

#ifndef SA_VERSION
// Used when the build defines no version; SetDataPath without an argument records this text.
#define SA_VERSION "0.0.0"
#endif

namespace game {

namespace {

// Keys whose stored value was read as the default this run: each is logged once.
std::unordered_set<std::string>& Reported() {
    // SetStore empties this set, so a new run logs its bad keys again.
    static std::unordered_set<std::string> keys;
    return keys;
}

std::string Shown(std::int32_t v) { return std::to_string(v); }
std::string Shown(std::int64_t v) { return std::to_string(v); }
// Gives the shortest text that reads back as the same float, where std::to_string would show
// 0.00000001 as 0.000000.
std::string Shown(float v) { return fmt::format("{}", v); }
std::string Shown(const sa::Vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

template <typename T>
bool Meaningful(const Key<T>& key, const T& value) {
    if (key.Holds(value)) return true;
    // insert reports true only for a name not yet in the set, so a bad value read every frame is
    // logged a single time.
    if (Reported().insert(key.name()).second)
        sa::Log::Warning(fmt::format("<color=yellow>Stored value out of range</color> {} = {}: read as {}",
                                     key.name(), Shown(value), Shown(key.def())));
    return false;
}

}  // namespace

std::int32_t PlayerStore::Get(const Key<std::int32_t>& key) {
    const std::int32_t v = GetInt(key.name(), key.def());
    if (Meaningful(key, v)) return v;
    // GetInt has just cached the raw value, so it is replaced here. With range 0 to 10, default 1
    // and a stored -5, this call returns 1, the cache then holds 1 for reads by name too, and the
    // save keeps -5.
    CacheSystem::Remember(key.name(), key.def());
    return key.def();
}

// The range is not checked on writing: a value outside it is stored as given, and the next Get
// through the key returns the default.
void PlayerStore::Set(const Key<std::int32_t>& key, std::int32_t value) {
    SetInt(key.name(), value);
}

// Counts from the checked value, not the raw one: if a stored -5 reads as the default 1, adding 2
// stores 3.
void PlayerStore::Increase(const Key<std::int32_t>& key, std::int32_t amount) {
    Set(key, sa::FloatMath::WrapAdd(Get(key), amount));
}

void PlayerStore::Decrease(const Key<std::int32_t>& key, std::int32_t amount) {
    Set(key, sa::FloatMath::WrapSub(Get(key), amount));
}

float PlayerStore::Get(const Key<float>& key) {
    const float v = GetFloat(key.name(), key.def());
    if (Meaningful(key, v)) return v;
    CacheSystem::Remember(key.name(), key.def());
    return key.def();
}

void PlayerStore::Set(const Key<float>& key, float value) {
    SetFloat(key.name(), value);
}

void PlayerStore::Increase(const Key<float>& key, float amount) {
    Set(key, Get(key) + amount);
}

// Longs are not cached, so there is nothing to replace after a failed check: it runs again on each
// read, and GetLong still returns the raw value.
std::int64_t PlayerStore::Get(const Key<std::int64_t>& key) {
    const std::int64_t v = GetLong(key.name(), key.def());
    return Meaningful(key, v) ? v : key.def();
}

void PlayerStore::Set(const Key<std::int64_t>& key, std::int64_t value) {
    SetLong(key.name(), value);
}

void PlayerStore::Increase(const Key<std::int64_t>& key, std::int64_t amount) {
    Set(key, sa::FloatMath::SaturatingAdd64(Get(key), amount));
}

std::string PlayerStore::Get(const Key<std::string>& key) {
    return GetString(key.name(), key.def());
}

void PlayerStore::Set(const Key<std::string>& key, std::string_view value) {
    SetString(key.name(), value);
}

// Goes straight to the plain store, since CacheSystem holds only integers and floats. A key
// written with SetPlain must be read with GetPlain, as Get looks in the protected store.
std::string PlayerStore::GetPlain(const Key<std::string>& key) {
    return Plain().GetString(key.name(), key.def());
}

void PlayerStore::SetPlain(const Key<std::string>& key, std::string_view value) {
    Plain().SetString(key.name(), value);
}

bool PlayerStore::Get(const Key<bool>& key) {
    return GetBool(key.name(), key.def());
}

void PlayerStore::Set(const Key<bool>& key, bool value) {
    SetBool(key.name(), value);
}

// One component that is not finite makes the whole vector read as the default.
sa::Vec3 PlayerStore::Get(const Key<sa::Vec3>& key) {
    const sa::Vec3 v = GetVector3(key.name(), key.def());
    return Meaningful(key, v) ? v : key.def();
}

void PlayerStore::Set(const Key<sa::Vec3>& key, sa::Vec3 value) {
    SetVector3(key.name(), value);
}

// Only the pointer is kept, so the store must outlive its use here. Null is accepted: HasStore
// then returns false and Store throws.
void PlayerStore::SetStore(sa::PreferenceStore* store) {
    store_ = store;
    CacheSystem::Clear();
    Reported().clear();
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

// The 0 counts only if the key is neither cached nor stored. If an absent key was first read with
// default 5, that 5 is cached and adding 1 stores 6. No key range is applied on this path.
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

// With no cache in between, an absent key starts from 0 here, whatever default earlier reads gave.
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

// The cache is not asked: a key that was only read, and so has just its default cached, does not
// count as present.
bool PlayerStore::HasKey(std::string_view key) {
    return Store().Protected().HasKey(key);
}

void PlayerStore::RemoveKey(std::string_view key) {
    Store().Protected().DeleteKey(key);
}

void PlayerStore::UnlockItem(std::string_view id) {
    // The bonus flag returns early, so it is not written to the save and the listener is not told.
    if (id == kCanDoBonus) {
        canDoBonus_ = true;
        return;
    }
    // Stored before the listener is told, so a listener that calls IsUnlocked for this id already
    // gets true. It is told on each call, even if the flag was 1 before.
    SetInt(id, 1);
    if (auto* listener = sa::World::CurrentService<IUnlockListener>()) listener->OnItemUnlocked(std::string(id));
}

// Locking is silent: the listener hears only of unlocks.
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
    // Packing comes before any write, so a refused array never reaches the store.
    auto packed = StringArrayCodec::Pack(array);
    if (!packed) {
        sa::Log::Error("Strings cannot be longer than 255 characters when setting " + std::string(key));
        return false;
    }
    SetString(key, *packed);
    return true;
}

std::vector<std::string> PlayerStore::GetStringArray(std::string_view key) {
    // A key never written is a normal empty list; leaving here keeps it out of the error log,
    // unlike stored text that cannot be unpacked.
    if (!HasKey(key)) return {};
    auto unpacked = StringArrayCodec::Unpack(GetString(key, ""));
    switch (unpacked.status) {
        case StringArrayCodec::Status::Ok:
            // The move is needed because a member of a local object is not moved implicitly on
            // return; without it the vector would be copied.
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

// Duplicates are kept. A value too long to pack is logged by SetStringArray and the stored array
// stays as it was; the caller gets no result.
void PlayerStore::AddToPrefStringArray(std::string_view key, std::string_view value) {
    auto list = GetStringArray(key);
    list.emplace_back(value);
    SetStringArray(key, list);
}

void PlayerStore::AddToStringArrayPref(std::string_view key, std::string_view value) {
    AddToPrefStringArray(key, value);
}

// Drops the first match only: removing "a" from a, b, a leaves b, a. The array is written back
// even when nothing matched.
void PlayerStore::RemoveFromPrefStringArray(std::string_view key, std::string_view value) {
    auto list = GetStringArray(key);
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
    SetStringArray(key, list);
}

// Drops each element that contains the text, not just the first. An empty text is found in every
// string, so it clears the array.
void PlayerStore::RemoveFromPrefStringArrayContainingString(std::string_view key, std::string_view contains) {
    auto list = GetStringArray(key);
    std::erase_if(list, [&](const std::string& e) { return e.find(contains) != std::string::npos; });
    SetStringArray(key, list);
}

// The new value goes to the end, not to the old one's place: replacing "a" with "c" in a, b gives
// b, c. It is added even when the old value is not found.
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

// The version is written on each call, the particle setting only while the first-time flag reads
// true. Clearing the flag last means a start cut short before that point sets the default again,
// and later starts leave the player's own choice alone.
void PlayerStore::SetDataPath(std::string_view versionText) {
    Set(CoreKeys::kVersion, versionText);
    if (Get(CoreKeys::kFirstTime)) {
        UnlockItem("prop_setting_enable_particles");
        Set(CoreKeys::kFirstTime, false);
    }
}

}  // namespace game
