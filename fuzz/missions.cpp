// The mission catalogue is written over whatever an older or damaged save holds: any stored id list and
// any stored records. After a start every mission of the catalogue must be listed and read back as the
// catalogue has it, whatever was there before.
#include <unistd.h>

#include <algorithm>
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
#include "game/core/store/StringArrayCodec.h"
#include "game/goals/missions/MissionBook.h"
#include "game/goals/missions/MissionCatalogue.h"


using namespace game;

namespace {

sa::PreferenceStore& FuzzStore() {
    static fuzz_support::FuzzSave save("missions");
    return save.store();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    sa::PreferenceStore& store = FuzzStore();
    store.DeleteAll();
    PlayerStore::SetStore(&store);

    ByteReader in(data, size);
    // Mostly the first few missions, which is quick and as telling; now and then the whole catalogue.
    const auto& full = MissionCatalogue::Build();
    const uint8_t pick = in.Byte();
    const std::size_t missions = pick < 32 ? full.size() : std::min<std::size_t>(full.size(), 1 + pick % 8);
    const std::vector<Mission> catalogue(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(missions));

    // The id list: stored text as it comes, or a packed list of some catalogue ids and made-up ones.
    if (in.Bool()) {
        store.Protected().SetString(MissionBook::kIdList, in.String(255));
    } else {
        std::vector<std::string> ids;
        const int count = in.IntIn(0, 80);
        for (int i = 0; i < count; ++i) {
            if (in.Bool())
                ids.push_back(catalogue[static_cast<std::size_t>(in.IntIn(0, static_cast<int>(catalogue.size()) - 1))].id);
            else
                ids.push_back(in.String(16));
        }
        if (const auto packed = StringArrayCodec::Pack(ids)) store.Protected().SetString(MissionBook::kIdList, *packed);
    }
    // Each record: absent, stored text as it comes (protected or plain), or the catalogue's own.
    for (const Mission& m : catalogue) {
        if (in.remaining() == 0) break;
        switch (in.IntIn(0, 3)) {
            case 0: break;
            case 1: store.Protected().SetString(m.id, in.String(255)); break;
            case 2: store.Plain().SetString(m.id, in.String(255)); break;
            default: store.Protected().SetString(m.id, m.GetJSONText()); break;
        }
    }

    MissionBook::SetMissions(catalogue);

    const auto ids = PlayerStore::GetStringArray(MissionBook::kIdList);
    FUZZ_CHECK(MissionBook::GetMissions().size() == ids.size());
    FUZZ_CHECK(PlayerStore::GetInt(MissionBook::kAmount.name(), -1) == static_cast<int>(catalogue.size()));
    for (const Mission& m : catalogue) {
        FUZZ_CHECK(std::find(ids.begin(), ids.end(), m.id) != ids.end());
        FUZZ_CHECK(MissionBook::GetRequireStarInfo(m.id) == m);
        FUZZ_CHECK(!MissionBook::IsCompleted(m));
    }
    return 0;
}
