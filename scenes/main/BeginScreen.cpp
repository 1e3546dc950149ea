#include "engine/ui/Animator.h"
#include "engine/ui/FullBleed.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/startup/EventOnInterval.h"
#include "game/core/translation/LangButton.h"
#include "game/core/translation/TextTranslater.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/audio/AudioFade.h"
#include "game/presentation/settings/SetImageIfFlatEarthTheme.h"
#include "game/presentation/settings/ThemeButton.h"
#include "game/presentation/visibility/EnableComponentAfter.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/ThemeCard.h"

namespace scenes {

namespace {

struct Language {
    const char* code;
    const char* name;  // in its own language, so every player finds theirs
    const char* flag;
};
constexpr Language kLanguages[] = {
    {"en-US", "English", "flag_en"},
    {"pt-BR", "Português", "flag_pt"},
    {"es-ES", "Español", "flag_es"},
};

// The begin screen's buttons wake this long after they first show, about a reaction time: a tap the
// player began while the loading screen was still up must not choose a language or skip the choices
// on a screen they have not seen yet.
constexpr float kWakeSeconds = 0.3f;

void WakeLater(sa::Button* button) {
    button->SetEnabled(false);
    auto* wake = button->gameObject().AddComponent<game::EnableComponentAfter>();
    wake->component = sa::Handle<sa::Component>(button);
    wake->interval = kWakeSeconds;
}

}  // namespace

void BuildBeginScreen(sa::World& world) {
    // Every game starts in English, as a fresh start of the program does, until the player chooses a
    // language here or skips to the stored one: the labels then translate from English into it. A game
    // started again in the same process (a language chosen in the settings, an imported save) would
    // otherwise translate into the language before and could not leave it.
    game::Translation::CURRENT_LANG = game::Translation::kEnglish;
    sa::GameObject* canvas = MakeCanvas(world, "BeginCanvas", 100);
    sa::GameObject* screen = MakeFill(canvas, "SwitchTheme");
    // The backdrop covers the whole window and the game under it until Play; the content keeps to the column.
    sa::GameObject* backdrop = MakeFill(screen, "Backdrop");
    backdrop->AddComponent<sa::FullBleed>();
    AddImage(backdrop, sa::Color::White(), "bg_space")->SetRaycastTarget(true);
    auto* begin = screen->AddComponent<game::DisableBeginScreen>();
    begin->beginScreen = sa::Handle<sa::GameObject>(screen);
    if (sa::GameObject* music = world.FindPath("Audio/MenuMusic")) {
        begin->menuAudioFade = [fade = sa::Handle<game::AudioFade>(music->GetComponent<game::AudioFade>())] {
            if (game::AudioFade* f = fade.get()) f->Play();
        };
    }

    AddLabel(MakeRect(screen, "GameTitle", anchor::kTop, {0.f, -260.f}, {1000.f, 160.f}), "Space Agency",
             type::kHeading * 1.6f, palette::kPrimary, true);

    // The home world rises over the bottom edge, in the chosen theme.
    // Backdrop art: it belongs to the window's bottom edge, not to the interface column.
    sa::GameObject* earth = MakeRect(backdrop, "Earth", anchor::kBottom, {0.f, -300.f}, {900.f, 900.f});
    AddImage(earth, sa::Color::White(), "theme_planet");
    earth->AddComponent<game::SetImageIfFlatEarthTheme>()->sprite = "theme_flat";

    // The content slides out and in again between the language and the theme choice.
    sa::GameObject* content = MakeRect(screen, "Content", anchor::kCenter, {0.f, -80.f}, {1000.f, 1100.f});
    auto* animator = content->AddComponent<sa::Animator>();
    sa::GameObject* title = MakeRect(content, "Title", anchor::kTop, {0.f, 0.f}, {1000.f, 120.f});
    title->SetTag("TitleSwitchTheme");
    AddLabel(title, "Language · Idioma", type::kHeading, palette::kText, true);

    sa::GameObject* languages = MakeRect(content, "Languages", anchor::kTop, {0.f, -160.f}, {640.f, 560.f});
    auto* layout = languages->AddComponent<sa::VerticalLayout>();
    layout->spacing = 40.f;

    sa::GameObject* themes =
        MakeRect(content, "ThemeChoiceGroup", anchor::kTop, {0.f, -160.f}, {800.f, 760.f});
    themes->SetTag("ThemeChoiceGroup");
    // The two themes side by side; a tap switches behind the black fade and the player goes on with Play.
    for (sa::GameObject* card :
         {MakeThemeCard(themes, "Planet", game::ThemeButton::kPlanet, "theme_planet", nullptr, -200.f, 360.f),
          MakeThemeCard(themes, "FlatEarth", game::ThemeButton::kFlatEarth, "theme_flat", nullptr, 200.f,
                        360.f)}) {
        card->SetActive(false);
    }
    // Once the two themes have slid in, a line tells the player the choice is not final.
    sa::GameObject* note = MakeRect(themes, "ThemeNote", anchor::kTop, {0.f, -384.f}, {800.f, 120.f});
    sa::GameObject* noteText = MakeFill(note, "Text");
    AddLabel(noteText, "You can change the theme later in Settings.", type::kSmall, palette::kTextSecondary)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    noteText->SetActive(false);
    auto* later = note->AddComponent<game::EventOnInterval>();
    later->time = 1.2f;
    later->startOnStart = true;
    later->evnt.AddListener([text = noteText->handle()] {
        if (sa::GameObject* t = text.get()) t->SetActive(true);
    });
    note->SetActive(false);

    sa::Button* play = MakeButton(themes, "Play", "Play", anchor::kBottom, {0.f, 60.f}, {480.f, 150.f});
    play->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    play->gameObject().SetActive(false);
    sa::Handle<game::DisableBeginScreen> beginRef(begin);
    play->onClick.AddListener([beginRef] {
        if (auto* b = beginRef.get()) b->Play();
    });

    sa::Button* skip =
        MakeButton(screen, "Skip", "Skip", anchor::kBottomRight, {-48.f, 80.f}, {300.f, 132.f}, false);
    skip->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    skip->gameObject().SetActive(false);
    WakeLater(skip);

    sa::Handle<sa::Animator> animatorRef(animator);
    game::LangButton* first = nullptr;
    for (const Language& lang : kLanguages) {
        sa::Button* b =
            MakeButton(languages, lang.code, lang.name, anchor::kTop, {0.f, 0.f}, {640.f, 150.f}, false);
        sa::GameObject* text = b->gameObject().Find("Text");
        text->GetComponent<sa::RectTransform>()->SetSizeDelta({-220.f, -24.f});
        text->GetComponent<sa::RectTransform>()->SetAnchoredPosition({60.f, 0.f});
        AddImage(MakeRect(&b->gameObject(), "Flag", anchor::kLeft, {40.f, 0.f}, {120.f, 80.f}),
                 sa::Color::White(), lang.flag);
        WakeLater(b);
        auto* lb = b->gameObject().AddComponent<game::LangButton>();
        lb->lenguage = lang.code;
        lb->skipButton = sa::Handle<sa::GameObject>(&skip->gameObject());
        lb->playPressButton = sa::Handle<sa::Button>(play);
        lb->screenAnimator.AddListener([animatorRef](const std::string& trigger) {
            if (auto* a = animatorRef.get()) a->SetTrigger(trigger);
        });
        if (!first) first = lb;
    }
    sa::Handle<game::LangButton> firstRef(first);
    skip->onClick.AddListener([firstRef] {
        if (auto* lb = firstRef.get()) lb->Skip();
    });
}

void BuildBlackScreen(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "BlackCanvas", 1000);
    sa::GameObject* black = MakeFill(canvas, "BlackScreen");
    black->AddComponent<sa::FullBleed>();
    auto* image = AddImage(black, sa::Color::Black());
    image->SetRaycastTarget(false);
    auto* fade = black->AddComponent<game::BlackScreenTransition>();
    fade->screen = sa::Handle<sa::Image>(image);
    fade->speed = 1.f;
}

}  // namespace scenes
