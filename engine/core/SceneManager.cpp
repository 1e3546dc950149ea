/*
 * Builds scenes by name from registered functions. LoadScene switches at once, while
 * LoadSceneAsync queues a request that Tick later takes to the same Activate. Activate removes the
 * old roots, clears the services and runs the builder, then the startup hooks if they have not run
 * yet, and last the loaded handlers. An exception from a builder, hook or handler is reported to
 * the world and the remaining steps go on.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace sa {

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) { Activate(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("no scene named \"" + name + "\"");
        // Marked done so that a caller waiting on the operation does not wait forever.
        op->isDone = true;
        return op;
    }
    pending_.push_back({name, op, 0});
    return op;
}

int SceneManager::AddLoadedHandler(LoadedHandler handler) {
    handlers_.emplace_back(nextHandler_, std::move(handler));
    return nextHandler_++;
}

void SceneManager::RemoveLoadedHandler(int id) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == id; }),
                    handlers_.end());
}

void SceneManager::AddStartupHook(std::string name, std::function<void()> hook) {
    startupHooks_.emplace_back(std::move(name), std::move(hook));
}

void SceneManager::RunStartupHooks() {
    if (hooksRan_) return;
    // Set before the loop, so a hook that loads a scene does not start the hooks again.
    hooksRan_ = true;
    for (auto& [name, hook] : startupHooks_) {
        try {
            hook();
        } catch (...) {
            world_.ReportException(nullptr, name.c_str(), std::current_exception());
        }
    }
}

void SceneManager::Tick() {
    // Loading happens in the background over a few frames; activation waits for permission.
    for (size_t i = 0; i < pending_.size();) {
        Pending& p = pending_[i];
        ++p.frames;
        // Rises by 0.3 a tick and reaches 0.9 on the third, where it stays until activation is
        // allowed.
        p.op->progress = std::min(0.9f, 0.3f * static_cast<float>(p.frames));
        if (p.op->progress >= 0.9f && p.op->allowSceneActivation) {
            // Copied because the erase below makes p invalid. The request leaves the queue before
            // Activate, whose callbacks may queue new ones.
            const std::string name = p.name;
            auto op = p.op;
            pending_.erase(pending_.begin() + static_cast<long>(i));
            Activate(name);
            op->progress = 1.f;
            op->isDone = true;
            // The next request has moved into slot i, so i must not advance.
            continue;
        }
        ++i;
    }
}

void SceneManager::Activate(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("no scene named \"" + name + "\"");
        // An unknown name leaves the current scene as it was.
        return;
    }
    // The old scene goes now, before the new one's objects are made.
    auto roots = world_.roots_;
    for (auto& r : roots) {
        if (!r->keepAcrossLoads_) {
            world_.Destroy(r.get());
        }
    }
    world_.RunRemovals();
    // Services belong to the scene that bound them: the new one binds its own.
    world_.services().Clear();
    active_ = name;
    // Objects made by the builder stay dormant until EndBuild, which is also reached when the
    // builder throws.
    world_.BeginBuild();
    try {
        it->second(world_);
    } catch (...) {
        world_.ReportException(nullptr, ("building scene " + name).c_str(), std::current_exception());
    }
    world_.EndBuild();
    if (!hooksRan_) RunStartupHooks();
    // A copy, so a handler may add or remove handlers while the loop runs.
    const auto handlers = handlers_;
    for (const auto& h : handlers) {
        try {
            h.second(name);
        } catch (...) {
            world_.ReportException(nullptr, "scene loaded", std::current_exception());
        }
    }
}

}  // namespace sa
