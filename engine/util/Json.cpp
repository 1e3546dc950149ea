/*
 * Parses, writes and reads JSON values without throwing on bad text. Parse checks nesting depth
 * before it hands the text to the library, and Write walks the value recursively with its own
 * number and string forms. The Read functions locate a member with Find and convert it by its
 * stored kind, giving nullopt when it is missing or unusable. The Get functions only replace that
 * nullopt with the caller's default.
 */
#include "engine/util/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/util/FloatText.h"
#include "engine/util/Utf8.h"

namespace sa::Json {
namespace {

// Bracket depth outside strings; the parser itself would accept any depth, and both the writer
// and the value's copy are recursive.
bool DepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    // Brackets inside strings must not count, so the scan follows quotes and skips the character
    // after a backslash; otherwise the quote in "\"[" would seem to end the string.
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 256 nested brackets pass and the 257th fails. Kinds are not matched here, since
            // mismatched brackets are left to the parser.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

void WriteString(std::string& out, std::string_view raw) {
    const std::string clean = Utf8::IsValid(raw) ? std::string() : Utf8::Sanitize(raw);
    // An empty clean stands for valid input, which is then used without a copy.
    const std::string_view s = clean.empty() ? raw : std::string_view(clean);
    out.push_back('"');
    for (char ch : s) {
        // Where char is signed, bytes of non-ASCII text are negative and would pass the c < 0x20
        // test below, so they are compared as unsigned.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0xF]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

std::string NumberText(double d) {
    if (!std::isfinite(d)) return "null";
    // "-0" would read back as the integer 0, losing the sign.
    if (d == 0.0 && std::signbit(d)) return "-0.0";
    // The range is tested first because narrowing a double beyond the float range is undefined.
    if (std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) {
        const float f = static_cast<float>(d);
        // The double made from 0.1f is 0.10000000149011612, yet it is written as 0.1, which reads
        // back as the same float. A whole value such as 3.0 is written as 3 and returns as an
        // integer, so the float and bool reads must accept integer kinds too.
        if (static_cast<double>(f) == d) return FloatText::Format(f);
    }
    return FloatText::FormatDouble(d);
}

// A double as a float field: values beyond the float range are out of range (converting them would
// be undefined), so they read as the default like any other unusable field.
std::optional<float> FloatOf(double d) {
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr double kRoundsToMax = 0x1.ffffffp127;  // halfway to the next power of two: above, infinity
    if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(d) <= kMax) return static_cast<float>(d);
    // The shortest text of the largest float ("3.4028235e38") is a little above it.
    if (std::fabs(d) < kRoundsToMax) return static_cast<float>(std::copysign(kMax, d));
    return std::nullopt;
}

// Text that names a non-finite value itself ("NaN", "-Infinity"), as against digits that overflow.
bool NamesNonFinite(std::string_view s) {
    // "1e999" contains digits, so it counts as overflow and not as a named infinity.
    for (char c : s)
        if (c >= '0' && c <= '9') return false;
    return true;
}

template <typename T>
std::string IntegerText(T v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void WriteValue(std::string& out, const Value& v) {
    switch (v.type()) {
        case Value::value_t::object: {
            out.push_back('{');
            bool first = true;
            // The iterator form is needed for it.key(); a range-for over an object yields only the
            // values.
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out.push_back(',');
                first = false;
                WriteString(out, it.key());
                out.push_back(':');
                WriteValue(out, it.value());
            }
            out.push_back('}');
            break;
        }
        case Value::value_t::array: {
            out.push_back('[');
            bool first = true;
            for (const auto& e : v) {
                if (!first) out.push_back(',');
                first = false;
                WriteValue(out, e);
            }
            out.push_back(']');
            break;
        }
        case Value::value_t::string:
            WriteString(out, v.get_ref<const std::string&>());
            break;
        case Value::value_t::boolean:
            out += v.get<bool>() ? "true" : "false";
            break;
        // Signed and unsigned integers are written from their own 64-bit types. Going through
        // double would lose digits above 2^53.
        case Value::value_t::number_integer:
            out += IntegerText(v.get<int64_t>());
            break;
        case Value::value_t::number_unsigned:
            out += IntegerText(v.get<uint64_t>());
            break;
        case Value::value_t::number_float:
            out += NumberText(v.get<double>());
            break;
        default:
            out += "null";
            break;  // null, binary, discarded
    }
}

template <typename T>
std::optional<T> IntegerOf(const Value& v) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    // is_number_integer is true for unsigned values as well, so they are excluded here and get
    // their own test below.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const int64_t x = v.get<int64_t>();
        if (x < lo || x > hi) return std::nullopt;
        return static_cast<T>(x);
    }
    if (v.is_number_unsigned()) {
        const uint64_t x = v.get<uint64_t>();
        // Compared as unsigned, because a value above INT64_MAX would turn negative if it were
        // cast first.
        if (x > static_cast<uint64_t>(hi)) return std::nullopt;
        return static_cast<T>(x);
    }
    if (v.is_number_float()) {
        // Truncating before the range test lets 2147483647.9 through as 2147483647 for int32,
        // while 2147483648.0 is refused. The upper bound is written as -lo because INT64_MAX has
        // no exact double.
        const double t = std::trunc(v.get<double>());
        // Both bounds are powers of two (or their negatives), exact in double.
        if (!std::isfinite(t) || t < static_cast<double>(lo) || t >= -static_cast<double>(lo))
            return std::nullopt;
        return static_cast<T>(t);
    }
    // Text must be a whole integer: the number 3.7 reads as 3, but the string "3.7" gives nullopt.
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if constexpr (sizeof(T) == 4)
            return FloatText::ParseInt32(s);
        else
            return FloatText::ParseInt64(s);
    }
    return std::nullopt;
}

// Only a is folded, so b must be passed in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Value> Parse(std::string_view text) {
    if (!DepthWithin(text, kMaxDepth)) return std::nullopt;
    // With exceptions off, a syntax error comes back as a discarded value, which is turned into
    // nullopt below.
    Value v = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded()) return std::nullopt;
    return v;
}

std::string Write(const Value& value) {
    std::string out;
    WriteValue(out, value);
    return out;
}

// The pointer leads into the object itself. ordered_json keeps its members in a vector, so adding
// or erasing one can invalidate it.
const Value* Find(const Value& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

bool Has(const Value& object, std::string_view key) {
    return Find(object, key) != nullptr;
}

std::vector<std::string> Keys(const Value& object) {
    std::vector<std::string> keys;
    if (!object.is_object()) return keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

std::optional<int32_t> ReadInt(const Value& object, std::string_view key) {
    const Value* v = Find(object, key);
    return v ? IntegerOf<int32_t>(*v) : std::nullopt;
}

std::optional<int64_t> ReadLong(const Value& object, std::string_view key) {
    const Value* v = Find(object, key);
    return v ? IntegerOf<int64_t>(*v) : std::nullopt;
}

std::optional<float> ReadFloat(const Value& object, std::string_view key) {
    const Value* v = Find(object, key);
    if (!v) return std::nullopt;
    if (v->is_number_float()) return FloatOf(v->get<double>());
    // Every 64-bit integer lies within the float range, so these casts cannot overflow; large
    // values are rounded, for example 16777217 to 16777216.
    if (v->is_number_unsigned()) return static_cast<float>(v->get<uint64_t>());
    if (v->is_number_integer()) return static_cast<float>(v->get<int64_t>());
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        // Parsing as double first separates the cases: "1e39" is finite here and FloatOf refuses
        // it, "1e999" becomes an infinity and is refused for its digits, and "Infinity" goes on to
        // ParseFloat.
        const std::optional<double> d = FloatText::ParseDouble(s);
        if (!d) return std::nullopt;
        if (!std::isfinite(*d)) return NamesNonFinite(s) ? FloatText::ParseFloat(s) : std::nullopt;
        return FloatOf(*d);
    }
    return std::nullopt;
}

std::optional<std::string> ReadString(const Value& object, std::string_view key) {
    const Value* v = Find(object, key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    // Going through Write gives the same text as in a record, so 3 becomes "3" and true becomes
    // "true". Null, arrays and objects give nullopt.
    if (v->is_number() || v->is_boolean()) return Write(*v);
    return std::nullopt;
}

std::optional<bool> ReadBool(const Value& object, std::string_view key) {
    const Value* v = Find(object, key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    // Fractions are tested as double, since the integer conversion below would cut 0.5 to 0 and
    // read it as false.
    if (v->is_number_float()) return v->get<double>() != 0.0;
    if (v->is_number()) return v->get<int64_t>() != 0;
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        if (EqualsNoCase(s, "true") || s == "1") return true;
        if (EqualsNoCase(s, "false") || s == "0") return false;
    }
    return std::nullopt;
}

int32_t GetInt(const Value& object, std::string_view key, int32_t def) {
    // The default covers a missing field and an unreadable one alike; Has tells them apart.
    return ReadInt(object, key).value_or(def);
}
int64_t GetLong(const Value& object, std::string_view key, int64_t def) {
    return ReadLong(object, key).value_or(def);
}
float GetFloat(const Value& object, std::string_view key, float def) {
    return ReadFloat(object, key).value_or(def);
}
std::string GetString(const Value& object, std::string_view key, std::string_view def) {
    auto s = ReadString(object, key);
    return s ? std::move(*s) : std::string(def);
}
bool GetBool(const Value& object, std::string_view key, bool def) {
    return ReadBool(object, key).value_or(def);
}

}  // namespace sa::Json
