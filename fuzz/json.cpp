// JSON text in, written back out: what Write produces must parse, and writing it again must not change it.
// The typed field reads run on every member, since stored records go through them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/util/Json.h"

using namespace sa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = Json::Parse(text);
    if (!value) return 0;

    const std::string once = Json::Write(*value);
    const auto again = Json::Parse(once);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(Json::Write(*again) == once);

    if (value->is_object()) {
        for (const auto& key : Json::Keys(*value)) {
            (void)Json::GetInt(*value, key, -1);
            (void)Json::GetLong(*value, key, -1);
            (void)Json::GetString(*value, key, "x");
            (void)Json::GetBool(*value, key, true);
            (void)Json::GetFloat(*value, key, 0.5f);
            FUZZ_CHECK(Json::Has(*value, key));
        }
    }
    return 0;
}
