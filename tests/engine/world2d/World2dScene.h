#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/PhysicsSystem.h"
#include "engine/world2d/Rigidbody2D.h"

namespace sa::test {

// A world stepped in whole physics steps; any error escaping a callback fails the test.
class World2dScene : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        Log::SetEcho(false);
        logId_ = Log::Subscribe([this](LogKind k, const std::string& text, const std::string& detail) {
            if (k == LogKind::Exception) exceptions.push_back(text + " " + detail);
        });
    }
    void TearDown() override {
        Log::Unsubscribe(logId_);
        Log::SetEcho(true);
        EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
    PhysicsSystem& physics() { return PhysicsSystem::Of(world); }

    // A box object; with a body type it gets a Rigidbody2D, else its collider stands alone (static).
    GameObject* Box(const char* name, Vec3 pos, Vec2 size, const BodyType* type = nullptr) {
        GameObject* o = world.CreateObject(name);
        o->transform().SetPosition(pos);
        if (type) o->AddComponent<Rigidbody2D>()->SetBodyType(*type);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o;
    }
    GameObject* DynamicBox(const char* name, Vec3 pos, Vec2 size = {1.f, 1.f}) {
        const BodyType dynamic = BodyType::Dynamic;
        return Box(name, pos, size, &dynamic);
    }

    World world;
    std::vector<std::string> exceptions;

  private:
    int logId_ = 0;
};

}  // namespace sa::test
