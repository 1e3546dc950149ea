#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Vec3.h"
#include "game/core/store/Key.h"

namespace sa {
class PreferenceStore;
class PlainPrefs;
}  // namespace sa

namespace game {

// The store half of the Player facade (Player inherits these statics). Integers and floats live in the
// plain store behind CacheSystem; strings, longs, booleans, 3-vectors and string arrays live in the
// protected store, whose presence test and delete cover both.
class PlayerStore {
  public:
    // The app owns the store and points the game at it before the first read. Pointing at another store
    // starts a new run: the cache and the in-memory flags are dropped.
    static void SetStore(sa::PreferenceStore* store);
    static bool HasStore();
    // The save itself, for what it tells about the file (moved aside, cannot save); null before SetStore.
    static const sa::PreferenceStore* SaveFile() { return store_; }
    // The few values other systems keep directly in the plain store (a new table's first data document,
    // table counters, the chosen language) go through here; nothing else should.
    static sa::PlainPrefs& Plain();

    // Typed reads and writes through a key's declaration (the stores as below). A stored value outside
    // the key's range reads as its default, with one log line per key and run; the stored value itself
    // stays until it is written again.
    static std::int32_t Get(const Key<std::int32_t>& key);
    static void Set(const Key<std::int32_t>& key, std::int32_t value);
    static void Increase(const Key<std::int32_t>& key, std::int32_t amount);  // wraps, as IncreaseInt
    static void Decrease(const Key<std::int32_t>& key, std::int32_t amount);
    static float Get(const Key<float>& key);
    static void Set(const Key<float>& key, float value);
    static void Increase(const Key<float>& key, float amount);
    static std::int64_t Get(const Key<std::int64_t>& key);
    static void Set(const Key<std::int64_t>& key, std::int64_t value);
    static void Increase(const Key<std::int64_t>& key, std::int64_t amount);  // saturates, as IncreaseLong
    static std::string Get(const Key<std::string>& key);
    static void Set(const Key<std::string>& key, std::string_view value);
    static bool Get(const Key<bool>& key);
    static void Set(const Key<bool>& key, bool value);
    static sa::Vec3 Get(const Key<sa::Vec3>& key);
    static void Set(const Key<sa::Vec3>& key, sa::Vec3 value);
    // The few strings kept in the plain store (the chosen language, plain string displays).
    static std::string GetPlain(const Key<std::string>& key);
    static void SetPlain(const Key<std::string>& key, std::string_view value);
    template <typename T>
    static bool Has(const Key<T>& key) {
        return HasKey(key.name());
    }
    template <typename T>
    static void Remove(const Key<T>& key) {
        RemoveKey(key.name());
    }

    static std::int32_t GetInt(std::string_view key, std::int32_t def);
    static void SetInt(std::string_view key, std::int32_t value);
    // Two's-complement wrap: a counter past the maximum comes out negative.
    static void IncreaseInt(std::string_view key, std::int32_t amount);
    static void DecreaseInt(std::string_view key, std::int32_t amount);
    static float GetFloat(std::string_view key, float def);
    static void SetFloat(std::string_view key, float value);
    static void IncreaseFloat(std::string_view key, float amount);

    static std::int64_t GetLong(std::string_view key, std::int64_t def);
    static void SetLong(std::string_view key, std::int64_t value);
    // Saturates: a running total never wraps negative.
    static void IncreaseLong(std::string_view key, std::int64_t amount);
    static std::string GetString(std::string_view key, std::string_view def);
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool def);
    static void SetBool(std::string_view key, bool value);
    static sa::Vec3 GetVector3(std::string_view id, sa::Vec3 def);
    static void SetVector3(std::string_view id, sa::Vec3 value);

    static bool HasKey(std::string_view key);
    // Deletes from both stores; a cached integer or float keeps reading as before until the next run.
    static void RemoveKey(std::string_view key);

    // Unlock flags: 1 unlocked, anything else locked. "prop_can_do_bonus" lives in memory only.
    static void UnlockItem(std::string_view id);
    static void LockItem(std::string_view id);
    static bool IsUnlocked(std::string_view id);
    // After a stored flag is unlocked the current world's IUnlockListener is told its id.

    // String arrays. A refused write (an element over 255 UTF-16 units) is logged, returns false and
    // leaves the stored array as it was; a corrupt stored array is logged and reads as empty.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& array);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetPrefStringArray(std::string_view key);
    static void AddToPrefStringArray(std::string_view key, std::string_view value);
    static void AddToStringArrayPref(std::string_view key, std::string_view value);
    static void RemoveFromPrefStringArray(std::string_view key, std::string_view value);
    static void RemoveFromPrefStringArrayContainingString(std::string_view key, std::string_view contains);
    static void ReplaceFromPrefStringArray(std::string_view key, std::string_view value,
                                           std::string_view newValue);

    // Start-up hook: records the version and sets the first-run defaults (the mission catalogue is a
    // start-up step of its own, MissionManager::SetMissions).
    static void SetDataPath();
    static void SetDataPath(std::string_view versionText);

    static constexpr const char* kCanDoBonus = "prop_can_do_bonus";

  protected:
    static sa::PreferenceStore& Store();
    static inline bool canDoBonus_ = false;
    static inline std::string cachedAgencyName_;

  private:
    static inline sa::PreferenceStore* store_ = nullptr;
};

}  // namespace game
