/*
 * Checks the packing of a string list into a single text, and the list operations Player builds on
 * it. A packed text is a Base64 header with a tag and the length of each element, then a bar, then
 * the elements joined without separators. The codec tests cover that format alone; the fixture
 * tests run Player's operations, which read the whole list, change it and write it back as a
 * protected string. A list that cannot be packed leaves the stored one alone, and a text that
 * cannot be unpacked reads as an empty list.
 */
#include <string>
#include <vector>

#include "PlayerTestStore.h"
#include "game/core/store/StringArrayCodec.h"

namespace game::test {
namespace {

using Strings = std::vector<std::string>;
using Status = StringArrayCodec::Status;

// Joins n copies of s, or gives an empty string when n is 0 or less. It builds elements whose byte
// count and UTF-16 length differ.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(StoreStringArrayCodec, PacksToTheExactText) {
    const std::string emoji = "\xF0\x9F\x9A\x80";  // two UTF-16 units
    struct Case {
        Strings elements;
        std::string packed;
    };
    // An empty list and a list of two empty strings both have nothing after the bar; the header
    // alone tells them apart. Bars inside elements need no escaping, because the lengths do the
    // splitting: "a|b" and "|" are stored as a|b| and cut after three units. The last case is the
    // longest element allowed.
    const Case cases[] = {
        {{}, "Aw==|"},
        {{"xy"}, "AwI=|xy"},
        {{"ab", "c"}, "AwIB|abc"},
        {{"", ""}, "AwAA|"},
        {{"a|b", "|"}, "AwMB|a|b|"},
        {{"\xC3\xA9", emoji}, "AwEC|\xC3\xA9" + emoji},  // lengths in UTF-16 units, not bytes
        {{std::string(255, 'z')}, "A/8=|" + std::string(255, 'z')},
    };
    for (const auto& c : cases) {
        const auto packed = StringArrayCodec::Pack(c.elements);
        // Has to be an ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(packed.has_value()) << c.packed;
        EXPECT_EQ(*packed, c.packed);
        const auto back = StringArrayCodec::Unpack(*packed);
        EXPECT_EQ(back.status, Status::Ok) << c.packed;
        EXPECT_EQ(back.elements, c.elements) << c.packed;
    }
}

TEST(StoreStringArrayCodec, RefusesElementsOver255Units) {
    // One element that is too long refuses the whole list, even though "ok" would fit.
    EXPECT_FALSE(StringArrayCodec::Pack({"ok", std::string(256, 'a')}));
    EXPECT_FALSE(StringArrayCodec::Pack({Repeat("\xF0\x9F\x9A\x80", 128)}));  // 128 emoji are 256 units
    EXPECT_TRUE(StringArrayCodec::Pack({Repeat("\xC3\xA9", 255)}));           // 510 bytes but 255 units
}

TEST(StoreStringArrayCodec, CorruptTextsReadAsEmpty) {
    struct Case {
        std::string text;
        Status status;
    };
    // Corrupt means the header or the lengths do not add up; NotAnArray means the header reads
    // well but its tag belongs to something else. Both are decided before any element is handed
    // out.
    const Case cases[] = {
        {"", Status::Corrupt},         {"abc|x", Status::Corrupt},    // bar before position 4
        {"AwIB", Status::Corrupt},                                    // no bar at all
        {"AwIBabc", Status::Corrupt},  {"AwIB|ab", Status::Corrupt},  // second element runs past the end
        {"AwL/|abc", Status::Corrupt},  // a length of 255 with three characters left
        {"A w=|x", Status::Corrupt},    // not Base64
        {"AwI|xy", Status::Corrupt},   {"BAI=|xy", Status::NotAnArray},  // tag 4
        {"AAA=|", Status::NotAnArray},
    };
    for (const auto& c : cases) {
        const auto r = StringArrayCodec::Unpack(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        // No partial result: in "AwIB|ab" the first element would fit, yet it is dropped along
        // with the one that runs past the end.
        EXPECT_TRUE(r.elements.empty()) << c.text;
    }
    // The element text after the header may hold bars of its own; only the first one splits.
    EXPECT_EQ(StringArrayCodec::Unpack("AwIB|a||").elements, (Strings{"a|", "|"}));
}

class StoreStringArray : public PlayerTestStore {};

TEST_F(StoreStringArray, ReadModifyWriteOperations) {
    struct Case {
        const char* name;
        Strings before;
        // A plain function pointer, so the lambdas capture nothing and receive the key as an
        // argument.
        void (*op)(const char* key);
        Strings after;
    };
    // Replacing takes out the old element and appends the new one, so {a, c} becomes {c, b}; if
    // the old one is missing, the new one is still added. Plain removal stops at the first equal
    // element, while removal by content takes every match: "q1" is in both {q1} and {q1x}.
    const Case cases[] = {
        {"add to absent", {}, [](const char* k) { Player::AddToPrefStringArray(k, "xy"); }, {"xy"}},
        {"add duplicate", {"a"}, [](const char* k) { Player::AddToStringArrayPref(k, "a"); }, {"a", "a"}},
        {"replace present",
         {"a", "c"},
         [](const char* k) { Player::ReplaceFromPrefStringArray(k, "a", "b"); },
         {"c", "b"}},
        {"replace absent",
         {"c"},
         [](const char* k) { Player::ReplaceFromPrefStringArray(k, "a", "b"); },
         {"c", "b"}},
        {"remove first equal",
         {"a", "b", "a"},
         [](const char* k) { Player::RemoveFromPrefStringArray(k, "a"); },
         {"b", "a"}},
        {"remove missing", {"b"}, [](const char* k) { Player::RemoveFromPrefStringArray(k, "a"); }, {"b"}},
        {"remove containing",
         {"{q1}", "{q2}", "{q1x}"},
         [](const char* k) { Player::RemoveFromPrefStringArrayContainingString(k, "q1"); },
         {"{q2}"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "list_" + std::to_string(n++);
        // An empty before list is not written at all, so the operation meets a key that does not
        // exist.
        if (!c.before.empty()) {
            ASSERT_TRUE(Player::SetStringArray(key, c.before));
        }
        c.op(key.c_str());
        EXPECT_EQ(Player::GetPrefStringArray(key), c.after) << c.name;
    }
    EXPECT_EQ(store().Protected().GetString("list_0"), "AwI=|xy");
    EXPECT_FALSE(store().Plain().HasKey("list_0"));  // arrays are protected strings
}

TEST_F(StoreStringArray, RefusedWriteKeepsThePreviousArray) {
    ASSERT_TRUE(Player::SetStringArray("ids", {"a", "b"}));
    EXPECT_FALSE(Player::SetStringArray("ids", {"a", std::string(256, 'x')}));
    EXPECT_TRUE(Logged("Strings cannot be longer than 255 characters when setting ids"));
    // Adding and replacing go through the same refusal. For the replace this matters most: "a"
    // must still be in the stored list although its replacement was turned down.
    Player::AddToPrefStringArray("ids", std::string(256, 'x'));
    Player::ReplaceFromPrefStringArray("ids", "a", std::string(300, 'y'));
    EXPECT_EQ(Player::GetStringArray("ids"), (Strings{"a", "b"}));
}

TEST_F(StoreStringArray, CorruptOrForeignValuesReadEmptyWithALogLineAndAreReplacedOnWrite) {
    EXPECT_TRUE(Player::GetStringArray("never").empty());
    // Checked before the bad texts below are read, because the recorded log lines pile up over the
    // test.
    EXPECT_TRUE(logs.empty());  // a missing array is not corrupt

    Player::SetString("bad", "abc|x");
    EXPECT_TRUE(Player::GetStringArray("bad").empty());
    EXPECT_TRUE(Logged("Corrupt preference file for bad"));

    Player::SetString("foreign", "BAI=|xy");
    EXPECT_TRUE(Player::GetStringArray("foreign").empty());
    EXPECT_TRUE(Logged("foreign is not a string array"));

    // The corrupt text counts as an empty list, so the write replaces it and "fresh" is the only
    // element.
    Player::AddToPrefStringArray("bad", "fresh");
    EXPECT_EQ(Player::GetStringArray("bad"), (Strings{"fresh"}));

    // A text left in the plain store under an array key is found and moved over.
    store().Plain().SetString("plainlist", "AwIB|abc");
    EXPECT_EQ(Player::GetStringArray("plainlist"), (Strings{"ab", "c"}));
    EXPECT_FALSE(store().Plain().HasKey("plainlist"));
}

}  // namespace
}  // namespace game::test
