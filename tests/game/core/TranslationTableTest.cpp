/*
 * Checks the languages table that ships in assets/text, both against itself and against the game's
 * sources. One test compares every language with the English column, id by id. The other scans the
 * source files for sentences passed to the translator and looks each one up in that column, then
 * in every language. The fixture must point TextAssets at the folder before it loads the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/util/TextUtil.h"
#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"

using game::Translation;

namespace {

const std::vector<std::string> kLanguages = {"en-US", "pt-BR", "es-ES"};

class TranslationTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::TextAssets::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "text");
        Translation::Load();
        ASSERT_FALSE(Translation::Languages().empty()) << "the languages table did not load";
    }
    void TearDown() override { Translation::LoadFromText("{}"); }
};

// The English sentences the code hands to the translator: string literals passed straight to
// Translate(...) or Warn(...) anywhere in the game's sources.
std::map<std::string, std::string> SentencesInCode() {
    // Matches only a call whose whole argument is one string literal; a variable, a joined string
    // or a second argument is passed over. The inner group takes a backslash together with the
    // character after it, so an escaped quote does not end the literal.
    const std::regex call(R"re(\b(?:Translate|Warn)\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
    std::map<std::string, std::string> found;  // sentence -> where
    const auto root = std::filesystem::path(SA_SOURCE_DIR) / "game";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The match iterator points into this string, so it needs a name and must outlive the
        // loop.
        const std::string source = text.str();
        for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
            std::string literal = (*m)[1].str();
            // The match holds the text as spelled in the source, so the escapes are undone to get
            // what the running program passes: Say \"hi\" becomes Say "hi".
            literal = sa::TextUtil::ReplaceAll(literal, "\\\"", "\"");
            literal = sa::TextUtil::ReplaceAll(literal, "\\n", "\n");
            literal = sa::TextUtil::ReplaceAll(literal, "\\\\", "\\");
            // emplace keeps the first entry, so a sentence used in several files is reported with
            // one of them only.
            found.emplace(literal, std::filesystem::relative(entry.path(), root).string());
        }
    }
    return found;
}

TEST_F(TranslationTableTest, EveryLanguageHoldsEveryIdOfTheEnglishColumn) {
    const auto english = Translation::GetLanguageValues("en-US");
    ASSERT_FALSE(english.empty());
    for (const std::string& lang : kLanguages) {
        const auto values = Translation::GetLanguageValues(lang);
        for (const auto& [id, text] : english) {
            const auto it = values.find(id);
            // Must be an ASSERT, because the lines below dereference the iterator.
            ASSERT_NE(it, values.end()) << lang << " lacks " << id;
            EXPECT_FALSE(sa::TextUtil::IsBlank(it->second)) << lang << " " << id;
            // Places to fill and colour markers must survive translation.
            for (const char* mark : {"{0}", "{1}", "{2}", "(@", "@)", "(#", "#)"}) {
                // Compares whether a marker is present, not how often: a text with {0} twice
                // matches a translation that has it once.
                EXPECT_EQ(sa::TextUtil::Contains(it->second, mark), sa::TextUtil::Contains(text, mark))
                    << lang << " " << id << " " << mark;
            }
        }
        // Every English id was found above, so an equal size means there are no extra ids.
        EXPECT_EQ(values.size(), english.size()) << lang << " has ids the English column lacks";
    }
}

TEST_F(TranslationTableTest, EverySentenceTheCodeTranslatesIsInEveryLanguage) {
    const auto sentences = SentencesInCode();
    ASSERT_FALSE(sentences.empty()) << "no Translate(\"...\") or Warn(\"...\") calls found";
    // Ids by the sentence they are looked up under.
    std::map<std::string, std::string> idOf;
    for (const auto& [id, text] : Translation::GetLanguageValues("en-US")) {
        // The table keeps a backslash before its quotes and the sentences from the code do not, so
        // it is removed before both sides are normalised. If two ids share a sentence, the one
        // visited later is kept.
        idOf[Translation::Normalise(sa::TextUtil::ReplaceAll(text, "\\\"", "\""))] = id;
    }
    for (const auto& [sentence, where] : sentences) {
        const auto id = idOf.find(Translation::Normalise(sentence));
        if (id == idOf.end()) {
            // Reports and goes on, so that one run lists every missing sentence.
            ADD_FAILURE() << "\"" << sentence << "\" (" << where << ") is not in the languages table";
            continue;
        }
        for (const std::string& lang : kLanguages) {
            EXPECT_EQ(Translation::GetLanguageValues(lang).count(id->second), 1u)
                << "\"" << sentence << "\" (" << where << ") has no " << lang << " text";
        }
    }
}

}  // namespace
