/*
 * Turns a preference store into one checksummed text file and back. Writing collects the entries,
 * sorts them, builds the body and only then the header that measures it. Reading starts with the
 * cheap checks on size and header, goes on through the checksum to the entries, and hands over a
 * result only when all of them pass. Import chains the steps: read and check, keep the current
 * content aside, then replace. Failures come back as a problem code with a detail text.
 */
#include "engine/store/SaveArchive.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreFileOps.h"
#include "engine/store/StoreValueCodec.h"
#include "engine/util/Base64.h"
#include "engine/util/Json.h"
#include "engine/util/Utf8.h"

namespace sa {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFormat = "space-agency save";
constexpr std::size_t kMaxHeaderBytes = 4096;

struct TypeName {
    StoreValueType type;
    const char* name;
};
// The file's own names: never renamed, whatever the store calls its types.
constexpr TypeName kTypes[] = {{StoreValueType::Int, "int"},       {StoreValueType::Float, "float"},
                               {StoreValueType::String, "string"}, {StoreValueType::Long, "long"},
                               {StoreValueType::Bool, "bool"},     {StoreValueType::Vector3, "vector3"}};

const char* TypeNameOf(StoreValueType t) {
    for (const TypeName& n : kTypes)
        if (n.type == t) return n.name;
    return "?";
}

bool TypeOfName(std::string_view name, StoreValueType& out) {
    for (const TypeName& n : kTypes)
        if (name == n.name) {
            out = n.type;
            return true;
        }
    return false;
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Two hex digits for each of the 32 digest bytes plus the terminator sodium_bin2hex writes: 65
    // chars. The digits are lower case, and Read compares the header's text with them as it
    // stands, so an upper-case digest does not match.
    char hex[2 * crypto_hash_sha256_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::string FloatText(float f) {
    char buf[64];
    // Without a format or precision, to_chars gives the shortest text that parses back to the same
    // float: 0.1f becomes "0.1", not "0.100000001". It writes no terminator, so the string is cut
    // at r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

bool ParseFloat(const Json::Value& v, float& out) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s.empty() || s.size() > 64) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be one number: "1.5" passes, "1.5x" leaves r.ptr short of the end and
    // fails, and a value too large for a float fails through r.ec.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Whole numbers and bools go out as JSON's own; floats go out as strings, since JSON numbers have
// no form for nan or inf and a reader's own rounding could change the bits.
Json::Value ValueJson(const StoreSlot& s) {
    switch (s.type) {
        case StoreValueType::Int:
            return static_cast<std::int32_t>(s.n);
        case StoreValueType::Long:
            return s.n;
        case StoreValueType::Bool:
            return s.n != 0;
        case StoreValueType::Float:
            return FloatText(s.f[0]);
        case StoreValueType::Vector3:
            return Json::Value::array({FloatText(s.f[0]), FloatText(s.f[1]), FloatText(s.f[2])});
        case StoreValueType::String:
            if (Utf8::IsValid(s.s)) return s.s;
            return Json::Value{{"base64", Base64::Encode(s.s)}};
    }
    return nullptr;
}

// The value of an entry of type `t`, exactly as the file gives it; false for anything else.
bool ReadValue(const Json::Value& v, StoreValueType t, StoreSlot& out, std::string& why) {
    out.type = t;
    switch (t) {
        case StoreValueType::Int:
            // Unsigned numbers are compared as uint64 before any conversion, so one above
            // INT64_MAX cannot wrap to a negative and slip into range. 2147483648 fails here and
            // is kept out of the signed test below, which serves the negatives down to
            // -2147483648.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::uint64_t(INT32_MAX)) {
                out.n = v.get<std::int64_t>();
                return true;
            }
            if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= INT32_MIN &&
                v.get<std::int64_t>() <= INT32_MAX) {
                out.n = v.get<std::int64_t>();
                return true;
            }
            why = "an int value that is not a 32-bit whole number";
            return false;
        case StoreValueType::Long:
            // Checked first, because 9223372036854775808 is a whole number too and would turn
            // negative when read as int64.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) {
                why = "a long value beyond 64 bits";
                return false;
            }
            if (!v.is_number_integer()) {
                why = "a long value that is not a whole number";
                return false;
            }
            out.n = v.get<std::int64_t>();
            return true;
        case StoreValueType::Bool:
            if (!v.is_boolean()) {
                why = "a bool value that is not true or false";
                return false;
            }
            out.n = v.get<bool>() ? 1 : 0;
            return true;
        case StoreValueType::Float:
            if (ParseFloat(v, out.f[0])) return true;
            why = "a float value that is not a float's text";
            return false;
        case StoreValueType::Vector3:
            if (v.is_array() && v.size() == 3 && ParseFloat(v[0], out.f[0]) && ParseFloat(v[1], out.f[1]) &&
                ParseFloat(v[2], out.f[2]))
                return true;
            why = "a vector3 value that is not three floats' texts";
            return false;
        case StoreValueType::String:
            if (v.is_string()) {
                out.s = v.get<std::string>();
            } else if (v.is_object() && v.size() == 1 && v.contains("base64") && v["base64"].is_string()) {
                auto bytes = Base64::DecodeToString(v["base64"].get_ref<const std::string&>());
                if (!bytes) {
                    why = "a string value whose Base64 is malformed";
                    return false;
                }
                out.s = std::move(*bytes);
            } else {
                why = "a string value that is neither text nor Base64";
                return false;
            }
            if (out.s.size() > SaveArchive::kMaxStringBytes) {
                why = "a string value longer than any save holds";
                return false;
            }
            return true;
    }
    why = "an unknown type";
    return false;
}

bool GoodKey(const std::string& key) {
    if (key.empty() || key.size() > SaveArchive::kMaxKeyBytes || !Utf8::IsValid(key)) return false;
    return std::none_of(key.begin(), key.end(), [](char c) {
        // char may be signed, and then the bytes of a non-ASCII letter are negative and would
        // count as below 0x20. As unsigned, only control characters and DEL are refused.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

bool GoodDate(const std::string& d) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (d.size() != 20) return false;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const char want = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : i == 19 ? 'Z' : '0';
        if (want == '0' ? (d[i] < '0' || d[i] > '9') : d[i] != want) return false;
    }
    return true;
}

SaveArchiveProblem Fail(SaveArchiveProblem p, std::string& detail, std::string why) {
    detail = std::move(why);
    return p;
}

}  // namespace

const char* ToString(SaveArchiveProblem p) {
    switch (p) {
        case SaveArchiveProblem::None:
            return "none";
        case SaveArchiveProblem::Unreadable:
            return "unreadable";
        case SaveArchiveProblem::TooLarge:
            return "too large";
        case SaveArchiveProblem::Foreign:
            return "not a save file";
        case SaveArchiveProblem::NewerVersion:
            return "newer version";
        case SaveArchiveProblem::Damaged:
            return "damaged";
        case SaveArchiveProblem::BadContent:
            return "bad content";
        case SaveArchiveProblem::WriteFailed:
            return "cannot write";
    }
    return "?";
}

std::string SaveArchive::NowUtc() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

std::string SaveArchive::Write(const PreferenceStore& store, std::string_view gameVersion, std::string_view exported) {
    // Holds views of the keys and pointers to the slots, not copies, so what ForEachValue hands
    // out must outlive the visit and the store must not change until the body is built.
    std::vector<std::pair<std::pair<std::string_view, int>, const StoreSlot*>> all;
    store.ForEachValue([&](StoreVariant v, const std::string& key, const StoreSlot& slot) {
        all.push_back({{key, static_cast<int>(v)}, &slot});
    });
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string body = "[\n";
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& [id, slot] = all[i];
        Json::Value e;
        e["key"] = std::string(id.first);
        e["store"] = ToString(static_cast<StoreVariant>(id.second));
        e["type"] = TypeNameOf(slot->type);
        e["value"] = ValueJson(*slot);
        body += Json::Write(e);
        body += i + 1 < all.size() ? ",\n" : "\n";
    }
    body += "]\n";
    // Built after the body because its byte count and hash cover the finished text, from the
    // opening bracket to the last newline. An empty store gives two brackets, each with a newline:
    // 0 entries, 4 bytes.
    Json::Value head;
    head["format"] = kFormat;
    head["version"] = kVersion;
    head["exported"] = std::string(exported);
    head["game"] = std::string(gameVersion);
    head["entries"] = all.size();
    head["bytes"] = body.size();
    head["sha256"] = Sha256Hex(body);
    return Json::Write(head) + "\n" + body;
}

SaveArchiveProblem SaveArchive::Read(std::string_view text, SaveArchiveContents& out, std::string& detail) {
    using P = SaveArchiveProblem;
    if (text.size() > kMaxFileBytes) return Fail(P::TooLarge, detail, "larger than any save");
    const std::size_t eol = text.find('\n');
    if (eol == std::string_view::npos || eol > kMaxHeaderBytes) {
        // A header cut short is a damaged save; anything else is some other file.
        const bool ours = text.substr(0, 40).find(kFormat) != std::string_view::npos;
        return Fail(ours ? P::Damaged : P::Foreign, detail, "no header line");
    }
    const auto head = Json::Parse(text.substr(0, eol));
    // The format name decides before the other fields, so some other JSON file comes back as
    // Foreign and later failures can speak of a bad or damaged save.
    if (!head || !head->is_object() || !head->contains("format") || (*head)["format"] != kFormat)
        return Fail(P::Foreign, detail, "not a save file of this game");
    const Json::Value& h = *head;
    if (!h.contains("version") || !h["version"].is_number_integer() || h["version"].get<std::int64_t>() < 1)
        return Fail(P::BadContent, detail, "no format version");
    // Tested before the remaining fields: a version 2 file whose header dropped "sha256" is still
    // reported as newer, not as bad content.
    if (h["version"].get<std::int64_t>() > kVersion)
        return Fail(P::NewerVersion, detail, "format version " + std::to_string(h["version"].get<std::int64_t>()));
    for (const char* field : {"exported", "game", "sha256"})
        if (!h.contains(field) || !h[field].is_string()) return Fail(P::BadContent, detail, std::string("no ") + field);
    for (const char* field : {"entries", "bytes"})
        if (!h.contains(field) || !h[field].is_number_unsigned())
            return Fail(P::BadContent, detail, std::string("no ") + field + " count");
    const std::string exported = h["exported"].get<std::string>();
    if (!GoodDate(exported)) return Fail(P::BadContent, detail, "a malformed date");
    const std::string game = h["game"].get<std::string>();
    if (game.size() > 64) return Fail(P::BadContent, detail, "a game version too long");

    const std::string_view body = text.substr(eol + 1);
    if (h["bytes"].get<std::uint64_t>() != body.size())
        return Fail(P::Damaged, detail,
                    "the file holds " + std::to_string(body.size()) + " bytes of entries instead of " +
                        std::to_string(h["bytes"].get<std::uint64_t>()));
    // The hash is checked before the body is parsed, so a changed byte is reported as damage and
    // not as malformed content.
    if (Sha256Hex(body) != h["sha256"].get<std::string>()) return Fail(P::Damaged, detail, "the checksum does not match");
    const std::uint64_t count = h["entries"].get<std::uint64_t>();
    // Tests the number the header claims, before the body is parsed; the list must then have
    // exactly that many, so the limit holds for the real entries too.
    if (count > kMaxEntries) return Fail(P::TooLarge, detail, "more entries than any save holds");

    const auto list = Json::Parse(body);
    if (!list || !list->is_array()) return Fail(P::BadContent, detail, "the entries are not a list");
    if (list->size() != count)
        return Fail(P::BadContent, detail, "the entry count does not match the header");

    // Filled locally and moved to `out` at the end, so a failure in entry 500 leaves the caller's
    // contents as they were.
    SaveArchiveContents c;
    c.version = static_cast<int>(h["version"].get<std::int64_t>());
    c.exported = exported;
    c.gameVersion = game;
    c.entries.reserve(list->size());
    std::size_t n = 0;
    for (const Json::Value& e : *list) {
        ++n;
        auto bad = [&](const std::string& why) { return Fail(P::BadContent, detail, "entry " + std::to_string(n) + ": " + why); };
        // Four members and all four names present together mean none is missing and none is extra;
        // the lines below can then index by name.
        if (!e.is_object() || e.size() != 4 || !e.contains("key") || !e.contains("store") || !e.contains("type") ||
            !e.contains("value"))
            return bad("not an entry of key, store, type and value");
        if (!e["key"].is_string() || !GoodKey(e["key"].get_ref<const std::string&>())) return bad("a malformed key");
        SaveArchiveEntry entry;
        entry.key = e["key"].get<std::string>();
        if (e["store"] == "plain")
            entry.variant = StoreVariant::Plain;
        else if (e["store"] == "protected")
            entry.variant = StoreVariant::Protected;
        else
            return bad("an unknown store");
        StoreValueType t{};
        if (!e["type"].is_string() || !TypeOfName(e["type"].get_ref<const std::string&>(), t))
            return bad("an unknown type");
        // Apply has no branch for a type outside its variant, such as a plain long, and would skip
        // it without a word, so such a pair has to stop here.
        if (!StoreTypeAllowed(entry.variant, t)) return bad("a type its store does not hold");
        std::string why;
        if (!ReadValue(e["value"], t, entry.value, why)) return bad(why + " (" + entry.key + ")");
        c.entries.push_back(std::move(entry));
    }
    // The file may list entries in any order. Sorting puts equal ids side by side, so one pass
    // over neighbours finds a repeat; the same key once plain and once protected is two entries,
    // not a repeat.
    std::sort(c.entries.begin(), c.entries.end(), [](const SaveArchiveEntry& a, const SaveArchiveEntry& b) {
        return a.key != b.key ? a.key < b.key : a.variant < b.variant;
    });
    for (std::size_t i = 1; i < c.entries.size(); ++i)
        if (c.entries[i].key == c.entries[i - 1].key && c.entries[i].variant == c.entries[i - 1].variant)
            return Fail(P::BadContent, detail, "the key " + c.entries[i].key + " is there twice");
    out = std::move(c);
    detail.clear();
    return P::None;
}

SaveArchiveProblem SaveArchive::ExportToFile(const PreferenceStore& store, const fs::path& file,
                                             std::string_view gameVersion, std::string& detail) {
    const std::string text = Write(store, gameVersion, NowUtc());
    if (const int e = StoreWriteFileAtomic(file, text, 0600, {}))
        return Fail(SaveArchiveProblem::WriteFailed, detail, file.string() + ": " + StoreErrnoText(e));
    return SaveArchiveProblem::None;
}

SaveArchiveProblem SaveArchive::ReadFile(const fs::path& file, SaveArchiveContents& out, std::string& detail) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    // status follows symbolic links, so a link to a regular file passes; a folder, a pipe or a
    // missing file stops here, before an open that could block.
    if (ec || !fs::is_regular_file(status))
        return Fail(SaveArchiveProblem::Unreadable, detail, file.string() + " is not a file that can be read");
    const auto size = fs::file_size(file, ec);
    if (ec) return Fail(SaveArchiveProblem::Unreadable, detail, file.string() + ": " + ec.message());
    // Stops a huge file before it is loaded. Read tests the limit again on the bytes obtained, as
    // the file may have grown in between.
    if (size > kMaxFileBytes) return Fail(SaveArchiveProblem::TooLarge, detail, "larger than any save");
    std::string bytes;
    if (const int e = StoreReadFile(file, {}, bytes))
        return Fail(SaveArchiveProblem::Unreadable, detail, file.string() + ": " + StoreErrnoText(e));
    return Read(bytes, out, detail);
}

bool SaveArchive::Apply(PreferenceStore& store, const SaveArchiveContents& contents) {
    // Clearing first makes this a replacement and not a merge: a key the file lacks is gone
    // afterwards. The deletes and the new values stay in memory until the Commit at the end, which
    // writes them in one transaction.
    store.DeleteAll();
    for (const SaveArchiveEntry& e : contents.entries) {
        const StoreSlot& v = e.value;
        // The variants are separate entries, so a key held by both is set once in each. The int
        // cast loses nothing for contents from Read, because ReadValue has limited the number to
        // 32 bits.
        if (e.variant == StoreVariant::Plain) {
            PlainPrefs& p = store.Plain();
            if (v.type == StoreValueType::Int) p.SetInt(e.key, static_cast<std::int32_t>(v.n));
            if (v.type == StoreValueType::Float) p.SetFloat(e.key, v.f[0]);
            if (v.type == StoreValueType::String) p.SetString(e.key, v.s);
        } else {
            ProtectedPrefs& p = store.Protected();
            if (v.type == StoreValueType::String) p.SetString(e.key, v.s);
            if (v.type == StoreValueType::Long) p.SetLong(e.key, v.n);
            if (v.type == StoreValueType::Bool) p.SetBool(e.key, v.n != 0);
            if (v.type == StoreValueType::Vector3) p.SetVector3(e.key, Vec3(v.f[0], v.f[1], v.f[2]));
        }
    }
    // False means the database was not updated; the store in memory already holds the new content,
    // and the changes stay pending for a later commit.
    return store.Commit();
}

SaveArchiveProblem SaveArchive::KeepAside(const PreferenceStore& store, const fs::path& folder,
                                          std::string_view gameVersion, fs::path& keptAs, std::string& detail) {
    const std::string base = "prefs.before-import-" + StoreLocalStamp();
    std::error_code ec;
    fs::path aside = folder / (base + ".save");
    // Starts at 2, so copies made within one second end in ".save", "-2.save", "-3.save". If
    // exists itself fails it returns false with ec set, which ends the loop and leaves the error
    // for the write to report.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = folder / (base + "-" + std::to_string(n) + ".save");
    if (SaveArchiveProblem p = ExportToFile(store, aside, gameVersion, detail); p != SaveArchiveProblem::None)
        return p;
    keptAs = aside;
    return SaveArchiveProblem::None;
}

SaveArchiveProblem SaveArchive::Import(PreferenceStore& store, const fs::path& file, const fs::path& asideFolder,
                                       std::string_view gameVersion, fs::path& keptAs, std::string& detail) {
    SaveArchiveContents contents;
    if (SaveArchiveProblem p = ReadFile(file, contents, detail); p != SaveArchiveProblem::None) return p;
    // The copy must exist before Apply clears the store; if it cannot be written, the import ends
    // with the old content still in place.
    if (SaveArchiveProblem p = KeepAside(store, asideFolder, gameVersion, keptAs, detail); p != SaveArchiveProblem::None)
        return p;
    Apply(store, contents);
    return SaveArchiveProblem::None;
}

}  // namespace sa
