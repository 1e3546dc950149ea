/*
 * Gives typed access to the plain half of the shared in-memory store. Reads check the slot's type
 * before using its value field and otherwise fall back to the default; writes name the type and
 * then fill the matching field of the returned slot. Saving is left to PreferenceStore::Commit.
 */
#include "engine/store/PlainPrefs.h"

#include "engine/store/StoreMemory.h"

namespace sa {

namespace {
constexpr StoreVariant kPlain = StoreVariant::Plain;
}  // namespace

std::int32_t PlainPrefs::GetInt(std::string_view key, std::int32_t def) const {
    const StoreSlot* s = mem_.Find(kPlain, key);
    return s && s->type == StoreValueType::Int ? static_cast<std::int32_t>(s->n) : def;
}

void PlainPrefs::SetInt(std::string_view key, std::int32_t value) {
    mem_.Write(kPlain, key, StoreValueType::Int).n = value;
}

float PlainPrefs::GetFloat(std::string_view key, float def) const {
    const StoreSlot* s = mem_.Find(kPlain, key);
    return s && s->type == StoreValueType::Float ? s->f[0] : def;
}

void PlainPrefs::SetFloat(std::string_view key, float value) {
    mem_.Write(kPlain, key, StoreValueType::Float).f[0] = value;
}

std::string PlainPrefs::GetString(std::string_view key, std::string_view def) const {
    const StoreSlot* s = mem_.Find(kPlain, key);
    // Either way the caller gets a string of its own, not a view into the slot.
    return s && s->type == StoreValueType::String ? s->s : std::string(def);
}

void PlainPrefs::SetString(std::string_view key, std::string_view value) {
    // Copies the characters, so the view need not outlive the call.
    mem_.Write(kPlain, key, StoreValueType::String).s.assign(value);
}

bool PlainPrefs::HasKey(std::string_view key) const {
    return mem_.Find(kPlain, key) != nullptr;
}

void PlainPrefs::DeleteKey(std::string_view key) {
    mem_.Erase(kPlain, key);
}

}  // namespace sa
