// The agency name takes only characters the game's faces draw: an emoji they lack would show as an
// empty box wherever the name appears.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/ui/InputField.h"
#include "support/HeadlessGame.h"
#include "support/TestStore.h"

namespace {

TEST(AgencyNameGlyphsTest, TypedCharactersTheFacesCannotDrawAreDropped) {
    const auto dir = test_support::FreshTestFolder("agency-name");
    auto runtime = test_support::OpenHeadlessGame(dir);
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(test_support::RunPlaytest(*runtime, "wait 3.5\n"));
    sa::GameObject* input = runtime->world().FindPath("AgencyName/AgencyNamePanel/Input");
    ASSERT_NE(input, nullptr);
    auto* field = input->GetComponent<sa::InputField>();
    ASSERT_NE(field, nullptr);
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Estação Ñu", "Estação Ñu"},                        // the keyboard's letters
        {"Rocket \xF0\x9F\x9A\x80 Co", "Rocket  Co"},        // U+1F680: not in the faces
        {"Thumbs\xF0\x9F\x91\x8D", "Thumbs"},                // U+1F44D
        {"Smile\xF0\x9F\x98\x80", "Smile\xF0\x9F\x98\x80"},  // U+1F600: the faces have it
        {"\xE4\xB8\xAD\xE6\x96\x87 Agency", " Agency"},      // CJK: not in the faces
    };
    for (const Case& c : cases) {
        field->SetText("");
        field->Append(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    runtime.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
