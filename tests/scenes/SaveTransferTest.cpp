// A save carried between two devices through the command line: a fresh game played a little on one
// key file, imported over another game on another key file, comes back whole.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/driver/SaveTransfer.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"
#include "support/TestStore.h"

namespace {

namespace fs = std::filesystem;

std::string DumpOf(const fs::path& dir) {
    return test_support::OpenTestStore(dir)->DumpText();
}

// The game itself, for some seconds from a fresh start through the begin screen.
void PlayFreshGame(const fs::path& dir, const std::string& language) {
    auto game = test_support::OpenHeadlessGame(dir);
    ASSERT_TRUE(game);
    EXPECT_TRUE(test_support::RunPlaytest(*game, "wait 3.5\ntap BeginCanvas/SwitchTheme/Content/Languages/" +
                                                     language + "\nwait 1.5\ntap "
                                                     "BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\nwait 5\n"));
}

int Transfer(const fs::path& dir, const fs::path& exportTo, const fs::path& importFrom, std::string& said) {
    sa::RuntimeOptions o;
    o.saveDir = dir;
    o.exportSave = exportTo;
    o.importSave = importFrom;
    std::ostringstream out, err;
    const int status = sa::RunSaveTransfer(o, "test", out, err);
    said = out.str() + err.str();
    return status;
}

TEST(SaveTransfer, AFreshGameImportedOnAnotherKeyFileIsTheSameSave) {
    test_support::TestFolder home("transfer");
    const fs::path phone = home / "phone", tablet = home / "tablet", file = home / "agency.save";
    PlayFreshGame(phone, "pt-BR");
    PlayFreshGame(tablet, "es-ES");
    const std::string phoneSave = DumpOf(phone), tabletSave = DumpOf(tablet);
    ASSERT_NE(phoneSave, tabletSave);

    std::string said;
    ASSERT_EQ(Transfer(phone, file, {}, said), 0) << said;
    ASSERT_EQ(Transfer(tablet, {}, file, said), 0) << said;
    EXPECT_NE(said.find("kept as prefs.before-import-"), std::string::npos) << said;
    EXPECT_EQ(DumpOf(tablet), phoneSave);
    EXPECT_EQ(DumpOf(phone), phoneSave);

    // And the game opens on it: the protected values verify with the tablet's own key.
    auto game = test_support::OpenHeadlessGame(tablet);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Read("current+lang"), std::optional<std::string>("pt-BR"));

    // While that game holds the save, nothing else may change it.
    EXPECT_EQ(Transfer(tablet, {}, file, said), 2) << said;
}

}  // namespace
