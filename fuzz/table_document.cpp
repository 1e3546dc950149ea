// A table's stored documents: the fixed table's record, whole or refused, and the work table's data
// document with its upgrade objects in either stored form (numbers, or every field as text). What reads
// must write and read back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/util/Json.h"
#include "game/tables/framework/TableData.h"
#include "game/tables/framework/TableUpgrade.h"

using namespace game;

namespace {

// Fields are compared exactly, with no tolerance, so a number that loses digits on its way through
// text counts as a change.
bool SameUpgrade(const TableUpgrade& a, const TableUpgrade& b) {
    return a.title == b.title && a.price == b.price && a.portion == b.portion && a.min == b.min &&
           a.max == b.max && a.value == b.value && a.newPrice == b.newPrice && a.exponent == b.exponent;
}

// The first read settles what the object means, whatever it holds, and both written forms are
// compared with that result, not with the source object. The short title is the member's key
// without the prefix; it is passed to every read again.
void CheckUpgrade(const sa::Json::Value& object, const std::string& shortTitle) {
    const TableUpgrade u = TableUpgrade::FromJSON(object, shortTitle);
    FUZZ_CHECK(u.Title() == TableUpgrade::kPrefix + shortTitle);
    const auto numbers = sa::Json::Parse(sa::Json::Write(u.GetJSON()));
    const auto texts = sa::Json::Parse(sa::Json::Write(u.GetTextJSON()));
    FUZZ_CHECK(numbers && texts);
    FUZZ_CHECK(SameUpgrade(TableUpgrade::FromJSON(*numbers, shortTitle), u));
    FUZZ_CHECK(SameUpgrade(TableUpgrade::FromJSON(*texts, shortTitle), u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // A refused record is no failure, and either way the same text is tried below as a work
    // table's document.
    if (const auto record = TableData::FromJSON(text)) {
        const std::string written = sa::Json::Write(record->GetJSON());
        // The view points into the string above, which therefore has to be a named variable that
        // outlives the read.
        const auto back = TableData::FromJSON(std::string_view(written));
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(back->name == record->name && back->type == record->type && back->time == record->time &&
                   back->upgrades.speedqi == record->upgrades.speedqi &&
                   back->upgrades.revenueMultiplier == record->upgrades.revenueMultiplier &&
                   back->maxSpeedqi == record->maxSpeedqi &&
                   back->maxRevenueMultiplier == record->maxRevenueMultiplier &&
                   back->starClass == record->starClass);
    }

    const auto doc = sa::Json::Parse(text);
    if (!doc || !doc->is_object()) return 0;
    const std::string prefix = TableUpgrade::kPrefix;
    for (const auto& key : sa::Json::Keys(*doc)) {
        // Searching backwards from position 0 can match only at the very start, so this skips keys
        // that merely contain the prefix further on.
        if (key.rfind(prefix, 0) != 0) continue;
        const sa::Json::Value* member = sa::Json::Find(*doc, key);
        // A key that is the prefix and nothing more gives an empty short title and is still
        // checked.
        if (member && member->is_object()) CheckUpgrade(*member, key.substr(prefix.size()));
    }
    return 0;
}
