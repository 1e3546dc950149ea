// The whole save carried in one file: what comes back, and what is refused without a change.
#include <gtest/gtest.h>
#include <sodium.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveArchive.h"
#include "support/TestFolder.h"
#include "support/TestStore.h"

namespace {

namespace fs = std::filesystem;
using sa::SaveArchive;
using sa::SaveArchiveProblem;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string, just as an empty file does.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, and a
// following Import reads the whole content. An existing file is truncated first, which lets one
// path serve case after case.
void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Every type in both stores, with the values a careless codec loses: limits, NaN and signed zero,
// bytes that are not UTF-8, separators and quotes, one key held by both stores.
void FillEverything(sa::PreferenceStore& s) {
    s.Plain().SetInt("prop_money", 2'000'000'000);
    s.Plain().SetInt("int_min", std::numeric_limits<std::int32_t>::min());
    s.Plain().SetFloat("prop_camera_speed", 0.7f);
    // NaN is unequal to itself and negative zero equals plain zero, so comparing values would
    // mislead here. The tests compare DumpText() strings instead.
    s.Plain().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.Plain().SetFloat("neg_zero", -0.f);
    s.Plain().SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.Plain().SetString("language", "pt-BR");
    s.Plain().SetString("both", "plain side");
    s.Protected().SetString("both", "protected side");
    // The length has to be given because the first byte is zero, and a plain C string would end
    // there. The literal spells seven bytes, and the eighth is its terminator, so the value both
    // starts and ends with a zero byte.
    s.Protected().SetString("binary", std::string("\x00\xff\xfe|\"\\\n", 8));
    s.Protected().SetString("prop_star_list", "AwIB|abc");
    // Unlike "binary", this is valid UTF-8, in the key as well as the value, and the value holds
    // quotes that need escaping inside JSON text.
    s.Protected().SetString("named \xc3\xa9toile", "{\"name\":\"\xc3\xa9\"}");
    s.Protected().SetLong("prop_bank", std::numeric_limits<std::int64_t>::min());
    s.Protected().SetLong("long_max", std::numeric_limits<std::int64_t>::max());
    s.Protected().SetBool("prop_first_time", false);
    s.Protected().SetVector3("pos", sa::Vec3(1.5f, -std::numeric_limits<float>::infinity(), 1e-30f));
}

class SaveArchiveTest : public ::testing::Test {
  protected:
    // Must stay declared before the paths below: members are initialised in declaration order, and
    // those paths are built from it.
    test_support::TestFolder home{"archive"};
    fs::path a = home / "a", b = home / "b";
    fs::path file = home / "agency.save";

    // A save in `b` with its own key file and its own game.
    std::unique_ptr<sa::PreferenceStore> OtherSave() {
        auto s = test_support::OpenTestStore(b);
        s->Plain().SetInt("prop_money", 5);
        s->Protected().SetString("prop_agency_name", "Other agency");
        // Committed here so that a later PendingChanges() of zero speaks for Import alone.
        s->Commit();
        return s;
    }

    // Lists the files in `b` whose names start with the import prefix; rfind with position 0 is a
    // starts-with test. The folder must exist, or the iterator throws. Iteration order is
    // unspecified, so callers should expect at most one match or sort the result.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> r;
        for (const auto& e : fs::directory_iterator(b))
            if (e.path().filename().string().rfind("prefs.before-import-", 0) == 0) r.push_back(e.path());
        return r;
    }
};

// Exports from `a`, imports into `b`, reopens `b` from disk, then applies the file kept aside to
// get the replaced save back. The inner scopes matter: each store is closed before its folder is
// opened again.
TEST_F(SaveArchiveTest, RoundTripOnAnotherKeyFileGivesTheSameStoreAndKeepsTheOldOneAside) {
    std::string original;
    {
        auto src = test_support::OpenTestStore(a);
        FillEverything(*src);
        src->Commit();
        original = src->DumpText();
        std::string detail;
        ASSERT_EQ(SaveArchive::ExportToFile(*src, file, "1.2.3", detail), SaveArchiveProblem::None) << detail;
    }
    std::string before;
    {
        auto dst = OtherSave();
        before = dst->DumpText();
        fs::path kept;
        std::string detail;
        ASSERT_EQ(SaveArchive::Import(*dst, file, b, "1.2.3", kept, detail), SaveArchiveProblem::None) << detail;
        EXPECT_EQ(dst->DumpText(), original);
        EXPECT_EQ(kept.parent_path(), b);
        // Comparing whole vectors checks two things at once: exactly one file was kept, and it is
        // the one Import reported.
        EXPECT_EQ(KeptAside(), std::vector<fs::path>{kept});
    }
    // From the file, through the destination's own key: every protected value verifies again.
    auto reopened = test_support::OpenTestStore(b);
    EXPECT_EQ(reopened->DumpText(), original);
    // Shows that the reopen above proved something. With equal key files, protected values copied
    // over unchanged would have verified too.
    EXPECT_NE(ReadAll(a / "prefs.key"), ReadAll(b / "prefs.key"));

    // The copy kept aside is itself an archive of the save it replaced.
    sa::SaveArchiveContents old;
    std::string detail;
    ASSERT_EQ(SaveArchive::ReadFile(KeptAside().at(0), old, detail), SaveArchiveProblem::None) << detail;
    // Apply has to replace rather than merge. The older save lacks keys such as "language", and
    // the dumps match only if those are gone.
    SaveArchive::Apply(*reopened, old);
    EXPECT_EQ(reopened->DumpText(), before);
}

// Runs each bad file through Import against one open store, then checks the result, the store, the
// pending changes and the folder. The cases are built from one good archive, mostly by a single
// edit, so that each points at one check.
TEST_F(SaveArchiveTest, BadForeignOrNewerFilesAreRefusedWithNothingChanged) {
    std::string good;
    {
        auto src = test_support::OpenTestStore(a);
        FillEverything(*src);
        good = SaveArchive::Write(*src, "1.2.3", "2026-12-25T01:30:00Z");
    }
    // The first line is the header and the rest is the body. Neither piece keeps the newline
    // between them, so it has to be put back when they are joined.
    const std::size_t eol = good.find('\n');
    const std::string header = good.substr(0, eol), body = good.substr(eol + 1);
    // A file whose checksum and sizes are right for what it holds, so the entry checks are reached.
    auto sealed = [&](const std::string& newBody, const std::string& headerEdit = "") {
        unsigned char d[crypto_hash_sha256_BYTES];
        crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(newBody.data()), newBody.size());
        // Two digits a byte plus the terminator that sodium_bin2hex writes: 65 characters for a
        // 32-byte hash.
        char hex[2 * sizeof d + 1];
        sodium_bin2hex(hex, sizeof hex, d, sizeof d);
        std::string h = header;
        const std::size_t at = h.find("\"entries\":");
        // Everything from "entries" on is cut off and rebuilt, so these three members must stay
        // last in the header. Two of the body's newlines are counted as belonging to no entry: the
        // 16 entries of FillEverything go with 18 newlines. An edit that adds or removes a real
        // newline would shift this count.
        h = h.substr(0, at) + "\"entries\":" +
            std::to_string(std::count(newBody.begin(), newBody.end(), '\n') - 2) + ",\"bytes\":" +
            std::to_string(newBody.size()) + ",\"sha256\":\"" + hex + "\"}";
        // The text replaced is 11 characters long. The hash covers only the body, so a header edit
        // leaves the checksum right.
        if (!headerEdit.empty()) h.replace(h.find("\"version\":1"), 11, headerEdit);
        return h + "\n" + newBody;
    };
    // Changes the first match only. A missing match is reported by name, and replace() then
    // throws, so a case can't run unedited when the format changes.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = body;
        const std::size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    std::string flipped = good;
    // The length stays the same, so comparing sizes can't reveal this change.
    flipped[flipped.size() / 2] ^= 0x01;

    // Cases expecting Damaged keep the old checksum or are cut short, while those expecting
    // BadContent go through sealed() to get past it. For example, 2000000001 is a valid int
    // refused for its checksum, whereas 3000000000 is sealed and refused for exceeding 2147483647.
    const struct {
        const char* name;
        std::string bytes;
        SaveArchiveProblem expected;
    } cases[] = {
        {"empty", "", SaveArchiveProblem::Foreign},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), SaveArchiveProblem::Foreign},
        {"a store file", ReadAll(a / "prefs.db"), SaveArchiveProblem::Foreign},
        {"other JSON", "{\"format\":\"a spreadsheet\",\"version\":1}\n[]\n", SaveArchiveProblem::Foreign},
        {"cut in the header", good.substr(0, eol / 2), SaveArchiveProblem::Damaged},
        {"cut in the entries", good.substr(0, eol + body.size() / 2), SaveArchiveProblem::Damaged},
        {"last byte lost", good.substr(0, good.size() - 1), SaveArchiveProblem::Damaged},
        {"one bit flipped", flipped, SaveArchiveProblem::Damaged},
        {"a value changed, checksum kept", header + "\n" + replaced("2000000000", "2000000001"),
         SaveArchiveProblem::Damaged},
        {"newer format", sealed(body, "\"version\":2"), SaveArchiveProblem::NewerVersion},
        {"int beyond 32 bits", sealed(replaced("2000000000", "3000000000")), SaveArchiveProblem::BadContent},
        {"float as a number", sealed(replaced("\"0.7\"", "0.7")), SaveArchiveProblem::BadContent},
        {"type its store lacks", sealed(replaced("\"store\":\"plain\",\"type\":\"int\"", "\"store\":\"plain\",\"type\":\"long\"")),
         SaveArchiveProblem::BadContent},
        {"unknown type", sealed(replaced("\"type\":\"bool\"", "\"type\":\"date\"")), SaveArchiveProblem::BadContent},
        {"control byte in a key", sealed(replaced("\"key\":\"prop_money\"", "\"key\":\"prop\\nmoney\"")),
         SaveArchiveProblem::BadContent},
        {"a key twice", sealed(replaced("\"key\":\"prop_money\"", "\"key\":\"int_min\"")), SaveArchiveProblem::BadContent},
        {"a path where a value goes", sealed(replaced("\"value\":\"pt-BR\"", "\"value\":{\"file\":\"/etc/passwd\"}")),
         SaveArchiveProblem::BadContent},
        {"bad Base64", sealed(replaced("{\"base64\":\"", "{\"base64\":\"*")), SaveArchiveProblem::BadContent},
        {"extra member", sealed(replaced("\"type\":\"bool\",", "\"type\":\"bool\",\"x\":1,")),
         SaveArchiveProblem::BadContent},
    };
    auto dst = OtherSave();
    const std::string before = dst->DumpText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(file, c.bytes);
        // Fresh for each case, so text or a path left by the previous one can't satisfy or spoil
        // the checks.
        fs::path kept;
        std::string detail;
        EXPECT_EQ(SaveArchive::Import(*dst, file, b, "1.2.3", kept, detail), c.expected) << detail;
        EXPECT_FALSE(detail.empty());
        EXPECT_TRUE(kept.empty());
        EXPECT_EQ(dst->DumpText(), before);
        EXPECT_EQ(dst->PendingChanges(), 0u);
        EXPECT_TRUE(KeptAside().empty());
    }
    fs::path kept;
    std::string detail;
    EXPECT_EQ(SaveArchive::Import(*dst, home / "missing.save", b, "1", kept, detail), SaveArchiveProblem::Unreadable);
    // A folder is given where a file is expected.
    EXPECT_EQ(SaveArchive::Import(*dst, home.path(), b, "1", kept, detail), SaveArchiveProblem::Unreadable);
    // Closes the store first, since a folder still held by one store refuses a second. The reopen
    // then shows that the files on disk, and not just the values in memory, are unchanged.
    dst.reset();
    EXPECT_EQ(test_support::OpenTestStore(b)->DumpText(), before);
}

}  // namespace
