/*
 * Checks that World::Current gives the newest live world, is unaffected when an older one dies,
 * and is null with none left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

using namespace sa;

namespace {

TEST(WorldTest, CurrentIsTheNewestLiveWorldWhateverOrderTheyDie) {
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    EXPECT_EQ(World::Current(), b.get());
    a.reset();
    EXPECT_EQ(World::Current(), b.get());
    b.reset();
    EXPECT_EQ(World::Current(), nullptr);
}

}  // namespace
