/*
 * Builds one chooser entry for each stored featured planet and keeps the highlighted entry in step
 * with the shared pick. A click goes through SelectedStar to the shared choice, while Update
 * compares the generation number and the picked key each frame to catch changes made elsewhere. A
 * changed generation rebuilds the entries; a changed pick only moves the highlight.
 */
#include "game/discoveries/planets/FeaturedPlanetList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/discoveries/planets/PlanetManager.h"
#include "game/discoveries/planets/FeaturedPlanetChoice.h"
#include "game/discoveries/planets/SelectExpeditionPlanetButton.h"

namespace game {

FeaturedPlanetChoice* FeaturedPlanetList::Choice() {
    return world().services().Get<FeaturedPlanetChoice>();
}

void FeaturedPlanetList::Start() {
    started_ = true;
    Refresh();
}

void FeaturedPlanetList::OnEnable() {
    ShowLabels(true);
    // Before Start has run the rebuild is left to Start, so the first enable does not build the
    // list twice.
    if (started_) Refresh();
}

void FeaturedPlanetList::OnDisable() {
    ShowLabels(false);
}

void FeaturedPlanetList::ShowLabels(bool shown) {
    if (sa::GameObject* o = outline.get()) o->SetActive(shown);
    if (sa::GameObject* n = noAvailablePlanet.get()) n->SetActive(shown);
}

void FeaturedPlanetList::Refresh() {
    FeaturedPlanetChoice* choice = Choice();
    // Noted before the rebuild, so Update does not rebuild again for the same change.
    if (choice) seenGeneration_ = choice->generation();
    // Only this list's own entries go: another list of the same planets may be open elsewhere.
    for (const auto& e : entries_)
        if (SelectExpeditionPlanetButton* b = e.get()) world().Destroy(&b->gameObject());
    entries_.clear();
    // The old button is being destroyed; the loop below finds its successor by key.
    selectedButton = {};

    const std::string picked = choice ? choice->SelectedKey() : std::string();
    sa::GameObject* parent = listParent.get() ? listParent.get() : &gameObject();
    for (const FeaturedPlanetSelection& stored : FeaturedPlanetChoice::Stored()) {
        sa::GameObject* entry = sa::Templates::Default().Instantiate(world(), button, parent);
        auto* select = entry ? entry->GetComponentInChildren<SelectExpeditionPlanetButton>(true) : nullptr;
        if (!select) {
            sa::Log::Error("<color=red>Fail</color> featured planet entry " + button + " has no chooser");
            // An entry without a chooser is removed at once, because it would never reach entries_
            // and no later refresh would clear it.
            if (entry) world().Destroy(entry);
            continue;
        }
        entry->SetName(stored.key);  // one entry per class: playtests find it by its key
        select->starEntity = stored.planet;
        select->key = stored.key;
        select->featuredPlanetList = sa::Handle<FeaturedPlanetList>(this);
        if (sa::Image* i = select->icon.get()) i->SetSprite(stored.planet.GetSpriteName());
        if (sa::Label* l = select->nameLabel.get()) {
            const auto letter = PlanetManager::PlanetClasses::ClassToStr(stored.planet.classNumber);
            // A planet "Kepler-5000" of class 2 reads "Kepler-5000  (C)"; a class outside 0 to 3
            // shows the name alone.
            l->SetText(stored.planet.name + (letter ? "  (" + *letter + ")" : std::string()));
        }
        entries_.emplace_back(select);
        if (stored.key == picked) selectedButton = sa::Handle<SelectExpeditionPlanetButton>(select);
    }
    // OnEnable turned this label on; it goes off once at least one entry was built.
    if (sa::GameObject* n = noAvailablePlanet.get(); n && !entries_.empty()) n->SetActive(false);
}

void FeaturedPlanetList::SelectedStar(SelectExpeditionPlanetButton& btt) {
    selectedButton = sa::Handle<SelectExpeditionPlanetButton>(&btt);
    // The choice checks the entry against its stored record. If that has changed, the pick becomes
    // empty and the next Update drops the highlight set above.
    if (FeaturedPlanetChoice* choice = Choice()) choice->Select({btt.key, btt.starEntity});
}

void FeaturedPlanetList::Update(float dt) {
    FeaturedPlanetChoice* choice = Choice();
    if (choice && choice->generation() != seenGeneration_) Refresh();
    // A pick made in another list, or one whose planet is gone, shows here too.
    if (choice) {
        const std::string picked = choice->SelectedKey();
        SelectExpeditionPlanetButton* shown = selectedButton.get();
        // An empty picked key matches no entry in the search below, so a cleared pick leaves no
        // button highlighted.
        if (!shown || shown->key != picked) {
            selectedButton = {};
            for (const auto& e : entries_)
                if (SelectExpeditionPlanetButton* b = e.get(); b && !picked.empty() && b->key == picked)
                    selectedButton = e;
        }
    }
    counter += dt;
}

}  // namespace game
