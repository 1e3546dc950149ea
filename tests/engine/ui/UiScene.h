#pragma once
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

namespace sa::test {

// A world with a canvas and an event system, driven frame by frame through sa::Input as the front
// end and the playtest driver do.
class UiScene : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        Log::SetEcho(false);
        logId_ = Log::Subscribe([this](LogKind k, const std::string& text, const std::string&) {
            if (k == LogKind::Exception) exceptions.push_back(text);
        });
        Screen::SetSize(1080, 1920);
        Screen::ClearSafeArea();
        Input::Get().Clear();
        world.SetFixedDeltaTime(1.f);
        events = world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        canvasObj = world.CreateObject("Canvas");
        canvas = canvasObj->AddComponent<Canvas>();
    }
    void TearDown() override {
        Input::Get().Clear();
        Screen::SetSize(1080, 1920);
        Screen::ClearSafeArea();
        Log::Unsubscribe(logId_);
        Log::SetEcho(true);
        EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    }

    // A box under `parent` (the canvas by default) at a centre position in canvas units, with a size.
    GameObject* Box(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent ? parent : canvasObj);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rt->SetAnchoredPosition(centre);
        rt->SetSizeDelta(size);
        return o;
    }
    // A button counting its clicks into `clicks`.
    Button* MakeButton(const char* name, Vec2 centre, Vec2 size, int& clicks, GameObject* parent = nullptr) {
        GameObject* o = Box(name, centre, size, parent);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }

    void Frame() {
        world.Frame(kDt);
        Input::Get().BeginFrame();
    }
    void Press(Vec2 p, int id = 0) {
        Input::Get().Press(id, p);
        Frame();
    }
    void MoveTo(Vec2 p, int id = 0) {
        Input::Get().Move(id, p);
        Frame();
    }
    void Release(Vec2 p, int id = 0) {
        Input::Get().Release(id, p);
        Frame();
    }
    void Tap(Vec2 p, int id = 0) {
        Press(p, id);
        Release(p, id);
    }
    // Taps the centre of an object, as the playtest driver does.
    void TapObject(GameObject& o) {
        const auto p = UiQuery::ScreenPointOf(o);
        ASSERT_TRUE(p.has_value()) << o.path();
        Tap(*p);
    }

    World world;
    EventSystem* events = nullptr;
    GameObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> exceptions;

  private:
    int logId_ = 0;
};

}  // namespace sa::test
