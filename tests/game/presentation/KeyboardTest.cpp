/*
 * Checks an on-screen keyboard from its layout string to the text it types. The layout tests call
 * the splitter alone, with no world. The keyboard tests register small row and key templates,
 * point a keyboard at an input field and run two frames so that the keys exist, then click them
 * through their buttons. Separate space and backspace keys act on the same field through the
 * keyboard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/presentation/SettingsFixture.h"
#include "game/presentation/keyboard/VKey.h"
#include "game/presentation/keyboard/VKeyboard.h"

namespace game {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(KeyboardLayout, OneRowPerLineOneKeyPerCharacter) {
    struct Case {
        const char* name;
        std::string characters;
        Rows rows;
    };
    // Separators only divide, so an empty layout is still one row, and "Q||A" keeps its empty
    // middle row. "Ç" takes two bytes in UTF-8 and "€" three, yet each must become one key.
    const Case cases[] = {
        {"two rows of three", "QWE|ASD", {{"Q", "W", "E"}, {"A", "S", "D"}}},
        {"empty layout", "", {{}}},
        {"empty middle row", "Q||A", {{"Q"}, {}, {"A"}}},
        {"characters beyond ASCII", "ÇÑ|ü€", {{"Ç", "Ñ"}, {"ü", "€"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VKeyboard::Rows(c.characters, U'|'), c.rows);
    }
}

TEST(KeyboardLayout, AnOverlongLayoutIsCutShort) {
    // 100 keys and a separator, then three more rows.
    const std::string layout = std::string(100, 'X') + "|ABC|DEF|GH";
    const Rows rows = VKeyboard::Rows(layout, U'|');
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].size(), 100u);
    // The cut shortens rows but does not drop them: "ABC", "DEF" and "GH" keep one key each, the
    // first one as the checks on A and G show.
    for (size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(rows[r].size(), 1u) << r;
    EXPECT_EQ(rows[1][0], "A");
    EXPECT_EQ(rows[3][0], "G");
}

class Keyboard : public test::SettingsFixture {
  protected:
    void SetUp() override {
        // The base runs first because the lines below need its world.
        test::SettingsFixture::SetUp();
        sa::Templates::Default().Register(
            "TestKeyRow", [](sa::World& w, sa::GameObject* parent) { return w.CreateObject("Row", parent); });
        // The label sits on a child and the button on the key itself. The key is created as "Key",
        // yet the tests find it by its character, so the keyboard has to rename it.
        sa::Templates::Default().Register("TestKey", [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* key = w.CreateObject("Key", parent);
            key->AddComponent<sa::Button>();
            w.CreateObject("Text", key)->AddComponent<sa::Label>();
            return key;
        });
        field = world->CreateObject("Name")->AddComponent<sa::InputField>();
        sa::GameObject* o = world->CreateObject("Keyboard");
        keyboard = o->AddComponent<VKeyboard>();
        // Template names, layout and target must be set before the frames below, which build the
        // keys.
        keyboard->mPrefabRow = "TestKeyRow";
        keyboard->mPrefabButton = "TestKey";
        keyboard->characters = "QWE|AÇD";
        keyboard->targetInputField = sa::Handle<sa::InputField>(field);
        Run(2);
    }

    // A row name other than "top" means the second row. The key must exist there, since the result
    // of Find is used unchecked.
    void Press(const char* row, const char* key) {
        sa::GameObject* rowObject = nullptr;
        sa::GameObject* k = &keyboard->gameObject();
        const int index = std::string(row) == "top" ? 0 : 1;
        rowObject = k->child(static_cast<size_t>(index));
        rowObject->Find(key)->GetComponent<sa::Button>()->onClick.Invoke();
    }

    sa::InputField* field = nullptr;
    VKeyboard* keyboard = nullptr;
};

TEST_F(Keyboard, KeysAreLabelledAndTypeIntoTheFieldUpToItsLimit) {
    ASSERT_EQ(keyboard->gameObject().childCount(), 2u);
    EXPECT_EQ(keyboard->gameObject().child(1)->Find("Ç")->GetComponentInChildren<sa::Label>()->text(), "Ç");
    Press("top", "Q");
    Press("bottom", "Ç");
    EXPECT_EQ(field->text(), "QÇ");

    // The limit counts characters: "QÇ" is two characters but three bytes, so a limit on bytes
    // would already refuse the W.
    field->SetCharacterLimit(3);
    Press("top", "W");
    Press("top", "E");  // over the limit: ignored
    EXPECT_EQ(field->text(), "QÇW");
}

TEST_F(Keyboard, SpaceAndBackspaceKeys) {
    auto* space = world->CreateObject("Space")->AddComponent<VKey>();
    space->vKeyboard = sa::Handle<VKeyboard>(keyboard);
    space->space = true;
    auto* back = world->CreateObject("Back")->AddComponent<VKey>();
    back->vKeyboard = sa::Handle<VKeyboard>(keyboard);
    back->backspace = true;

    Press("bottom", "Ç");
    space->Press();
    Press("top", "Q");
    EXPECT_EQ(field->text(), "Ç Q");
    // Two presses take the Q and then the space, turning "Ç Q" into "Ç".
    back->Press();
    back->Press();
    EXPECT_EQ(field->text(), "Ç");
    // The first of these must remove both bytes of "Ç" together; half a character left behind
    // would fail the check for an empty field.
    back->Press();
    back->Press();  // an empty field stays empty
    EXPECT_EQ(field->text(), "");

    keyboard->targetInputField = {};
    space->Press();
    Press("top", "Q");  // no target: nothing happens
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace game
