/*
 * Loads the language table and looks up English sentences in it. Load merges the table's parts and
 * hands the result to LoadFromText, which builds one column per language and an index from
 * normalised English sentence to id. Translate follows that index to the id, then to the text in
 * CURRENT_LANG, and caches what Present makes of it. A sentence must be normalised the same way
 * when it is indexed and when it is looked up, or it will not be found.
 */
#include "game/core/translation/Translation.h"

#include "engine/core/Log.h"
#include "engine/util/Json.h"
#include "engine/util/TextUtil.h"
#include "game/core/translation/TextAssets.h"

namespace game {

namespace {

std::string Unescape(std::string_view stored) {
    return sa::TextUtil::ReplaceAll(stored, "\\\"", "\"");
}

}  // namespace

void Translation::Load() {
    // The table may come in parts ("languages", "languages-missions", ...): merge them per language,
    // in file order, so a later part adds sentences to every column.
    sa::Json::Value merged = sa::Json::Value::object();
    for (const std::string& part : TextAssets::Parts(JSON_RESOURCE)) {
        const auto text = TextAssets::Read(part);
        const auto table = text ? sa::Json::Parse(*text) : std::nullopt;
        if (!table || !table->is_object()) {
            if (text) sa::Log::Error("<color=red>Fail</color> the language table part \"" + part + "\" is not valid");
            // A bad part is skipped and the others still load; Read has already logged one that
            // could not be opened.
            continue;
        }
        for (const auto& [code, members] : table->items()) {
            if (!members.is_object()) continue;
            // When two parts give the same id for a language, the later part's sentence replaces
            // the earlier one.
            for (const auto& [id, sentence] : members.items()) merged[code][id] = sentence;
        }
    }
    LoadFromText(merged.empty() ? std::string_view{} : std::string_view(sa::Json::Write(merged)));
}

bool Translation::LoadFromText(std::string_view json) {
    // Everything is cleared before parsing, so a failed load leaves no old columns, and no cached
    // text or reported gap outlives its table.
    columns_.clear();
    idOfSentence_.clear();
    englishAsStored_.clear();
    cachedTranslations_.clear();
    errorList_.clear();
    missingReported_.clear();

    const auto table = sa::Json::Parse(json);
    const sa::Json::Value* english = table ? sa::Json::Find(*table, kEnglish) : nullptr;
    if (!english || !english->is_object()) {
        sa::Log::Error("<color=red>Fail</color> the language table has no \"" + std::string(kEnglish) +
                       "\" column");
        return false;
    }
    for (const auto& [code, members] : table->items()) {
        if (!members.is_object()) continue;
        Column column{code, {}, {}};
        for (const auto& [id, text] : members.items()) {
            if (!text.is_string()) continue;
            column.texts[id] = text.get<std::string>();
            column.order.push_back(id);
        }
        columns_.push_back(std::move(column));
    }
    // Runs only once columns_ is complete, as adding a column could move the ones FindColumn
    // points to. Going by order makes duplicates predictable: if ids "a" and "b" both say "Play",
    // "b" is kept.
    for (const std::string& id : FindColumn(kEnglish)->order) {
        const std::string& stored = FindColumn(kEnglish)->texts.at(id);
        englishAsStored_.insert(stored);
        idOfSentence_[Normalise(Unescape(stored))] = id;
    }
    return true;
}

// "(@Mars@) is <b>near</b>" becomes "Mars is near", so a label matches with or without its
// highlighting.
std::string Translation::Normalise(std::string_view sentence) {
    std::string s = sa::TextUtil::StripTags(sentence);
    s = sa::TextUtil::ReplaceAll(s, "(@", "");
    return sa::TextUtil::ReplaceAll(s, "@)", "");
}

// Reads two characters at a time and turns each marker into its output: "(@Mars@)" becomes
// "<color=cyan>Mars</color>". At the last character the pair is one character long and matches no
// marker, so it is copied.
std::string Translation::Present(std::string_view stored) {
    std::string out;
    out.reserve(stored.size() + 16);
    for (size_t i = 0; i < stored.size(); ++i) {
        const std::string_view pair = stored.substr(i, 2);
        if (pair == "\\\"") {
            out += '"';
        } else if (pair == "(@") {
            out += "<color=cyan>";
        } else if (pair == "(#") {
            out += "<color=red>";
        } else if (pair == "@)" || pair == "#)") {
            out += "</color>";
        } else {
            out += stored[i];
            continue;
        }
        // Steps over the marker's second character; the loop itself steps over the first.
        ++i;
    }
    return out;
}

const Translation::Column* Translation::FindColumn(std::string_view code) {
    for (const Column& c : columns_) {
        if (c.code == code) return &c;
    }
    return nullptr;
}

std::string Translation::Translate(std::string_view englishSentence) {
    std::string s = Normalise(englishSentence);
    // An unknown sentence is logged once and then comes back from here. The list is shared by all
    // languages because the look-up by English sentence does not depend on the current one.
    if (errorList_.count(s)) return s;
    auto& cache = cachedTranslations_[CURRENT_LANG];
    if (auto hit = cache.find(s); hit != cache.end()) return hit->second;

    const auto found = idOfSentence_.find(s);
    if (found == idOfSentence_.end()) {
        sa::Log::Info("<color=red>Tradução não encontrada: </color>" + s);
        errorList_.insert(s);
        return s;
    }
    const std::string& id = found->second;
    const Column* column = FindColumn(CURRENT_LANG);
    const std::string* text = nullptr;
    if (column) {
        if (auto t = column->texts.find(id); t != column->texts.end()) text = &t->second;
    }
    if (!text) {
        // A gap in one language must not break the game: show the English text, and say so once.
        if (missingReported_.emplace(CURRENT_LANG, id).second) {
            sa::Log::Warning("<color=red>Translation missing</color> in " + CURRENT_LANG + " for \"" + id +
                             "\"; showing the English text");
        }
        // The id came from the English column, so at() finds it. This fallback is cached below
        // like a real translation.
        text = &FindColumn(kEnglish)->texts.at(id);
    }
    std::string t = Present(*text);
    cache.emplace(std::move(s), t);
    return t;
}

bool Translation::IsInEnglish(std::string_view text) {
    const std::string s = Normalise(text);
    // The index holds sentences with their quotes unescaped; the stored set also matches text that
    // still carries the backslashes.
    return englishAsStored_.count(s) > 0 || idOfSentence_.count(s) > 0;
}

std::map<std::string, std::string> Translation::GetLanguageValues(std::string_view lang) {
    const Column* column = FindColumn(lang);
    if (!column) return {};
    // Copied into an ordered map, so callers see the texts sorted by id, as stored and without
    // Present.
    return {column->texts.begin(), column->texts.end()};
}

std::vector<std::string> Translation::Languages() {
    std::vector<std::string> codes;
    for (const Column& c : columns_) codes.push_back(c.code);
    return codes;
}

}  // namespace game

namespace game {

std::string Translation::TranslateIn(const std::string& lang, std::string_view englishSentence) {
    // Translate has no language parameter, so CURRENT_LANG is swapped for the call and put back.
    // The cache is kept per language, so the result is filed under lang and does not mix with the
    // current one.
    const std::string current = CURRENT_LANG;
    CURRENT_LANG = lang;
    std::string out = Translate(englishSentence);
    CURRENT_LANG = current;
    return out;
}

}  // namespace game
