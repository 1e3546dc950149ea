#include <gtest/gtest.h>

#include <set>

#include "engine/util/StableHash.h"

using namespace sa;

TEST(StableHash, IsFixedFnv1a) {
    // Published FNV-1a 32 test vectors: ids stored in saves depend on these never changing.
    EXPECT_EQ(StableHash::Fnv1a32(""), 0x811C9DC5u);
    EXPECT_EQ(StableHash::Fnv1a32("a"), 0xE40C292Cu);
    EXPECT_EQ(StableHash::Fnv1a32("foobar"), 0xBF9CF968u);
    EXPECT_EQ(StableHash::Signed32("a"), static_cast<int32_t>(0xE40C292Cu));
}

TEST(StableHash, AbsoluteValueInSixtyFourBits) {
    // "a" hashes negative as int32; the id is its magnitude.
    EXPECT_EQ(StableHash::Abs64("a"), 0x100000000LL - 0xE40C292CLL);
    EXPECT_EQ(StableHash::IdText("a"), std::to_string(0x100000000LL - 0xE40C292CLL));
    EXPECT_EQ(StableHash::Abs64(""), 0x100000000LL - 0x811C9DC5LL);
}

TEST(StableHash, DistinctShortTextsDoNotCollide) {
    std::set<uint32_t> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(StableHash::Fnv1a32("message " + std::to_string(i)));
    EXPECT_EQ(seen.size(), 20000u);
}
