/*
 * Checks that Templates runs a registered builder by name, places the result under a parent at a
 * position, and holds back Awake until the builder has set its fields. Names that are not
 * registered give null and are logged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

using namespace sa;

namespace {

class Worth : public Component {
public:
    int worth = 0;
    // -1 means Awake has not run, 0 that it ran before the builder set worth.
    int worthAtAwake = -1;

protected:
    void Awake() override { worthAtAwake = worth; }
};

TEST(TemplatesTest, BuildsUnderParentWithFieldsSetBeforeAwake) {
    World world;
    Templates t;
    t.Register("Bubble/Money", [](World& w, GameObject* parent) {
        GameObject* o = w.CreateObject("Bubble", parent);
        o->AddComponent<Worth>()->worth = 5;
        w.CreateObject("Icon", o);
        return o;
    });
    GameObject* table = world.CreateObject("Table");
    GameObject* made = t.Instantiate(world, "Bubble/Money", table, Vec3{1.f, 2.f, -10.f});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), table);
    EXPECT_EQ(made->Find("Icon")->name(), "Icon");
    EXPECT_EQ(made->transform().position(), (Vec3{1.f, 2.f, -10.f}));
    EXPECT_EQ(made->GetComponent<Worth>()->worthAtAwake, 5);
}

TEST(TemplatesTest, UnknownOrPathLikeNamesGiveNothingAndOneLogLine) {
    World world;
    Templates t;
    int errors = 0;
    Log::SetEcho(false);
    const int sub = Log::Subscribe([&](LogKind k, const std::string&, const std::string&) {
        if (k == LogKind::Error) ++errors;
    });
    EXPECT_EQ(t.Instantiate(world, "../../etc/passwd"), nullptr);
    EXPECT_EQ(t.Instantiate(world, "../../etc/passwd"), nullptr);
    EXPECT_EQ(t.Instantiate(world, "Table/Unknown"), nullptr);
    Log::Unsubscribe(sub);
    Log::SetEcho(true);
    // Three failed calls but two distinct names: the repeated one is logged only the first time.
    EXPECT_EQ(errors, 2);
}

}  // namespace
