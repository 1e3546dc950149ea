#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sa {

class World;

// Progress of a background scene load. Progress stops at 0.9 until activation is allowed.
struct AsyncOperation {
    float progress = 0.f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes are builder functions registered by name. Loading one replaces every root object of the
// current scene (objects kept across loads excepted), then tells the scene-loaded handlers, after
// the new objects exist and are enabled and before their first start.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;
    using LoadedHandler = std::function<void(const std::string& sceneName)>;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // Loads at once (used for the first scene).
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    const std::string& activeScene() const { return active_; }

    int AddLoadedHandler(LoadedHandler handler);
    void RemoveLoadedHandler(int id);

    // Start-up hooks run once per program run, after the first scene's objects exist and before any
    // other scene loads.
    void AddStartupHook(std::string name, std::function<void()> hook);
    bool startupHooksRan() const { return hooksRan_; }

    // Called by the world at the end of each frame.
    void Tick();

private:
    void Activate(const std::string& name);
    void RunStartupHooks();

    World& world_;
    std::map<std::string, Builder> builders_;
    std::string active_;
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int frames = 0;
    };
    std::vector<Pending> pending_;
    std::vector<std::pair<int, LoadedHandler>> handlers_;
    int nextHandler_ = 1;
    std::vector<std::pair<std::string, std::function<void()>>> startupHooks_;
    bool hooksRan_ = false;
};

}  // namespace sa
