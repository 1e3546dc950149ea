#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/driver/PlaytestTarget.h"
#include "engine/driver/RuntimeOptions.h"
#include "engine/driver/StoreBridge.h"
#include "engine/util/Vec2.h"

struct SDL_Window;

namespace sa {

class AudioDevice;
class GameObject;
class ClipLibrary;
class PreferenceStore;
class Renderer;
class World;
class UiSystem;

// Fonts and assets the runtime hands to the render and audio layers.
struct RuntimeAssets {
    std::string assetDir;  // holds sprites/ and sounds/
    std::string fontRegular;
    std::string fontBold;
};

// The program around the game: the save, audio, the window or headless surface, the world and the
// frame loop. One frame: world frame (starts, fixed steps, input routing, updates, routines,
// removals) -> save commit -> audio clock -> drawing. Headless runs use a fixed frame time.
class Runtime : public PlaytestTarget {
public:
    Runtime(RuntimeOptions options, RuntimeAssets assets);
    ~Runtime() override;

    // Opens everything; false with a message (and exit status) when the program cannot run.
    bool Open(std::string& error, int& exitStatus);

    World& world() { return *world_; }
    PreferenceStore& store() { return *store_; }
    AudioDevice& audio() { return *audio_; }
    ClipLibrary& clips() { return *clips_; }
    const RuntimeOptions& options() const { return options_; }
    const RuntimeAssets& assets() const { return assets_; }

    // The game plugs in its store facade for scripted writes (default: the engine's routing).
    void SetStoreBridge(std::unique_ptr<StoreBridge> bridge) { bridge_ = std::move(bridge); }

    // Loads the first scene; later scenes are loaded by the game.
    void Start(const std::string& firstScene);
    // How the game sets itself up on a new world, for restarts the world asks for (World::RequestRestart):
    // the old world goes, the request's action runs, then a new world is set up and starts in firstScene.
    void SetRestart(std::function<void(Runtime&)> setUp, std::string firstScene) {
        restartSetUp_ = std::move(setUp);
        restartScene_ = std::move(firstScene);
    }
    // Runs the window until it is closed; returns the exit status.
    int RunWindowed();
    // Runs a playtest script headless (or in the window); returns the script's status.
    int RunScript(std::istream& script, std::ostream& out);
    void Frame(float dt);

    // PlaytestTarget.
    float frameTime() const override { return options_.dt; }
    void RunFrames(int frames) override;
    bool TapPath(const std::string& path, std::string& why) override;
    bool TapTag(const std::string& tag, std::string& why) override;
    void TapAt(float x, float y) override;
    void Drag(float x1, float y1, float x2, float y2, float seconds) override;
    void Type(const std::string& text) override;
    void SetInt(const std::string& key, int value) override { bridge_->SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { bridge_->SetFloat(key, value); }
    void SetLong(const std::string& key, long long value) override { bridge_->SetLong(key, value); }
    void SetString(const std::string& key, const std::string& value) override { bridge_->SetString(key, value); }
    std::optional<std::string> Read(const std::string& key) override { return bridge_->Read(key); }
    std::optional<std::string> LabelText(const std::string& path) override;
    std::optional<bool> ActiveInHierarchy(const std::string& path) override;
    std::optional<BarFill> BarOf(const std::string& path) override;
    std::optional<Position> PositionOf(const std::string& path, std::string& why) override;
    std::string DumpTree() override;
    std::string DumpStore() override;
    bool Screenshot(const std::string& file, std::string& why) override;

private:
    bool OpenWindow(std::string& error);
    void PollWindowEvents(bool& quit);
    void UpdateScreenSize();
    void Draw();
    bool TapObject(GameObject& object, std::string& why);
    void TapScreen(Vec2 screenPos);
    Vec2 ReferenceToScreen(float x, float y) const;
    Vec2 ScreenToReference(Vec2 screenPos) const;
    void Restart(const std::function<void()>& betweenWorlds);

    RuntimeOptions options_;
    RuntimeAssets assets_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<ClipLibrary> clips_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<StoreBridge> bridge_;
    std::unique_ptr<UiSystem> ui_;
    std::function<void(Runtime&)> restartSetUp_;
    std::string restartScene_;
    SDL_Window* window_ = nullptr;
    bool sdlReady_ = false;
};

}  // namespace sa
