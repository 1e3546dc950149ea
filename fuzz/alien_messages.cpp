// The alien code and messages read whatever a damaged save holds: any stored mapping, unlocked words,
// word counter and message records. The fixed messages are converted over it, words are unlocked and
// every listed message is decoded; nothing may crash, the counter only rises, a record reads back as it
// was written, and a decoded message keeps its number of words.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ByteReader.h"
#include "FuzzCheck.h"
#include "FuzzSave.h"
#include "QuietLog.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/store/PlayerStore.h"
#include "game/goals/GoalKeys.h"
#include "game/goals/aliens/ACodeMappingDictionary.h"
#include "game/goals/aliens/APuzzleFragment.h"
#include "game/goals/aliens/APuzzleList.h"
#include "game/goals/aliens/ECaesarCipher.h"


using namespace game;

namespace {

sa::PreferenceStore& FuzzStore() {
    static fuzz_support::FuzzSave save("aliens");
    return save.store();
}

// A stored string array: raw text as it comes, or a packed list of short strings.
void StoreArray(ByteReader& in, const char* key) {
    if (in.Bool()) {
        FuzzStore().Protected().SetString(key, in.String(255));
        return;
    }
    std::vector<std::string> items;
    const int count = in.IntIn(0, 24);
    for (int i = 0; i < count; ++i) items.push_back(in.String(24));
    PlayerStore::SetStringArray(key, items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    sa::PreferenceStore& store = FuzzStore();
    store.DeleteAll();
    PlayerStore::SetStore(&store);

    ByteReader in(data, size);
    StoreArray(in, ACodeMappingDictionary::KEY_CACHE_ARRAY);
    StoreArray(in, ACodeMappingDictionary::KEY_UNLOCKED_WORDS);
    StoreArray(in, GoalKeys::kPuzzleList);
    PlayerStore::SetInt(GoalKeys::kPuzzleWordCount.name(), in.IntIn(-3, 400));
    // A record under a listed id: any text, as a damaged save may hold.
    for (const std::string& id : PlayerStore::GetPrefStringArray(GoalKeys::kPuzzleList))
        if (in.Bool()) PlayerStore::SetString(id, in.String(200));

    APuzzleList::InitialPuzzles();
    std::int32_t count = PlayerStore::Get(GoalKeys::kPuzzleWordCount);
    for (int i = in.IntIn(0, 40); i > 0; --i) {
        ACodeMappingDictionary::UnlockRandomWord();
        const std::int32_t now = PlayerStore::Get(GoalKeys::kPuzzleWordCount);
        FUZZ_CHECK(now >= count);
        count = now;
    }
    for (const std::string& id : PlayerStore::GetPrefStringArray(GoalKeys::kPuzzleList)) {
        const APuzzleFragment record = APuzzleFragment::GetAPuzzleFragment(PlayerStore::Get(GoalKeys::PuzzleRecord(id)));
        const APuzzleFragment again = APuzzleFragment::GetAPuzzleFragment(record.GetJSON());
        FUZZ_CHECK(again.id == record.id && again.fragment == record.fragment && again.xpReward == record.xpReward &&
                   again.moneyReward == record.moneyReward && again.minLevel == record.minLevel);
        bool completed = false;
        const std::string plain = ACodeMappingDictionary::Translate(record.fragment, completed, false);
        FUZZ_CHECK(ACodeMappingDictionary::Words(plain).size() == ACodeMappingDictionary::Words(record.fragment).size());
        ACodeMappingDictionary::Translate(record.fragment, completed, true);
    }

    // Any text converts word for word, and the cipher undoes itself.
    const std::string text = in.String(120);
    const std::string alien = ACodeMappingDictionary::ConvertAndCache(text);
    FUZZ_CHECK(ACodeMappingDictionary::Words(alien).size() == ACodeMappingDictionary::Words(text).size());
    const int key = in.IntIn(-1000, 1000);
    FUZZ_CHECK(ECaesarCipher::Encipher(ECaesarCipher::Encipher(text, key), -key) == text);
    return 0;
}
