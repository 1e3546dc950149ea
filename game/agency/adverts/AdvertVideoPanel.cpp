/*
 * Mirrors the state of the local advert service on a panel and passes taps back to it. Update asks
 * the service each frame and keeps no state of its own, so the panel follows however the video
 * began or ended.
 */
#include "game/agency/adverts/AdvertVideoPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/services/AdvertServices.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/TextUtil.h"
#include "game/core/translation/Translation.h"

namespace game {

void AdvertVideoPanel::Start() {
    if (sa::Button* b = close.get())
        b->onClick.AddListener([] {
            // The service is looked up at the tap, not captured in Start, so a missing one is
            // simply ignored.
            if (auto* local = sa::AdvertServices::Local()) local->Close();
        });
    if (sa::Button* b = video.get())
        b->onClick.AddListener([] {
            if (auto* local = sa::AdvertServices::Local()) local->Click();
        });
}

void AdvertVideoPanel::Update(float) {
    const sa::LocalAdvertService* local = sa::AdvertServices::Local();
    const bool playing = local && local->playing();
    sa::GameObject* shown = panel.get();
    if (!shown) return;
    // Acts only on a change, so the panel is raised above its siblings once per video and not
    // every frame.
    if (shown->activeSelf() != playing) {
        shown->SetActive(playing);
        if (playing) shown->SetAsLastSibling();
    }
    if (!playing) return;
    if (sa::Label* text = countdown.get()) {
        // Rounded up: 4.2 seconds left shows 5, and 0.3 still shows 1.
        const int seconds = static_cast<int>(std::ceil(local->secondsLeft()));
        text->SetText(local->finished() ? Translation::Translate("Reward earned")
                                        : sa::TextUtil::FormatWith(Translation::Translate("Reward in {0} s"),
                                                                   {std::to_string(seconds)}));
    }
}

}  // namespace game
