/*
 * Shows the stored discovery records of one type as entries with a picture, name, price and sell
 * button, and sells them singly or all together. Refresh rebuilds everything from the catalogue
 * and is the common end of every path: start, enable, a sale, or a change of the name list noticed
 * by Update. Pictures are registered as run-time sprites under names made from the record names,
 * and the list withdraws them before each rebuild and when it is destroyed.
 */
#include "game/discoveries/planets/PlanetList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Json.h"
#include "game/core/store/Player.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/StarEntity.h"
#include "game/presentation/buttons/PressButton.h"

namespace game {

namespace {
constexpr int kSellAllCoins = 100;
}  // namespace

std::string PlanetList::PictureSprite(const std::string& recordName) {
    return "star_record_" + recordName;
}

int PlanetList::CountStarType(const std::string& type) {
    return static_cast<int>(StarCatalogue::GetStarJSONListOfType(type).size());
}

void PlanetList::Start() {
    // The flag keeps the listener from being added twice, which would make one tap sell twice.
    if (PressButton* b = sellAllButton.get(); b && !listening_) {
        listening_ = true;
        // The listener holds a handle rather than a raw pointer, so a tap after this list is gone
        // does nothing.
        sa::Handle<PlanetList> self(this);
        b->onClick.AddListener([self] {
            if (PlanetList* list = self.get()) list->SellAll();
        });
    }
    if (!shopManager) shopManager = sa::Handle<ShopManager>(ShopManager::GetShopManager());
    Refresh();
}

void PlanetList::OnEnable() {
    if (started()) Refresh();
}

void PlanetList::OnDestroy() {
    ForgetPictures();
}

void PlanetList::ForgetPictures() {
    // Null takes the place of each picture this list registered.
    for (const auto& name : pictures_) sa::SpriteLibrary::Default().Add(name, nullptr);
    pictures_.clear();
}

void PlanetList::Update(float dt) {
    sinceCheck_ += dt;
    if (sinceCheck_ < refreshSeconds) return;
    // The whole name list is compared, not its length, so one record sold and another stored
    // between two checks is still noticed.
    sinceCheck_ = 0.f;
    // The names list changes with every record stored or sold, here or anywhere else.
    if (StarCatalogue::GetStarNames() != seenNames_) Refresh();
}

void PlanetList::Refresh() {
    sinceCheck_ = 0.f;
    seenNames_ = StarCatalogue::GetStarNames();
    for (const auto& e : entries_)
        if (sa::GameObject* o = e.get()) world().Destroy(o);
    entries_.clear();
    buttons.clear();
    // Must come before the loop: run after it, this would blank the sprites just registered, since
    // a record keeps the same sprite name across rebuilds.
    ForgetPictures();

    sa::GameObject* parent = gridLayout.get() ? gridLayout.get() : &gameObject();
    bool any = false;
    for (const std::string& name : seenNames_) {
        const StarEntity record(StarCatalogue::LoadStar(name), true);
        if (record.type != type) continue;
        // Set before the template is tried, so the empty-list warning stays hidden when records
        // exist but an entry could not be made.
        any = true;
        sa::GameObject* entry = sa::Templates::Default().Instantiate(world(), resource, parent);
        if (!entry) continue;
        entry->SetName(name);
        // Recorded before the children are filled in, so the next refresh removes the entry even
        // if it lacks some of them.
        entries_.emplace_back(entry->handle());
        if (!record.texture.Empty()) {
            const std::string sprite = PictureSprite(name);
            sa::SpriteLibrary::Default().Add(sprite, sa::Sprite::FromPicture(record.texture, sprite));
            pictures_.push_back(sprite);
            if (sa::GameObject* p = entry->Find("Picture"))
                if (auto* image = p->GetComponent<sa::Image>()) image->SetSprite(sprite);
        }
        if (sa::GameObject* n = entry->Find("Name"))
            if (auto* label = n->GetComponent<sa::Label>()) label->SetText(name);
        if (sa::GameObject* p = entry->Find("Price"))
            if (auto* label = p->GetComponent<sa::Label>())
                label->SetText(Player::FormatNumber(
                    ShopManager::GetStarPrice(record, Player::IsUnlocked(ShopManager::kGreaterValuation))));

        const bool sold = StarCatalogue::IsSelledPlanet(name);
        sa::Log::Info(name + (sold ? " is sold" : " is not sold"));
        sa::GameObject* sell = entry->Find("Sell");
        if (!sell) continue;
        sell->SetActive(!sold);
        if (auto* press = sell->GetComponent<PressButton>()) {
            buttons.emplace_back(press);
            sa::Handle<PlanetList> self(this);
            sa::Handle<sa::GameObject> button = sell->handle();
            // The name is captured by value because the loop variable refers into seenNames_,
            // which the next refresh replaces.
            press->onClick.AddListener([self, name, button] {
                if (PlanetList* list = self.get()) list->SellEntry(name, button.get());
            });
        }
    }
    if (PressButton* b = sellAllButton.get()) b->gameObject().SetActive(any);
    if (sa::GameObject* w = warn.get()) w->SetActive(!any);
}

void PlanetList::SellEntry(const std::string& name, sa::GameObject* sellButton) {
    // Read at the tap, not when the list was made: the record may have been sold since.
    if (!StarCatalogue::IsSelledPlanet(name)) ShopManager::SellStar(name, sa::Screen::center(), true);
    if (sellButton) sellButton->SetActive(false);
    // Comes last because it destroys the entry the tap came from; neither the name nor the button
    // should be used after it.
    Refresh();
}

void PlanetList::SellAll() {
    for (const sa::Json::Value& doc : StarCatalogue::GetStarJSONListOfType(type)) {
        const std::string name = sa::Json::GetString(doc, "name");
        // Checked for each record just before its sale, so one already sold is passed over.
        if (StarCatalogue::IsSelledPlanet(name)) continue;
        sa::Log::Info("Planet: " + sa::Json::GetString(doc, "type") + " Type: " + type);
        ShopManager::SellStar(name, sa::Screen::center(), false);
    }
    // One effect with a fixed coin count follows the whole batch, however many records were sold.
    ShopManager::MoneyEffect(sa::Screen::center(), kSellAllCoins);
    Refresh();
}

}  // namespace game
