/*
 * Reads and writes the protected half of the shared in-memory store; no SQL runs and no MAC is
 * computed here. Getters give the caller's default when the key is absent or holds another type,
 * and setters fill the slot that mem_.Write returns. GetString also looks at the plain half and is
 * the one getter that can change the store.
 */
#include "engine/store/ProtectedPrefs.h"

#include "engine/store/StoreMemory.h"

namespace sa {

namespace {
constexpr StoreVariant kPlain = StoreVariant::Plain;
constexpr StoreVariant kProt = StoreVariant::Protected;
}  // namespace

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view def) {
    // A protected entry of any type settles the read: if it holds, say, a long, the default comes
    // back and a plain string under the same key stays where it is.
    if (const StoreSlot* s = mem_.Find(kProt, key))
        return s->type == StoreValueType::String ? s->s : std::string(def);
    auto it = mem_.maps[static_cast<int>(kPlain)].find(key);
    if (it == mem_.maps[static_cast<int>(kPlain)].end() || it->second.type != StoreValueType::String)
        return std::string(def);
    // A plain-only string moves here on its first protected read.
    std::string value = std::move(it->second.s);
    // The text is taken out before this, because the plain entry must not be read once it is
    // erased.
    mem_.Erase(kPlain, key);
    mem_.Write(kProt, key, StoreValueType::String).s = value;
    return value;
}

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
    mem_.Write(kProt, key, StoreValueType::String).s.assign(value);
}

std::int64_t ProtectedPrefs::GetLong(std::string_view key, std::int64_t def) const {
    const StoreSlot* s = mem_.Find(kProt, key);
    return s && s->type == StoreValueType::Long ? s->n : def;
}

void ProtectedPrefs::SetLong(std::string_view key, std::int64_t value) {
    mem_.Write(kProt, key, StoreValueType::Long).n = value;
}

bool ProtectedPrefs::GetBool(std::string_view key, bool def) const {
    const StoreSlot* s = mem_.Find(kProt, key);
    return s && s->type == StoreValueType::Bool ? s->n != 0 : def;
}

void ProtectedPrefs::SetBool(std::string_view key, bool value) {
    mem_.Write(kProt, key, StoreValueType::Bool).n = value ? 1 : 0;
}

Vec3 ProtectedPrefs::GetVector3(std::string_view key, Vec3 def) const {
    const StoreSlot* s = mem_.Find(kProt, key);
    return s && s->type == StoreValueType::Vector3 ? Vec3(s->f[0], s->f[1], s->f[2]) : def;
}

void ProtectedPrefs::SetVector3(std::string_view key, Vec3 value) {
    StoreSlot& s = mem_.Write(kProt, key, StoreValueType::Vector3);
    s.f[0] = value.x;
    s.f[1] = value.y;
    s.f[2] = value.z;
}

bool ProtectedPrefs::HasKey(std::string_view key) const {
    return mem_.Find(kProt, key) != nullptr || mem_.Find(kPlain, key) != nullptr;
}

void ProtectedPrefs::DeleteKey(std::string_view key) {
    mem_.Erase(kProt, key);
    mem_.Erase(kPlain, key);
}

}  // namespace sa
