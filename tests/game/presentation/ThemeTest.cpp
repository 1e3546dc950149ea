/*
 * Plays the theme switch of a settings panel from a tap on a card to the changed picture. A card's
 * click queues a job on the black fade; once the screen is dark, the unlock flag and the static
 * theme change, the panel closes, and the logo opens a tick later. Pictures follow the theme on
 * their own in later ticks. The tests advance time in ticks with Run, so their counts depend on
 * the fade speed set in the fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/presentation/SettingsFixture.h"
#include "game/presentation/settings/SetImageIfFlatEarthTheme.h"
#include "game/presentation/settings/ThemeButton.h"

namespace game {
namespace {

// The theme cards of a settings panel, the black fade (one second each way) and a themed picture.
class Theme : public test::SettingsFixture {
  protected:
    // The base set-up comes first because it supplies the world used here. The theme is static and
    // would otherwise carry over from the test before. Objects are created between BeginBuild and
    // EndBuild, so their fields and handles are filled in before the build is closed.
    void SetUp() override {
        test::SettingsFixture::SetUp();
        ThemeButton::theme = ThemeButton::kPlanet;
        world->BeginBuild();
        sa::GameObject* black = world->CreateObject("BlackScreen");
        blackImage = black->AddComponent<sa::Image>(sa::Color::Black());
        auto* fade = black->AddComponent<BlackScreenTransition>();
        fade->screen = sa::Handle<sa::Image>(blackImage);
        fade->speed = 1.f;

        panel = world->CreateObject("SettingsPanel");
        logo = world->CreateObject("Logo");
        logo->SetActive(false);
        planet = Card(ThemeButton::kPlanet);
        flat = Card(ThemeButton::kFlatEarth);

        sa::GameObject* pic = world->CreateObject("Earth");
        earth = pic->AddComponent<sa::Image>();
        earth->SetSprite("theme_planet");
        pic->AddComponent<SetImageIfFlatEarthTheme>()->sprite = "theme_flat";
        world->EndBuild();
    }

    // The name serves both as the object's name and as the theme the card selects. Both cards
    // share one panel and one logo, while each has its own outline on a child object.
    ThemeButton* Card(const char* name) {
        sa::GameObject* o = world->CreateObject(name, panel);
        o->AddComponent<sa::Image>();
        o->AddComponent<sa::Button>();
        auto* card = o->AddComponent<ThemeButton>();
        card->themeName = name;
        card->outline = sa::Handle<sa::Image>(world->CreateObject("Outline", o)->AddComponent<sa::Image>());
        card->earthsettingPanel = panel->handle();
        card->logoScreen = logo->handle();
        return card;
    }

    sa::Image* Outline(ThemeButton* card) { return card->outline.get(); }

    // Plain pointers to objects the world creates; the fixture never deletes them.
    sa::Image* blackImage = nullptr;
    sa::Image* earth = nullptr;
    sa::GameObject* panel = nullptr;
    sa::GameObject* logo = nullptr;
    ThemeButton* planet = nullptr;
    ThemeButton* flat = nullptr;
};

TEST_F(Theme, TheSwitchHappensWhileTheScreenIsBlack) {
    Run(1);
    EXPECT_EQ(earth->sprite(), "theme_planet");
    flat->button->onClick.Invoke();

    Run(5);  // half way to black: nothing has changed yet
    EXPECT_LT(blackImage->alpha(), 1.f);
    EXPECT_FALSE(Player::IsUnlocked(ThemeButton::kFlatEarthKey));
    EXPECT_EQ(ThemeButton::theme, ThemeButton::kPlanet);
    EXPECT_TRUE(panel->activeSelf());

    // Steps one tick at a time and stops at the first tick where the flag is stored, so the alpha
    // below is read at the moment of the switch. The limit of 8 keeps a switch that never comes
    // from looping forever.
    for (int i = 0; i < 8 && !Player::IsUnlocked(ThemeButton::kFlatEarthKey); ++i) Run(1);
    // Black: the theme is switched and the panel closed.
    EXPECT_GT(blackImage->alpha(), 0.95f);
    EXPECT_TRUE(Player::IsUnlocked(ThemeButton::kFlatEarthKey));
    EXPECT_EQ(ThemeButton::theme, ThemeButton::kFlatEarth);
    EXPECT_FALSE(panel->activeSelf());
    Run(2);  // the logo opens a tick later, and the picture has followed, still under the dark screen
    EXPECT_TRUE(logo->activeSelf());
    EXPECT_EQ(earth->sprite(), "theme_flat");
    EXPECT_GT(blackImage->alpha(), 0.7f);

    // Enough ticks for the rest of the fade back, which ends at kClearAlpha.
    Run(12);
    EXPECT_NEAR(blackImage->alpha(), BlackScreenTransition::kClearAlpha, 1e-6);
}

TEST_F(Theme, BackToPlanetLocksTheFlagAndRestoresThePicture) {
    // The stored flag is set without a click while the static theme still says planet, so the
    // first tick must take the theme from the save.
    Player::UnlockItem(ThemeButton::kFlatEarthKey);
    Run(1);
    EXPECT_EQ(ThemeButton::theme, ThemeButton::kFlatEarth);
    EXPECT_EQ(earth->sprite(), "theme_flat");
    planet->Click();
    // Long enough for the fade to black and back again.
    Run(25);
    EXPECT_FALSE(Player::IsUnlocked(ThemeButton::kFlatEarthKey));
    // Locking leaves the key in the store, so a test for the key alone cannot tell which theme is
    // on.
    EXPECT_TRUE(Player::HasKey(ThemeButton::kFlatEarthKey));
    EXPECT_EQ(earth->sprite(), "theme_planet");
}

TEST_F(Theme, CurrentThemeCardStillRunsTheTransitionOnceAndIgnoresMoreTaps) {
    Run(1);
    auto* fade = BlackScreenTransition::Get();
    planet->Click();
    // The second tap comes before any tick and must not queue another job.
    planet->Click();
    EXPECT_EQ(fade->pending(), 1);
    Run(25);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(Player::IsUnlocked(ThemeButton::kFlatEarthKey));

    // Reopened, the panel's cards take a tap again.
    panel->SetActive(true);
    Run(1);
    flat->Click();
    // The count is 1 again, so the earlier job has left the queue and the card's guard against
    // repeated taps has been reset.
    EXPECT_EQ(fade->pending(), 1);
    Run(25);
    EXPECT_TRUE(Player::IsUnlocked(ThemeButton::kFlatEarthKey));
}

TEST_F(Theme, OnlyTheCurrentThemesCardWearsTheAccentOutline) {
    // An alpha other than 1 shows whether the accent replaces the whole colour or only red, green
    // and blue.
    Outline(planet)->SetAlpha(0.5f);
    Run(1);
    const sa::Color accent = Outline(planet)->color();
    EXPECT_FLOAT_EQ(accent.r, 0.f);
    EXPECT_FLOAT_EQ(accent.g, 106.f / 255.f);
    EXPECT_FLOAT_EQ(accent.b, 176.f / 255.f);
    EXPECT_FLOAT_EQ(accent.a, 0.5f);  // the accent keeps the outline's alpha
    // The accent has red 0, so red at 1 shows that this outline does not wear it.
    EXPECT_FLOAT_EQ(Outline(flat)->color().r, 1.f);

    flat->Click();
    // Runs past black, where the theme changes and the panel closes, so the panel has to be opened
    // again before the outlines are read.
    Run(12);
    panel->SetActive(true);  // closed at black; seen again next time it opens
    Run(1);
    EXPECT_FLOAT_EQ(Outline(flat)->color().g, 106.f / 255.f);
    EXPECT_FLOAT_EQ(Outline(planet)->color().r, 1.f);
}

TEST_F(Theme, WorldSpriteFollowsTheThemeToo) {
    auto* r = world->CreateObject("Disc")->AddComponent<sa::SpriteRenderer>();
    auto* themed = r->gameObject().AddComponent<SetImageIfFlatEarthTheme>();
    // Makes the component work on the sprite renderer of its object instead of an image.
    themed->spriteRenderer = true;
    themed->sprite = "theme_flat";
    Run(1);
    EXPECT_FALSE(themed->play);
    // Apply changes the theme directly, with no fade, so a single tick is enough for the picture
    // to follow.
    ThemeButton::Apply(ThemeButton::kFlatEarth);
    Run(1);
    EXPECT_TRUE(themed->play);
    ThemeButton::Apply(ThemeButton::kPlanet);
    Run(1);
    EXPECT_FALSE(themed->play);
    EXPECT_EQ(r->sprite(), nullptr);  // the picture it started with (none here)
}

}  // namespace
}  // namespace game
