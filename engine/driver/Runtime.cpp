/*
 * Brings up the save, audio, drawing surface and world in dependency order, then drives them frame
 * by frame. Open must succeed before Start or Frame, because both use what it creates without null
 * checks. Windowed and scripted runs meet in Frame, which refreshes the screen size, steps the
 * world and commits the save before it looks at restarts, audio and input. A restart replaces the
 * world and its interface, while the store, audio and renderer carry on. Sprites, fonts, input and
 * random numbers are reached through shared instances, so their state does not belong to one
 * world.
 */
#include "engine/driver/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <istream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/driver/PlaytestRunner.h"
#include "engine/driver/PreferenceStoreBridge.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Random.h"

namespace sa {

Runtime::Runtime(RuntimeOptions options, RuntimeAssets assets)
    : options_(std::move(options)), assets_(std::move(assets)) {}

// This also runs after a failed Open, when later members are still null; the resets accept that
// and the other calls are guarded. Users go before what they use: the interface before its world,
// the clip library before the audio device it was built on, the renderer before its window.
Runtime::~Runtime() {
    ui_.reset();
    // The world goes first: its components may still talk to audio and the save while they leave.
    world_.reset();
    if (store_) store_->Close();
    clips_.reset();
    audio_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    // Fonts and cached label pictures must go before the libraries under them.
    TextRenderer::Default().ClearCache();
    FontLibrary::Default().Clear();
    if (sdlReady_) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

// An early return leaves whatever was already built to the destructor. The status starts at 1 and
// becomes 2 when a window cannot be had or the save is in use.
bool Runtime::Open(std::string& error, int& exitStatus) {
    exitStatus = 1;
    if (!options_.headless) {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // An empty SDL_VIDEODRIVER counts as unset. A non-empty one passes without a display
        // variable, which lets SDL try a driver that needs neither X11 nor Wayland.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !(driver && *driver)) {
            error = "no display found: run with --headless to play without a window";
            exitStatus = 2;
            return false;
        }
    }
    // Touches are first-class: no synthetic mouse events from touches, nor touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Headless runs ask SDL for events alone, so starting it depends on neither a display nor a
    // sound device.
    const Uint32 flags = options_.headless ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
    if (SDL_Init(flags) != 0) {
        error = std::string("could not start SDL: ") + SDL_GetError();
        if (!options_.headless) {
            error += " (run with --headless to play without a window)";
            exitStatus = 2;
        }
        return false;
    }
    // Set right after SDL_Init succeeds, so that a failure further down still makes the destructor
    // shut the libraries down.
    sdlReady_ = true;
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        error = std::string("could not start the font library: ") + TTF_GetError();
        return false;
    }

    // The seed is optional, so 0 counts as a real seed. Seeding before the world exists means
    // scene code draws from the chosen sequence from its first number.
    if (options_.seed) Random::Default().Seed(*options_.seed);

    const auto folder = ResolveDataFolder(options_.saveDir);
    StoreOptions so;
    so.dbPath = folder / "prefs.db";
    so.keyFilePath = folder / "prefs.key";
    so.faults = options_.storeFaults;
    so.log = [](StoreLogKind kind, const std::string& text) {
        Log::Write(kind == StoreLogKind::Info ? LogKind::Log
                   : kind == StoreLogKind::Warning ? LogKind::Warning
                                                   : LogKind::Error,
                   text, {});
    };
    try {
        // A busy folder is the one failure turned into a message here; another exception from the
        // constructor would leave Open.
        store_ = std::make_unique<PreferenceStore>(std::move(so));
    } catch (const StoreFolderBusy& busy) {
        // Refused before anything is read; the running game keeps its save to itself.
        error = busy.what();
        exitStatus = 2;
        if (!options_.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Space Agency", ("This save is in use: " + error).c_str(),
                                     nullptr);
        return false;
    }
    // Default routing straight to the store, which SetStoreBridge may replace. The bridge is
    // declared after store_ in the class, so it is destroyed before the store it refers to.
    bridge_ = std::make_unique<PreferenceStoreBridge>(*store_);

    audio_ = CreateAudioDevice(options_.headless, [](std::string line) { Log::Warning(line); });
    clips_ = std::make_unique<ClipLibrary>(*audio_, assets_.assetDir + "/sounds",
                                           [](std::string line) { Log::Warning(line); });
    SpriteLibrary::Default().SetRoot(assets_.assetDir);
    // A window's renderer keeps every texture it is given, so decoded pixels are not needed again
    // there; headless runs draw each screenshot on a fresh renderer and keep them for the next one.
    SpriteLibrary::Default().decoded().SetBudget(options_.headless ? SpriteLibrary::kDecodedBudgetBytes : 0);
    if (!assets_.fontRegular.empty()) FontLibrary::Default().SetPaths(assets_.fontRegular, assets_.fontBold);

    if (options_.headless) {
        renderer_ = Renderer::CreateHeadless(options_.screenWidth, options_.screenHeight);
        if (!renderer_) {
            error = "could not make the headless drawing surface";
            return false;
        }
    } else if (!OpenWindow(error)) {
        exitStatus = 2;
        return false;
    }
    world_ = std::make_unique<World>();
    ui_ = std::make_unique<UiSystem>();
    ui_->Attach(*world_, RenderSystem::Default());
    // Start can build a scene before the first Frame, so the screen size must be known by now.
    // This reads renderer_, which both branches above have set.
    UpdateScreenSize();
    return true;
}

bool Runtime::OpenWindow(std::string& error) {
    // Kept in window_ at once, so the destructor still frees the window if making the renderer
    // fails.
    window_ = SDL_CreateWindow("Space Agency", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                               options_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("could not open a window: ") + SDL_GetError() + " (run with --headless)";
        return false;
    }
    renderer_ = Renderer::CreateForWindow(window_);
    if (!renderer_) {
        error = "could not draw into the window";
        return false;
    }
    return true;
}

// The size goes in first because the inset arithmetic reads it back from Screen. The safe area is
// measured from the bottom-left: on a 540x960 screen at scale 1.5, insets of 40 at the top and 20
// at the bottom give y 30 and height 960 - 90 = 870. Insets larger than the screen give a zero
// size, not a negative one.
void Runtime::UpdateScreenSize() {
    Screen::SetSize(renderer_->width(), renderer_->height());
    if (!options_.safeArea) return;
    // Reference pixels become screen pixels at the interface's own scale.
    const float s = Canvas::ScreenSpaceFrame().scale.x;
    const auto& [l, t, r, b] = *options_.safeArea;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Screen::SetSafeArea({l * s, b * s, std::max(0.f, w - (l + r) * s), std::max(0.f, h - (t + b) * s)});
}

void Runtime::Start(const std::string& firstScene) {
    // One event system for the whole run: kept across scene loads, so what a scene hooks onto it at
    // build time (the world tap surface, camera drags) is still there when the scene runs.
    world_->DontDestroyOnLoad(&EventSystem::Ensure(*world_)->gameObject());
    world_->scenes().LoadScene(firstScene);
}

// The size is refreshed first, so a resized window is known before the world runs.
// Input::BeginFrame comes last, so presses sent between two calls are still there when the next
// world frame reads them.
void Runtime::Frame(float dt) {
    UpdateScreenSize();
    EventSystem::Ensure(*world_);
    world_->Frame(dt);
    store_->Commit();
    // Handled after the world's frame has returned, since Restart destroys that world. Without a
    // SetRestart setup the request is left untouched.
    if (restartSetUp_ && world_->restartRequested()) Restart(world_->TakeRestart());
    audio_->Advance(dt);
    Input::Get().BeginFrame();
}

// The action runs while no world or interface exists, so it must not use world(). What it writes
// to the store is committed before the new world is built, and the game's setup runs before the
// scene loads.
void Runtime::Restart(const std::function<void()>& betweenWorlds) {
    ui_.reset();
    world_.reset();
    if (betweenWorlds) betweenWorlds();
    store_->Commit();
    world_ = std::make_unique<World>();
    ui_ = std::make_unique<UiSystem>();
    ui_->Attach(*world_, RenderSystem::Default());
    restartSetUp_(*this);
    Start(restartScene_);
}

void Runtime::Draw() {
    RenderSystem::Default().RenderFrame(*world_, *renderer_);
    renderer_->Present();
}

// Each step advances by the configured dt, not by measured time, even with a window open. Events
// polled here arrive after Frame and so count for the next one.
void Runtime::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame(options_.dt);
        if (!options_.headless) {
            bool quit = false;
            PollWindowEvents(quit);
            Draw();
        }
    }
}

int Runtime::RunScript(std::istream& script, std::ostream& out) {
    PlaytestRunner runner(*this, out);
    return runner.Run(script);
}

}  // namespace sa
