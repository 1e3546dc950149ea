/*
 * Exercises a key-value store that keeps two sets of values under the same key names, plain and
 * protected. Many tests write in an inner scope, let the store close, then open a second one on
 * the same options to see what really reached the disk. The two sets are linked in places: the
 * protected side sees and deletes plain keys, and reading a protected string can move a plain one
 * over. The fixture supplies the options, a scratch folder and the captured log. The last test
 * covers where the data folder is placed.
 */
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "StoreTestUtil.h"

namespace sa::storetest {
namespace {

using Store = PreferenceStore;

TEST_F(StoreTest, PlainDefaultsAndOneTypePerKey) {
    Store s(Options());
    auto& p = s.Plain();
    EXPECT_EQ(p.GetInt("k", 5), 5);
    EXPECT_FALSE(p.HasKey("k"));
    p.SetInt("k", 2);
    EXPECT_EQ(p.GetInt("k", 5), 2);
    // The failed read changes nothing: the key keeps its integer until another type is written
    // over it.
    EXPECT_EQ(p.GetFloat("k", 1.5f), 1.5f);  // wrong type: the default
    EXPECT_EQ(p.GetString("k", "d"), "d");
    p.SetFloat("k", 0.25f);  // a write of another type replaces value and type
    EXPECT_EQ(p.GetFloat("k", 0), 0.25f);
    EXPECT_EQ(p.GetInt("k", 7), 7);
    p.SetString("k", "text");
    EXPECT_EQ(p.GetString("k"), "text");
    EXPECT_EQ(p.GetFloat("k", 9.f), 9.f);
    p.DeleteKey("k");
    EXPECT_FALSE(p.HasKey("k"));
    EXPECT_EQ(p.GetString("k", "gone"), "gone");
}

TEST_F(StoreTest, ProtectedTypesAndDefaults) {
    Store s(Options());
    auto& q = s.Protected();
    // Reading a missing key returns the caller's default.
    EXPECT_EQ(q.GetLong("l", -3), -3);
    EXPECT_TRUE(q.GetBool("b", true));
    EXPECT_EQ(q.GetVector3("v", Vec3(1, 2, 3)), Vec3(1, 2, 3));
    EXPECT_EQ(q.GetString("s", "def"), "def");
    // The smallest 64-bit value has no positive counterpart, so code that stored sign and size
    // separately could lose it.
    q.SetLong("l", std::numeric_limits<std::int64_t>::min());
    q.SetBool("b", false);
    q.SetVector3("v", Vec3(-0.5f, 1e30f, 7));
    q.SetString("s", "x");
    EXPECT_EQ(q.GetLong("l"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(q.GetBool("b", true));
    EXPECT_EQ(q.GetVector3("v"), Vec3(-0.5f, 1e30f, 7));
    EXPECT_EQ(q.GetString("s"), "x");
    EXPECT_EQ(q.GetLong("s", 4), 4);  // one type per key
    EXPECT_EQ(q.GetString("l", "d"), "d");
    // "v" holds a vector, and the result is the default, not the vector read as true.
    EXPECT_TRUE(q.GetBool("v", true));
}

TEST_F(StoreTest, HasKeySeesBothVariantsAndDeleteRemovesBoth) {
    {
        // Nothing here calls Commit, so the checks after reopening also show that a store saves
        // its pending changes when it is destroyed.
        Store s(Options());
        s.Plain().SetInt("both", 1);
        s.Protected().SetString("both", "p");
        s.Plain().SetFloat("plainOnly", 1.f);
        s.Protected().SetBool("protOnly", true);
        EXPECT_TRUE(s.Protected().HasKey("plainOnly"));  // the protected test sees plain keys
        EXPECT_FALSE(s.Plain().HasKey("protOnly"));      // the plain one does not see protected keys
        s.Protected().DeleteKey("both");
        EXPECT_FALSE(s.Protected().HasKey("both"));
        EXPECT_FALSE(s.Plain().HasKey("both"));
        // The two deletes differ: the protected one removes both variants, the plain one only its
        // own. Code that wants a key gone entirely must delete through Protected.
        s.Plain().DeleteKey("protOnly");  // plain delete leaves the protected value
        EXPECT_TRUE(s.Protected().GetBool("protOnly"));
        s.Protected().DeleteKey("plainOnly");
    }
    Store s(Options());
    EXPECT_FALSE(s.Protected().HasKey("both"));
    EXPECT_FALSE(s.Protected().HasKey("plainOnly"));
    EXPECT_TRUE(s.Protected().HasKey("protOnly"));
}

TEST_F(StoreTest, ProtectedStringReadMigratesPlainString) {
    {
        Store s(Options());
        s.Plain().SetString("T1_data", "{\"a\":1}");
        s.Plain().SetInt("an_int", 4);
        s.Plain().SetString("shadowed", "plain");
        s.Protected().SetString("shadowed", "protected");
        // Puts the plain string on disk before it is moved, so the reopened store below proves
        // that the saved copy was removed too and not just the one in memory.
        s.Commit();
        // This read is what performs the move, so the two key checks have to come after it.
        EXPECT_EQ(s.Protected().GetString("T1_data", "{}"), "{\"a\":1}");
        EXPECT_FALSE(s.Plain().HasKey("T1_data"));  // the plain copy is gone
        EXPECT_TRUE(s.Protected().HasKey("T1_data"));
        EXPECT_EQ(s.Protected().GetString("shadowed"), "protected");  // protected wins, nothing moves
        EXPECT_EQ(s.Plain().GetString("shadowed"), "plain");
        EXPECT_EQ(s.Protected().GetString("an_int", "d"), "d");  // only plain strings migrate
        EXPECT_EQ(s.Plain().GetInt("an_int"), 4);
    }
    Store s(Options());
    EXPECT_FALSE(s.Plain().HasKey("T1_data"));
    EXPECT_EQ(s.Protected().GetString("T1_data"), "{\"a\":1}");
    auto entries = s.ListEntries();
    // Finds the first entry with this key. Listings put plain before protected for equal keys, so
    // a leftover plain copy would be found first and fail the check.
    auto it = std::find_if(entries.begin(), entries.end(), [](auto& e) { return e.key == "T1_data"; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(it->variant, StoreVariant::Protected);
}

TEST_F(StoreTest, StringsRoundTripByteForByte) {
    // The explicit length 4 keeps the zero bytes, which a bare literal would lose after "a". The
    // UTF-8 literal is split because the "e" that follows would otherwise be read as another digit
    // of the hex escape. The last sample tests a value of 300,003 bytes.
    const std::string samples[] = {
        std::string(),
        std::string("a\0b\0", 4),
        "Aw==|ab|c|",
        "\xF0\x9F\x9A\x80 Fus\xC3\xA9"
        "e \xE6\x98\x9F",  // UTF-8
        "\xff\xfe\x80 not utf-8",
        std::string(300000, 'z') + "end",
    };
    {
        Store s(Options());
        for (std::size_t i = 0; i < std::size(samples); ++i) {
            s.Plain().SetString("plain" + std::to_string(i), samples[i]);
            s.Protected().SetString("prot" + std::to_string(i), samples[i]);
        }
        s.Protected().SetString(std::string("key\xC3\xA9|\x01", 6), "k");
    }
    Store s(Options());
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        // The default "?" matches none of the samples, so a lost value cannot pass, not even the
        // empty string.
        EXPECT_EQ(s.Plain().GetString("plain" + std::to_string(i), "?"), samples[i]) << i;
        EXPECT_EQ(s.Protected().GetString("prot" + std::to_string(i), "?"), samples[i]) << i;
    }
    EXPECT_EQ(s.Protected().GetString(std::string("key\xC3\xA9|\x01", 6)), "k");
    EXPECT_TRUE(LinesOf(StoreLogKind::Warning).empty());
}

TEST_F(StoreTest, ReopenKeepsExactValues) {
    // A NaN with extra bits set. NaN never equals itself, so it is built from its bit pattern and
    // later compared the same way.
    const float nanBits = std::bit_cast<float>(0x7fc01234u);
    {
        Store s(Options());
        s.Plain().SetInt("imin", std::numeric_limits<std::int32_t>::min());
        s.Plain().SetInt("imax", std::numeric_limits<std::int32_t>::max());
        s.Plain().SetFloat("negzero", -0.f);
        s.Plain().SetFloat("nan", nanBits);
        // The smallest positive float turns into 0 if a step rounds it or flushes tiny values.
        s.Plain().SetFloat("denorm", std::numeric_limits<float>::denorm_min());
        s.Protected().SetLong("lmax", std::numeric_limits<std::int64_t>::max());
        s.Protected().SetBool("yes", true);
        s.Protected().SetVector3("pos", Vec3(0.1f, -2.5f, 3e-38f));
        EXPECT_TRUE(s.IsPersistent());
        s.Close();
        // Closing twice must do no harm, and the destructor still runs afterwards.
        s.Close();
    }
    Store s(Options());
    EXPECT_FALSE(s.WasReset());
    EXPECT_EQ(s.Plain().GetInt("imin"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.Plain().GetInt("imax"), std::numeric_limits<std::int32_t>::max());
    // -0 equals 0 in a normal comparison, so only the sign bit tells them apart. The default is
    // positive, so a missing key fails here as well.
    EXPECT_TRUE(std::signbit(s.Plain().GetFloat("negzero", 1)));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.Plain().GetFloat("nan")), 0x7fc01234u);
    EXPECT_EQ(s.Plain().GetFloat("denorm"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.Protected().GetLong("lmax"), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(s.Protected().GetBool("yes"));
    EXPECT_EQ(s.Protected().GetVector3("pos"), Vec3(0.1f, -2.5f, 3e-38f));
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoreTest, DeleteAllClearsBothVariants) {
    {
        Store s(Options());
        s.Plain().SetInt("a", 1);
        s.Protected().SetString("b", "2");
        // Saves both values first, so that DeleteAll has to clear stored data and not only pending
        // writes.
        s.Commit();
        s.DeleteAll();
        EXPECT_FALSE(s.Protected().HasKey("a"));
        EXPECT_FALSE(s.Protected().HasKey("b"));
        s.Plain().SetInt("after", 3);  // a write after DeleteAll in the same frame is kept
    }
    Store s(Options());
    auto e = s.ListEntries();
    // A single entry means that neither deleted value came back from disk and the later write
    // survived.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].key, "after");
}

TEST_F(StoreTest, ListingAndDump) {
    Store s(Options());
    s.Plain().SetInt("b_int", -4);
    s.Plain().SetFloat("c_float", 0.1f);
    s.Plain().SetString("a", "x\"\n\x01");
    s.Protected().SetString("a", "p");
    s.Protected().SetVector3("d_vec", Vec3(1, 2.5f, -3));
    s.Protected().SetBool("e_bool", true);
    s.Protected().SetLong("f_long", 1LL << 40);
    auto e = s.ListEntries();
    // Seven writes give seven entries, as "a" is listed once for each variant. The order is by
    // key, with plain before protected.
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].key, "a");
    EXPECT_EQ(e[0].variant, StoreVariant::Plain);
    EXPECT_EQ(e[0].type, StoreValueType::String);
    // Quotes and newlines are escaped and other control bytes shown in hex, so each entry stays on
    // one line.
    EXPECT_EQ(e[0].text, "\"x\\\"\\n\\x01\"");
    EXPECT_EQ(e[1].variant, StoreVariant::Protected);
    EXPECT_EQ(e[2].text, "-4");
    // Prints the shortest text that names this float, not the longer 0.100000001.
    EXPECT_EQ(e[3].text, "0.1");
    EXPECT_EQ(e[4].text, "(1, 2.5, -3)");
    EXPECT_EQ(e[5].text, "true");
    EXPECT_EQ(e[6].text, "1099511627776");
    // Both columns are padded: "plain" to the width of "protected" and "string" to that of
    // "vector3", so the keys line up.
    EXPECT_NE(s.DumpText().find("plain     string  a = \"x\\\"\\n\\x01\"\n"), std::string::npos);
    EXPECT_NE(s.DumpText().find("protected vector3 d_vec = (1, 2.5, -3)\n"), std::string::npos);
}

TEST_F(StoreTest, MissingPathsAreRejected) {
    StoreOptions o = Options();
    // One empty path is enough for refusal, even though the other options are valid.
    o.keyFilePath.clear();
    // The braces matter: with parentheses the statement would declare a new variable named o
    // instead of building a store from these options.
    EXPECT_THROW(Store{o}, std::invalid_argument);
}

TEST_F(StoreTest, DataFolderFollowsXdgThenHomeThenOverride) {
    // Copied into strings, because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(DefaultDataFolder(), dir / "xdg" / "space-agency");
    // Asking for the folder also creates it, including the missing parents.
    EXPECT_TRUE(fs::is_directory(dir / "xdg" / "space-agency"));
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    setenv("HOME", (dir / "home").c_str(), 1);
    EXPECT_EQ(DefaultDataFolder(), dir / "home" / ".local" / "share" / "space-agency");
    EXPECT_TRUE(fs::is_directory(dir / "home" / ".local" / "share" / "space-agency"));
    EXPECT_EQ(ResolveDataFolder(dir / "over" / "ride"), dir / "over" / "ride");
    EXPECT_TRUE(fs::is_directory(dir / "over" / "ride"));
    // An empty override counts as none, so the lookup falls back to the HOME path set above.
    EXPECT_EQ(ResolveDataFolder({}), dir / "home" / ".local" / "share" / "space-agency");
    // The environment belongs to the whole process, so the old value is put back for later tests.
    // An empty string here stands for a variable that was not set.
    if (oldXdg.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace sa::storetest
