/*
 * Turns message text into alien script and back, word by word. ConvertAndCache enciphers the words
 * and appends new pairs to the stored cache, UnlockRandomWord walks those pairs with a stored
 * counter, and Translate puts back the words that are unlocked. All three refill the one shared
 * mapping from the store before using it. The counter is a position in that mapping, so reordering
 * the stored entries would change which word is unlocked next.
 */
#include "game/goals/aliens/ACodeMappingDictionary.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/core/store/Player.h"
#include "game/goals/GoalKeys.h"
#include "game/goals/aliens/APuzzleList.h"
#include "game/goals/aliens/ECaesarCipher.h"

namespace game {

namespace {

// The entries keep the insertion order that the unlock counter relies on; the index gives a word's
// position in them for Find. Both must change together.
struct Mapping {
    std::vector<ACodeMappingDictionary::Entry> entries;
    std::unordered_map<std::string, std::size_t> index;

    void Clear() {
        entries.clear();
        index.clear();
    }
    void Add(const std::string& word, const std::string& alien) {
        // The first alien form of a word wins, and a repeated word takes no new position, so the
        // positions of later words do not shift.
        if (index.count(word)) return;
        index.emplace(word, entries.size());
        entries.emplace_back(word, alien);
    }
};

Mapping& TheMapping() {
    static Mapping mapping;
    return mapping;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::vector<ACodeMappingDictionary::Entry>& ACodeMappingDictionary::Code() {
    return TheMapping().entries;
}

const std::string* ACodeMappingDictionary::Find(std::string_view word) {
    const Mapping& m = TheMapping();
    auto it = m.index.find(std::string(word));
    // The pointer leads into the shared entries and holds only until the mapping is next filled or
    // added to.
    return it == m.index.end() ? nullptr : &m.entries[it->second].second;
}

std::vector<std::string> ACodeMappingDictionary::Words(std::string_view text) {
    std::vector<std::string> words;
    std::string current;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!current.empty()) words.push_back(std::move(current));
            // Brings the moved-from string back to a known empty state before the next word is
            // gathered.
            current.clear();
        } else {
            current += c;
        }
    }
    // Text that does not end in white space still holds its last word here.
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

std::string ACodeMappingDictionary::Join(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += ' ';
        out += w;
    }
    return out;
}

bool ACodeMappingDictionary::SplitEntry(std::string_view entry, std::string& word, std::string& alien) {
    // The cipher keeps a word's length and its colons, so the separator is the middle character: a
    // word with a colon of its own ("ratio:") splits right too.
    const std::size_t n = entry.size();
    std::size_t at = std::string_view::npos;
    // For "ratio:" the entry has 6 + 1 + 6 = 13 characters, and index 6 is the separator, while
    // the first colon, at index 5, belongs to the word. Entries without a colon in the middle are
    // split at their first one.
    if (n % 2 == 1 && entry[n / 2] == ':')
        at = n / 2;
    else
        at = entry.find(':');
    if (at == std::string_view::npos) return false;
    word = std::string(entry.substr(0, at));
    alien = std::string(entry.substr(at + 1));
    return true;
}

void ACodeMappingDictionary::LoadCache() {
    Mapping& m = TheMapping();
    m.Clear();
    for (const std::string& entry : Player::GetPrefStringArray(KEY_CACHE_ARRAY)) {
        std::string word, alien;
        // An entry without a separator is skipped and takes no position in the mapping.
        if (SplitEntry(entry, word, alien)) m.Add(word, alien);
    }
}

std::string ACodeMappingDictionary::ConvertAndCache(std::string_view text) {
    std::vector<std::string> words = Words(text);
    LoadCache();
    std::vector<std::string> cache = Player::GetPrefStringArray(KEY_CACHE_ARRAY);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Every copy of the word is replaced at its first place; a later copy, already shifted, is
        // shifted again there (the mapping records each step).
        const std::string w = words[i];
        const std::string a = ECaesarCipher::Encipher(w, CAESAR_KEY);
        const std::string e = w + ":" + a;
        // The whole pair is compared, so converting the same text again adds nothing. The local
        // copy grows along with the store, which saves reading the array again for each word.
        if (!Contains(cache, e)) {
            Player::AddToPrefStringArray(KEY_CACHE_ARRAY, e);
            cache.push_back(e);
            TheMapping().Add(w, a);
        }
        // `w` has to be a copy: the replacement overwrites words[i] itself, and a reference would
        // change its value halfway through the pass.
        std::replace(words.begin(), words.end(), w, a);
    }
    return Join(words);
}

std::string ACodeMappingDictionary::UnlockRandomWord() {
    LoadCache();
    const auto& code = Code();
    const std::int32_t n = Player::Get(GoalKeys::kPuzzleWordCount);
    // With 3 mapped words the counter may be 0 to 2; at 3 every word has had its turn and the
    // error is logged.
    if (n < 0 || static_cast<std::size_t>(n) >= code.size()) {
        sa::Log::Error("<color=red>Fail</color> no alien word left to unlock at " + std::to_string(n));
        return {};
    }
    const std::string& w = code[static_cast<std::size_t>(n)].first;
    if (Contains(Player::GetPrefStringArray(KEY_UNLOCKED_WORDS), w)) return {};
    Player::Increase(GoalKeys::kPuzzleWordCount, 1);
    Player::AddToPrefStringArray(KEY_UNLOCKED_WORDS, w);
    APuzzleList::RefreshIfShown();
    return w;
}

std::string ACodeMappingDictionary::Translate(std::string_view str, bool& completed, bool useColor,
                                              std::size_t* decodedWords) {
    // The words as received are kept apart, because `words` soon carries colour tags and decoded
    // text and could no longer tell which alien forms the message holds.
    const std::vector<std::string> incoming = Words(str);
    std::vector<std::string> words = incoming;
    const std::vector<std::string> unlockedList = Player::GetPrefStringArray(KEY_UNLOCKED_WORDS);
    const std::set<std::string, std::less<>> unlocked(unlockedList.begin(), unlockedList.end());
    LoadCache();
    // Every word starts in the alien colour; decoding a place below replaces its text, tags
    // included, with the white form.
    if (useColor)
        for (std::string& w : words) w = std::string("<color=") + kAlienColor + ">" + w + "</color>";

    // A place counts once: a decoded word that reads like another word's alien form is not decoded
    // again, so a message is complete only when each of its places is decoded.
    std::vector<bool> decoded(words.size(), false);
    for (const auto& [k, alien] : Code()) {
        // An entry takes part only if its plain word is unlocked and its alien form stands in the
        // received message in the same case.
        if (!unlocked.count(k) || !Contains(incoming, alien)) continue;
        const std::string target = Lower(alien);
        for (std::size_t j = 0; j < words.size(); ++j) {
            // Tags are stripped before comparing, so coloured and plain output decode the same
            // places. Letter case is ignored here.
            if (decoded[j] || Lower(StripHTML(words[j])) != target) continue;
            words[j] = useColor ? "<color=white>" + k + "</color>" : k;
            decoded[j] = true;
        }
    }
    const auto count = static_cast<std::size_t>(std::count(decoded.begin(), decoded.end(), true));
    // With 3 of 4 places decoded this is false. A message without words has 0 of 0 and counts as
    // completed.
    completed = count == decoded.size();
    if (decodedWords) *decodedWords = count;
    return Join(words);
}

std::string ACodeMappingDictionary::StripHTML(std::string_view input) {
    std::string out;
    std::size_t i = 0;
    while (i < input.size()) {
        // "<color=white>hi</color>" gives "hi". A "<" that is never closed ends the loop, and the
        // text from there on is kept as it stands.
        const std::size_t open = input.find('<', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = input.find('>', open + 1);
        if (close == std::string_view::npos) break;
        out.append(input.substr(i, open - i));
        i = close + 1;
    }
    if (i < input.size()) out.append(input.substr(i));
    return out;
}

}  // namespace game
