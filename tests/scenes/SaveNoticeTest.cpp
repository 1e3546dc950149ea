// The player is told about the save: at start when it was set aside or cannot be written, and during
// play when the disk fills up. The whole game headless, on saves broken for real or through the
// store's fault hook.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AssetPaths.h"
#include "engine/driver/Runtime.h"
#include "engine/util/TextUtil.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/startup/SaveNotice.h"
#include "game/core/translation/Translation.h"
#include "scenes/SceneCatalog.h"
#include "support/HeadlessGame.h"
#include "support/SentenceCoverage.h"
#include "support/TestStore.h"

namespace {

namespace fs = std::filesystem;
using game::SaveNotice;

// The notice itself is switched on and off; the other three paths lie inside its panel.
constexpr const char* kNotice = "SaveNotices/SaveNotice";
constexpr const char* kMessage = "SaveNotices/SaveNotice/Panel/Message";
constexpr const char* kTitle = "SaveNotices/SaveNotice/Panel/Title";
constexpr const char* kClose = "SaveNotices/SaveNotice/Panel/Close";

// SetUp only prepares an empty save folder. Each test first damages it if it needs to and then
// calls Open, because the save's state at opening decides which notice appears.
class SaveNoticeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::FreshTestFolder("save-notice");
        save = dir / "save";
        fs::create_directories(save);
    }
    void TearDown() override {
        runtime.reset();
        // The language is a static that outlives the runtime. Tests switch it, so it goes back to
        // English for whichever test runs next.
        game::Translation::CURRENT_LANG = game::Translation::kEnglish;
        fs::remove_all(dir);
    }

    // Starts the game on the save folder. The fault hook has to be in the options before the
    // runtime opens, so that it covers the store from its first file operation; an empty hook
    // injects nothing.
    void Open(sa::StoreFaultHook faults = {}) {
        // Also a static: cleared so that the begin screen shows whatever an earlier test left.
        game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        sa::RuntimeOptions options;
        options.headless = true;
        options.saveDir = save;
        options.seed = 1;
        options.storeFaults = std::move(faults);
        runtime = std::make_unique<sa::Runtime>(
            options, sa::RuntimeAssets{sa::asset_paths::kBuildAssetDir, sa::asset_paths::kFontRegular,
                                       sa::asset_paths::kFontBold});
        std::string error;
        int status = 0;
        ASSERT_TRUE(runtime->Open(error, status)) << error;
        scenes::SetUpGame(*runtime);
        runtime->Start(scenes::kFirstScene);
        Run("wait 3.5\n");  // the loading scene, then the main scene behind its begin screen
    }
    void Run(const std::string& script) { ASSERT_TRUE(test_support::RunPlaytest(*runtime, script)); }
    std::string Shown(const char* path) { return runtime->LabelText(path).value_or("<none>"); }
    // A notice that does not exist counts as not showing.
    bool NoticeShows() { return runtime->ActiveInHierarchy(kNotice).value_or(false); }

    fs::path dir, save;
    std::unique_ptr<sa::Runtime> runtime;
};

TEST_F(SaveNoticeTest, EverySentenceIsInEveryLanguage) {
    using P = sa::StoreSaveProblem;
    test_support::ExpectEverySentenceInEveryLanguage(
        {"Saved game damaged", "Progress will not be kept", "Disk full", SaveNotice::MovedAsideText(),
         SaveNotice::DiskFilledText(), SaveNotice::CannotSaveText(P::ReadOnly),
         SaveNotice::CannotSaveText(P::DiskFull), SaveNotice::CannotSaveText(P::FileError),
         SaveNotice::CannotSaveText(P::KeyFile), SaveNotice::CannotSaveText(P::LockFile)});
}

TEST_F(SaveNoticeTest, ADamagedSaveSetAsideIsToldWithTheKeptName) {
    // 5000 bytes that are no database. The temporary stream closes at the end of the statement, so
    // the file is complete before the game opens it.
    std::ofstream(save / "prefs.db") << std::string(5000, 'x');
    Open();
    // The kept file's name has an ending the test cannot know, so it is found by its beginning:
    // rfind with position 0 matches only at the start.
    fs::path kept;
    for (const auto& e : fs::directory_iterator(save))
        if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) kept = e.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(NoticeShows());
    EXPECT_EQ(Shown(kTitle), "Saved game damaged");
    EXPECT_EQ(Shown(kMessage),
              sa::TextUtil::Format(SaveNotice::MovedAsideText(), kept.filename().string(), save.string()));
    // In the player's language, also when chosen while it shows.
    game::Translation::CURRENT_LANG = "es-ES";
    // One frame is enough for the open notice to take up the new language.
    Run("frames 1\n");
    EXPECT_EQ(Shown(kTitle), "Partida guardada dañada");
    EXPECT_NE(Shown(kMessage).find(kept.filename().string()), std::string::npos);
    EXPECT_EQ(Shown(std::string(kClose).append("/Text").c_str()), "Cerrar");
    Run(std::string("tap ") + kClose + "\nframes 1\n");
    EXPECT_FALSE(NoticeShows());
    EXPECT_TRUE(fs::exists(kept));  // nothing deleted
}

TEST_F(SaveNoticeTest, ASaveThatCannotBeKeptIsToldWithTheReason) {
    // The child folder x keeps prefs.key from being empty, so it cannot simply be removed as an
    // empty folder either.
    fs::create_directories(save / "prefs.key" / "x");  // a folder where the key should be
    Open();
    EXPECT_TRUE(NoticeShows());
    EXPECT_EQ(Shown(kTitle), "Progress will not be kept");
    EXPECT_EQ(Shown(kMessage),
              sa::TextUtil::Format(SaveNotice::CannotSaveText(sa::StoreSaveProblem::KeyFile), save.string()));
    game::Translation::CURRENT_LANG = "pt-BR";
    Run("frames 1\n");
    EXPECT_EQ(Shown(kTitle), "O progresso não será guardado");
    Run(std::string("tap ") + kClose + "\nframes 1\n");
    EXPECT_FALSE(NoticeShows());
    EXPECT_FALSE(fs::exists(save / "prefs.db"));  // nothing written
}

TEST_F(SaveNoticeTest, TheDiskFillingUpDuringPlayIsToldOnceEachTime) {
    // Shared by the test and the hook, which reads it anew at each write, so the disk can fill and
    // clear while the game runs. Being atomic, it may be read from another thread.
    auto full = std::make_shared<std::atomic<bool>>(false);
    // Returns an error number as a failing system call would: ENOSPC for writes while the flag is
    // set, 0 to let the operation through. Other operations are never disturbed.
    Open([full](sa::StoreFileOp op, const fs::path&) {
        return op == sa::StoreFileOp::Write && *full ? ENOSPC : 0;
    });
    EXPECT_FALSE(NoticeShows());
    *full = true;
    // The changed value gives the store something to write, and that write fails.
    Run("set-int probe 1\nframes 2\n");
    ASSERT_TRUE(NoticeShows());
    EXPECT_EQ(Shown(kTitle), "Disk full");
    EXPECT_EQ(Shown(kMessage), SaveNotice::DiskFilledText());
    Run(std::string("tap ") + kClose + "\nset-int probe 2\nframes 2\n");
    EXPECT_FALSE(NoticeShows());  // still full: told already
    *full = false;
    // With space again, these frames let the waiting value be written. That ends the first
    // filling, so the next failure is told as a new one.
    Run("frames 2\n");
    *full = true;
    Run("set-int probe 3\nframes 2\n");
    EXPECT_TRUE(NoticeShows());  // full again
    *full = false;
    // The space is back before the game closes, so closing can still write. The runtime must be
    // gone before the store is opened again on the same folder.
    runtime.reset();
    auto store = test_support::OpenTestStore(save);
    // The value was set while the disk was full, so finding 3 shows it was held and written later,
    // not dropped.
    EXPECT_EQ(store->Plain().GetInt("probe"), 3);
}

}  // namespace
