/*
 * Finds a key in the store's entry list and returns its value as text, through the typed getters
 * for most types and from the list's own text for floats and vectors.
 */
#include "engine/driver/PreferenceStoreBridge.h"


namespace sa {

std::optional<std::string> PreferenceStoreBridge::Read(const std::string& key) {
    for (const auto& e : store_.ListEntries()) {
        // The first entry with this key decides, should both variants hold one.
        if (e.key != key) continue;
        switch (e.type) {
            case StoreValueType::Int: return std::to_string(store_.Plain().GetInt(key));
            case StoreValueType::Float: return e.text;
            case StoreValueType::String:
                return e.variant == StoreVariant::Plain ? store_.Plain().GetString(key)
                                                        : store_.Protected().GetString(key);
            case StoreValueType::Long: return std::to_string(store_.Protected().GetLong(key));
            case StoreValueType::Bool: return store_.Protected().GetBool(key) ? "true" : "false";
            case StoreValueType::Vector3: return e.text;
        }
    }
    return std::nullopt;
}

}  // namespace sa
