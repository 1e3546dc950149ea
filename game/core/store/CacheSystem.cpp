/*
 * Keeps integers and floats in one map shared by the whole process. A read that finds its key
 * stops at the map; otherwise it asks the plain store and keeps the answer. A write changes the
 * map first and then the plain store, so the next read sees it without going back to the store.
 * Remember touches the map alone.
 */
#include "game/core/store/CacheSystem.h"

#include <stdexcept>

#include "engine/store/PreferenceStore.h"

namespace game {

namespace {

// Every key of the game has one type; reading it as the other is a programming error worth surfacing.
[[noreturn]] void WrongType(std::string_view key, const char* wanted) {
    // Only the getters check the type; a setter or Remember replaces the cached value whatever
    // type it had.
    throw std::logic_error("store key \"" + std::string(key) + "\" is cached with another type than " +
                           wanted);
}

}  // namespace

std::unordered_map<std::string, CacheSystem::Value, CacheSystem::Hash, std::equal_to<>>&
CacheSystem::cache() {
    // Built on the first call, so the map is ready even for a caller that runs during static
    // initialisation.
    static std::unordered_map<std::string, Value, Hash, std::equal_to<>> map;
    return map;
}

std::int32_t CacheSystem::GetInt(sa::PlainPrefs& plain, std::string_view key, std::int32_t def) {
    auto& map = cache();
    // The transparent hash and comparison let find take the string_view as it is; a std::string is
    // built only when a key is inserted.
    if (auto it = map.find(key); it != map.end()) {
        if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
        WrongType(key, "an integer");
    }
    const std::int32_t value = plain.GetInt(key, def);
    map.emplace(std::string(key), value);
    return value;
}

void CacheSystem::SetInt(sa::PlainPrefs& plain, std::string_view key, std::int32_t value) {
    auto& map = cache();
    // An existing entry has to be assigned, because emplace leaves a key that is already there
    // unchanged.
    if (auto it = map.find(key); it != map.end())
        it->second = value;
    else
        map.emplace(std::string(key), value);
    plain.SetInt(key, value);
}

float CacheSystem::GetFloat(sa::PlainPrefs& plain, std::string_view key, float def) {
    auto& map = cache();
    if (auto it = map.find(key); it != map.end()) {
        if (const auto* v = std::get_if<float>(&it->second)) return *v;
        WrongType(key, "a float");
    }
    const float value = plain.GetFloat(key, def);
    map.emplace(std::string(key), value);
    return value;
}

void CacheSystem::SetFloat(sa::PlainPrefs& plain, std::string_view key, float value) {
    auto& map = cache();
    if (auto it = map.find(key); it != map.end())
        it->second = value;
    else
        map.emplace(std::string(key), value);
    plain.SetFloat(key, value);
}

void CacheSystem::Remember(std::string_view key, std::int32_t value) {
    auto& map = cache();
    if (auto it = map.find(key); it != map.end())
        it->second = value;
    else
        map.emplace(std::string(key), value);
}

void CacheSystem::Remember(std::string_view key, float value) {
    auto& map = cache();
    if (auto it = map.find(key); it != map.end())
        it->second = value;
    else
        map.emplace(std::string(key), value);
}

void CacheSystem::Clear() {
    cache().clear();
}

}  // namespace game
