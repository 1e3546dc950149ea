/*
 * Checks that the safe-area option takes exactly four numbers within range and that a refused
 * value leaves it unset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/RuntimeOptions.h"

namespace sa {
namespace {

// The result has a value only when parsing fails. The program name goes in before the pointers are
// taken, because an insert can move the strings; args lives through the call, so argv stays valid.
std::optional<std::string> Parse(std::vector<std::string> args, RuntimeOptions& o) {
    args.insert(args.begin(), "space-agency");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(CommandLineTest, SafeAreaTakesFourInsetsInReferencePixels) {
    RuntimeOptions o;
    EXPECT_FALSE(Parse({"--safe-area", "0,132,0,68.5"}, o));
    ASSERT_TRUE(o.safeArea);
    EXPECT_EQ(*o.safeArea, (std::array<float, 4>{0.f, 132.f, 0.f, 68.5f}));
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,,3,4", "-1,0,0,0", "0,0,0,1001", "a,b,c,d", "nan,0,0,0",
                            "1,2,3,4x"}) {
        RuntimeOptions r;
        EXPECT_TRUE(Parse({"--safe-area", bad}, r)) << bad;
        EXPECT_FALSE(r.safeArea) << bad;
    }
    RuntimeOptions none;
    EXPECT_TRUE(Parse({"--safe-area"}, none));
}

}  // namespace
}  // namespace sa
