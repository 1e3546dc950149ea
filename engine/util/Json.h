#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sa {

// JSON records with their member order kept (declaration order in, the same order out).
namespace Json {

using Value = nlohmann::ordered_json;

// Never throws: malformed text ("{err"), malformed UTF-8, or nesting deeper than kMaxDepth
// gives nullopt.
constexpr int kMaxDepth = 256;
std::optional<Value> Parse(std::string_view text);

// Compact, deterministic text: no spaces; only '"', '\' and control characters are escaped, so
// "<", ">" and non-ASCII stay as they are. Numbers that are exactly a 32-bit float are written as
// that float's shortest text ("0.70000005" for 0.7f), other doubles in their shortest text;
// negative zero as "-0.0" (so it reads back with its sign); NaN and infinities become null. Malformed UTF-8 inside strings is written as U+FFFD, so the
// output always parses back.
std::string Write(const Value& value);

// The member `key` of an object, or nullptr (also when `object` is not an object).
const Value* Find(const Value& object, std::string_view key);
bool Has(const Value& object, std::string_view key);
// Member names in order.
std::vector<std::string> Keys(const Value& object);

// Field reads that accept a number or a string of the same text ("value":3 and "value":"3"; floats
// with "." in the invariant form). Missing, null, unreadable or out-of-range fields give `def`: for
// floats, a number beyond the float range (1e39) is out of range, while the texts "NaN" and
// "Infinity" read as what they name.
// GetInt/GetLong truncate a fractional number toward zero.
std::optional<int32_t> ReadInt(const Value& object, std::string_view key);
std::optional<int64_t> ReadLong(const Value& object, std::string_view key);
std::optional<float> ReadFloat(const Value& object, std::string_view key);
std::optional<std::string> ReadString(const Value& object, std::string_view key);
std::optional<bool> ReadBool(const Value& object, std::string_view key);

int32_t GetInt(const Value& object, std::string_view key, int32_t def = 0);
int64_t GetLong(const Value& object, std::string_view key, int64_t def = 0);
float GetFloat(const Value& object, std::string_view key, float def = 0.f);
// Strings as they are; numbers in their written form; booleans as "true"/"false".
std::string GetString(const Value& object, std::string_view key, std::string_view def = {});
// Booleans, numbers (non-zero is true) and the strings "true"/"false"/"1"/"0" in any case.
bool GetBool(const Value& object, std::string_view key, bool def = false);

}  // namespace Json
}  // namespace sa
