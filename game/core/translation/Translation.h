#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

// The game speaks English; every player-visible sentence goes through Translate, which finds it in
// the English column of the language table and shows the text of the same id in the current
// language. Table texts may carry \" for a quote, (@...@) for highlighted and (#...#) for warning
// words.
class Translation {
  public:
    static constexpr const char* JSON_RESOURCE = "languages";
    static constexpr const char* kEnglish = "en-US";
    static inline std::string CURRENT_LANG = kEnglish;

    // Start-up hook: reads the table asset.
    static void Load();
    // Reads a table from its text; false (with a log line) when it is not a table with an English
    // column, which leaves an empty table. Forgets what earlier look-ups found.
    static bool LoadFromText(std::string_view json);

    // The sentence in the current language; a sentence the table lacks comes back without its tags.
    static std::string Translate(std::string_view englishSentence);
    // The sentence in the given language, whatever the current one is.
    static std::string TranslateIn(const std::string& lang, std::string_view englishSentence);
    // Whether the text, normalised, is a sentence of the English column.
    static bool IsInEnglish(std::string_view text);
    static std::map<std::string, std::string> GetLanguageValues(std::string_view lang);
    static std::vector<std::string> Languages();

    // Tags, "(@" and "@)" removed: the form under which sentences are looked up.
    static std::string Normalise(std::string_view sentence);

  private:
    struct Column {
        std::string code;
        std::unordered_map<std::string, std::string> texts;  // id -> text as stored
        std::vector<std::string> order;                      // ids in table order
    };
    static const Column* FindColumn(std::string_view code);
    static std::string Present(std::string_view stored);

    static inline std::vector<Column> columns_;
    static inline std::unordered_map<std::string, std::string> idOfSentence_;  // last id wins
    static inline std::unordered_set<std::string> englishAsStored_;
    // Per language, so a language change shows at once, also for sentences translated before it.
    static inline std::unordered_map<std::string, std::unordered_map<std::string, std::string>>
        cachedTranslations_;
    static inline std::unordered_set<std::string> errorList_;
    static inline std::set<std::pair<std::string, std::string>> missingReported_;
};

}  // namespace game
