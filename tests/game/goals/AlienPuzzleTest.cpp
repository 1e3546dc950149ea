/*
 * Takes the alien messages from cipher to reward. Each message is stored with its words
 * enciphered, and those words form an ordered code that UnlockRandomWord opens one at a time.
 * Translate puts the opened words back and reports whether the message is fully readable; a list
 * row pays once it is. The steps share the Player store, so InitialPuzzles runs before a test
 * reads the list or unlocks words, except where the code arrays are written by hand. Expected
 * values depend on message order and on how often a word was met before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/economy/XPMiddleware.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/goals/GoalKeys.h"
#include "game/goals/aliens/ACodeMappingDictionary.h"
#include "game/goals/aliens/APuzzleFragment.h"
#include "game/goals/aliens/APuzzleList.h"
#include "game/goals/aliens/APuzzlePanel.h"
#include "game/goals/aliens/AlienScript.h"
#include "game/goals/aliens/ECaesarCipher.h"
#include "game/goals/aliens/PuzzleMessages.h"
#include "game/goals/missions/MissionBook.h"
#include "game/presentation/buttons/PressButton.h"
#include "support/SentenceCoverage.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;
using Dict = ACodeMappingDictionary;

namespace {

constexpr int kKey = Dict::CAESAR_KEY;

// Adds a fresh world to the discovery fixture, with helpers that read the stored list and work out
// alien forms through ECaesarCipher.
class AlienPuzzleTest : public game::test::DiscoveryFixture {
  protected:
    void SetUp() override {
        DiscoveryFixture::SetUp();
        world = std::make_unique<sa::World>();
        UseWorld(*world);
    }
    // The reverse of SetUp: the world's objects go while the base fixture is still in place.
    void TearDown() override {
        world.reset();
        DiscoveryFixture::TearDown();
    }

    static std::vector<std::string> Array(const char* key) { return Player::GetPrefStringArray(key); }
    // Shifts the result again on each turn, 5 places a time: "the" gives "ymj", then "dro", then
    // "iwt". With times at 0 the word comes back unchanged.
    static std::string Alien(const std::string& word, int times = 1) {
        std::string w = word;
        for (int i = 0; i < times; ++i) w = ECaesarCipher::Encipher(w, kKey);
        return w;
    }
    // The stored record of the listed message at a 1-based place.
    static APuzzleFragment Listed(int place) {
        // The list holds only ids; the record sits under a key built from its id. A place of 0 or
        // past the end makes at() throw.
        const auto ids = Array(GoalKeys::kPuzzleList);
        return APuzzleFragment::GetAPuzzleFragment(Player::Get(GoalKeys::PuzzleRecord(ids.at(place - 1))));
    }
    // The completed flag is an output, set for the message just translated. Without colour the
    // text comes back with no tags.
    static std::string Decode(const std::string& alien, bool& completed, bool colour = false) {
        return Dict::Translate(alien, completed, colour);
    }
    void UnlockAll() {
        // An empty result ends the loop. It also comes when the word at the counter is already
        // unlocked, so the counter must be in step with the unlocked words for this to open the
        // rest.
        while (!Dict::UnlockRandomWord().empty()) {
        }
    }
    // A row of the list made by hand: its labels and buttons, the message given.
    APuzzlePanel* Row(const APuzzleFragment& record) {
        // Labels, buttons and str must be set before Init, which writes the label and switches the
        // OK button. The world owns the row, so the pointer is good only until TearDown.
        sa::GameObject* o = world->CreateObject("Row");
        auto* row = o->AddComponent<APuzzlePanel>();
        row->text = sa::Handle<sa::Label>(world->CreateObject("Text", o)->AddComponent<sa::Label>());
        row->okButton = sa::Handle<PressButton>(world->CreateObject("Ok", o)->AddComponent<PressButton>());
        row->fragment = record;
        row->str = record.fragment;
        row->Init();
        return row;
    }

    // Held by pointer so that it can be made after the base SetUp and destroyed before the base
    // TearDown; a plain member would live through both.
    std::unique_ptr<sa::World> world;
};

TEST(CaesarCipherTest, ShiftsLettersWithinTheirCaseAndKeepsEverythingElse) {
    // The game's key moves letters 317 mod 26 = 5 places.
    ASSERT_EQ(kKey % 26, 5);
    struct Case {
        const char* plain;
        const char* alien;
    };
    // Accented letters, digits and punctuation pass through, so "ação" changes only its a and o:
    // "fçãt".
    const Case cases[] = {
        {"abcxyz", "fghcde"},
        {"ABCXYZ", "FGHCDE"},
        {"I can't deploy that.", "N hfs'y ijuqtd ymfy."},
        {"Hello, World! 01000101 -656.56", "Mjqqt, Btwqi! 01000101 -656.56"},
        {"ação e Pingüino", "fçãt j Unslünst"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(ECaesarCipher::Encipher(c.plain, kKey), c.alien);
        // Back again with the rest of the alphabet, or with the key negated.
        EXPECT_EQ(ECaesarCipher::Encipher(c.alien, 26 - kKey % 26), c.plain);
        // A negative key needs care, as % keeps the sign in C++: for 'c', 2 - 317 = -315, whose
        // remainder is -3, and only adding 26 gives 23, the 'x' it came from.
        EXPECT_EQ(ECaesarCipher::Encipher(c.alien, -kKey), c.plain);
    }
    // Whole turns of the alphabet change nothing; the last letters wrap to the first.
    EXPECT_EQ(ECaesarCipher::Cipher('q', 26 * 40), 'q');
    EXPECT_EQ(ECaesarCipher::Cipher('z', 1), 'a');
    // Z is letter 25, and 25 + 27 = 52 is two whole turns, so it lands on A.
    EXPECT_EQ(ECaesarCipher::Cipher('Z', 27), 'A');
}

TEST(AlienScriptTest, DrawsOnlyThePurpleWordsInGlyphs) {
    // Both cases share a glyph, as A here and ã below show, so drawn text can't be turned back
    // into its exact letters.
    EXPECT_EQ(AlienScript::Glyphs("Ab1."), "⊏⊐1.");
    // Accented letters take their base letter's glyph; other characters stay.
    EXPECT_EQ(AlienScript::Glyphs("ãÉçÿ×¿"), "⊏⊑⊓⊻×¿");
    // The span's colour decides: white text is left alone, and in the purple span the apostrophe
    // stays while the letters change.
    EXPECT_EQ(AlienScript::Render("<color=white>I</color> <color=#ec80ff>hfs'y</color>"),
              "<color=white>I</color> <color=#ec80ff>⊣⊒⋌'⊻</color>");
    // The '<' in a<b has no '>' after it, so it is kept as text.
    EXPECT_EQ(Dict::StripHTML("<color=white>I</color> a<b"), "I a<b");
}

TEST_F(AlienPuzzleTest, NewGameUnlocksTheFirstWordOfTheFirstMessageFirst) {
    APuzzleList::InitialPuzzles();
    EXPECT_EQ(Player::Get(GoalKeys::kPuzzleAmountTotal), 16);
    ASSERT_EQ(Array(GoalKeys::kPuzzleList).size(), 16u);
    const APuzzleFragment first = Listed(1);
    EXPECT_EQ(first.fragment, "N hfs'y ijuqtd ymfy.");
    // The id is made from the plain English text, although the record stores the enciphered one.
    EXPECT_EQ(first.id, APuzzleFragment::IdOf("I can't deploy that."));
    EXPECT_EQ(first.moneyReward, 20000);
    EXPECT_EQ(first.xpReward, 100);

    EXPECT_EQ(Dict::UnlockRandomWord(), "I");
    // Starts as true so that the false below can only have been written by Decode.
    bool completed = true;
    EXPECT_EQ(Decode(first.fragment, completed, true),
              "<color=white>I</color> <color=#ec80ff>hfs'y</color> <color=#ec80ff>ijuqtd</color> "
              "<color=#ec80ff>ymfy.</color>");
    EXPECT_FALSE(completed);
    EXPECT_EQ(Decode(first.fragment, completed), "I hfs'y ijuqtd ymfy.");

    // The record's stored form keeps its fields in order.
    EXPECT_EQ(first.GetJSON().substr(0, 7), "{\"id\":\"");
    // The id's value lies between the two checked parts and is left open; from fragment to the
    // closing brace the text must match exactly.
    EXPECT_NE(first.GetJSON().find("\"fragment\":\"N hfs'y ijuqtd ymfy.\",\"minLevel\":0,\"xpReward\":100,"
                                   "\"moneyReward\":20000}"),
              std::string::npos);
}

TEST_F(AlienPuzzleTest, MessagesDecodeAsTheirWordsUnlockInTheirOrder) {
    APuzzleList::InitialPuzzles();
    const APuzzleFragment first = Listed(1), second = Listed(2), third = Listed(3), fourth = Listed(4);
    bool completed = false;
    for (const char* word : {"I", "can't", "deploy"}) EXPECT_EQ(Dict::UnlockRandomWord(), word);
    Decode(first.fragment, completed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Dict::UnlockRandomWord(), "that.");
    EXPECT_EQ(Decode(first.fragment, completed), "I can't deploy that.");
    EXPECT_TRUE(completed);

    // Message 2 and 3 come next, then the unlisted one's words, before those of message 5 (listed 4th).
    for (int i = 0; i < 7 + 3; ++i) Dict::UnlockRandomWord();
    // Ten unlocks cover both messages because the two binary groups take places in the code too:
    // seven words here and three in the next. Digits have no shift, so they read the same before
    // and after.
    EXPECT_EQ(Decode(second.fragment, completed),
              "Emergency Broadcast System test. OQMDNHEI 01000101 01010100.");
    EXPECT_TRUE(completed);
    EXPECT_EQ(Decode(third.fragment, completed), "over and out.");
    EXPECT_TRUE(completed);
    // These nine words belong to the message that is left out of the list; they still use up
    // unlocks.
    for (const char* word : {"Is", "there", "any", "way", "to", "forgive", "my", "bank", "debts?"})
        EXPECT_EQ(Dict::UnlockRandomWord(), word);
    EXPECT_EQ(Dict::UnlockRandomWord(), "Several");
    // Only the first word is open. The others are met here for the first time, so each is shifted
    // once.
    EXPECT_EQ(Decode(fourth.fragment, completed), "Several " + Alien("parliamentarians") + " " + Alien("are") +
                                                       " " + Alien("undercover") + " " +
                                                       Alien("extraterrestrials."));
    EXPECT_FALSE(completed);
    // Words of messages 1, 2 and 3 together, the unlisted one, and "Several": 24 unlocks.
    EXPECT_EQ(Player::Get(GoalKeys::kPuzzleWordCount), 4 + 10 + 9 + 1);
}

TEST_F(AlienPuzzleTest, WordsMetAgainAreShiftedAgainAndNumbersStay) {
    APuzzleList::InitialPuzzles();
    // "the" is twice in the base message and three times in the worm message: all its copies there are
    // shifted three times, each step a word of the code.
    const std::vector<std::string> worms = Dict::Words(Listed(10).fragment);
    EXPECT_EQ(worms.at(1), Alien("the", 3));
    EXPECT_EQ(std::count(worms.begin(), worms.end(), Alien("the", 3)), 3);
    const auto& code = Dict::Code();
    // Gives the index of the entry with this plain word, or the size of the code if there is none.
    const auto at = [&](const std::string& w) {
        return std::find_if(code.begin(), code.end(), [&](const auto& e) { return e.first == w; }) - code.begin();
    };
    EXPECT_LT(at("the"), at(Alien("the")));
    EXPECT_LT(at(Alien("the")), at(Alien("the", 2)));
    // The entries form a chain, "the" to "ymj" to "dro" to "iwt", and each link is unlocked
    // separately, in that order.
    EXPECT_EQ(*Dict::Find(Alien("the", 2)), Alien("the", 3));

    EXPECT_EQ(Listed(16).fragment, Alien("found") + " " + Alien("oil") + " " + Alien("at") + " " +
                                       Alien("coordinates") + " 739035.33 -656.56 38495.65");

    // A second run converts again and adds nothing.
    const auto list = Array(GoalKeys::kPuzzleList);
    // Both arrays are copied before the second run, so a repeated id or a word shifted once more
    // would show as a difference.
    const auto cache = Array(Dict::KEY_CACHE_ARRAY);
    APuzzleList::InitialPuzzles();
    EXPECT_EQ(Array(GoalKeys::kPuzzleList), list);
    EXPECT_EQ(Array(Dict::KEY_CACHE_ARRAY), cache);
}

TEST_F(AlienPuzzleTest, EveryMessageDecodesOnceEveryWordIsUnlocked) {
    APuzzleList::InitialPuzzles();
    const std::size_t words = Dict::Code().size();
    UnlockAll();
    EXPECT_EQ(static_cast<std::size_t>(Player::Get(GoalKeys::kPuzzleWordCount)), words);
    for (int place = 1; place <= 16; ++place) {
        SCOPED_TRACE(place);
        bool completed = false;
        const std::string shown = Decode(Listed(place).fragment, completed, true);
        EXPECT_TRUE(completed);
        // The flag and the colours must agree: a finished message has no purple span left.
        EXPECT_EQ(shown.find(Dict::kAlienColor), std::string::npos);
    }

    // Nothing left: said in the log, and nothing changes.
    logs.clear();
    EXPECT_EQ(Dict::UnlockRandomWord(), "");
    EXPECT_EQ(static_cast<std::size_t>(Player::Get(GoalKeys::kPuzzleWordCount)), words);
    EXPECT_FALSE(logs.empty());
    // A word at the counter that is unlocked already changes nothing either.
    Player::Set(GoalKeys::kPuzzleWordCount, 0);
    // The counter points at the first word again, which is open. It is neither skipped nor
    // advanced past, and the unlocked list gains no duplicate.
    EXPECT_EQ(Dict::UnlockRandomWord(), "");
    EXPECT_EQ(Player::Get(GoalKeys::kPuzzleWordCount), 0);
    EXPECT_EQ(Array(Dict::KEY_UNLOCKED_WORDS).size(), words);
}

TEST_F(AlienPuzzleTest, AMessageIsCompleteOnlyWhenEachOfItsPlacesIsDecoded) {
    // A decoded word that reads like another word's alien form ("x" for "s") is not decoded twice:
    // the third place is still alien.
    Player::SetStringArray(Dict::KEY_CACHE_ARRAY, {"x:c", "s:x", "y:d"});
    Player::SetStringArray(Dict::KEY_UNLOCKED_WORDS, {"x", "s"});
    bool completed = true;
    // c becomes x and x becomes s, each place translated once from the original text. A second
    // pass would turn the first x into s as well. d stays, since y is not unlocked.
    EXPECT_EQ(Decode("c x d", completed), "x s d");
    EXPECT_FALSE(completed);
    // A word with a colon of its own keeps it in the stored mapping.
    Player::SetStringArray(Dict::KEY_CACHE_ARRAY, {"ratio::wfynt:"});
    // Splitting at the first colon would give "ratio" and ":wfynt:"; the separator here is the
    // second one.
    Dict::LoadCache();
    ASSERT_NE(Dict::Find("ratio:"), nullptr);
    EXPECT_EQ(*Dict::Find("ratio:"), "wfynt:");
}

TEST_F(AlienPuzzleTest, DecodedRowPaysOnceAndTheLastOneCompletesTheMainMission) {
    // Needed for the end of the test, where the last message completes a main mission.
    MissionBook::SetMissions();
    APuzzleList::InitialPuzzles();
    APuzzlePanel* row = Row(Listed(1));
    EXPECT_FALSE(row->okButton->enabled);
    for (int i = 0; i < 4; ++i) Dict::UnlockRandomWord();
    // Hands Init the alien text again, so the row is translated afresh with the four words now
    // open.
    row->str = row->fragment.fragment;
    row->Init();
    EXPECT_TRUE(row->okButton->enabled);
    EXPECT_EQ(row->text->text(), "<color=white>I</color> <color=white>can't</color> <color=white>deploy</color> "
                                 "<color=white>that.</color>");

    // Experience waits in the accumulator, before any level-up pays its own.
    auto* xp = world->CreateObject("XP")->AddComponent<XPMiddleware>();
    const int money = Money();
    row->Complete();
    // The second call must change nothing: money, experience, the success message and the counter
    // below all show a single payment.
    row->Complete();
    EXPECT_EQ(Money() - money, 20000);
    EXPECT_EQ(xp->accumulated, 100);
    EXPECT_EQ(successes, std::vector<std::string>{"Completed new puzzle"});
    EXPECT_FALSE(row->okButton->enabled);
    EXPECT_EQ(Player::Get(GoalKeys::kCompletedPuzzles), 1);
    EXPECT_TRUE(Player::IsUnlocked(GoalKeys::PuzzleCompletedFlag(row->fragment.id)));
    // Shown again, a completed message keeps its OK button off.
    row->str = row->fragment.fragment;
    row->Init();
    EXPECT_FALSE(row->okButton->enabled);

    UnlockAll();
    for (int place = 2; place <= 16; ++place) {
        // Checked before each completion, so at place 16 the flag must still be off with fifteen
        // messages done.
        EXPECT_FALSE(Player::IsUnlocked("completed_all_puzzles")) << place;
        Row(Listed(place))->Complete();
    }
    EXPECT_EQ(Player::Get(GoalKeys::kCompletedPuzzles), 16);
    EXPECT_TRUE(Player::IsUnlocked("completed_all_puzzles"));
    EXPECT_TRUE(Player::IsUnlocked("Main1_unlocked"));
}

}  // namespace

namespace {

TEST(AlienPuzzleSentencesTest, EveryMessageAndCaptionIsInEveryLanguage) {
    std::vector<std::string> sentences{"Alien messages", "Completed new puzzle", "Alien decryptor",
                                       "Deciphers the alien code word by word"};
    // Two messages are alien babble in any language: they stay as they are.
    for (const PuzzleMessages::Message& m : PuzzleMessages::All())
        if (std::string(m.text).rfind("eeeee", 0) != 0 && std::string(m.text).rfind("jajaja", 0) != 0)
            sentences.emplace_back(m.text);
    // rfind with position 0 matches only at the start, so just the messages that begin with the
    // babble are left out.
    test_support::ExpectEverySentenceInEveryLanguage(sentences);
}

}  // namespace

namespace {

TEST(AlienPuzzleSentencesTest, InAnotherLanguageTheMessageDecodesAsFarAsTheEnglishOneHas) {
    test_support::ExpectEverySentenceInEveryLanguage({"I can't deploy that."});
    Translation::CURRENT_LANG = "pt-BR";
    // "Não consigo implantar isso." with one of the English message's four places decoded.
    EXPECT_EQ(AlienScript::Localized("I can't deploy that.", 1, 4, false),
              "<color=white>Não</color> <color=#ec80ff>" + AlienScript::Glyphs(ECaesarCipher::Encipher("consigo", kKey)) +
                  "</color> <color=#ec80ff>" + AlienScript::Glyphs(ECaesarCipher::Encipher("implantar", kKey)) +
                  "</color> <color=#ec80ff>" + AlienScript::Glyphs(ECaesarCipher::Encipher("isso.", kKey)) + "</color>");
    // With all four places decoded and completed set, no word is left in glyphs.
    EXPECT_EQ(AlienScript::Localized("I can't deploy that.", 4, 4, true),
              "<color=white>Não</color> <color=white>consigo</color> <color=white>implantar</color> "
              "<color=white>isso.</color>");
    // The language is a static shared by all tests. The checks above are EXPECTs, which don't
    // leave the test, so a mismatch can't skip the reset.
    Translation::CURRENT_LANG = Translation::kEnglish;
    // English has no separate localized form, so the result is empty.
    EXPECT_EQ(AlienScript::Localized("I can't deploy that.", 1, 4, false), "");
}

}  // namespace
