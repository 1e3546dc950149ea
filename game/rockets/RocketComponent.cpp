/*
 * Runs one rocket part from placement to removal. Start takes the part's defaults, registers it
 * with the builder and makes its on-screen followers; after that Update picks a build or flight
 * frame by the builder's playMode. Contacts made in flight become joints here and are passed to
 * the builder's FlightGroup, whose state for this id is copied back into the fields each flight
 * frame. Build frames undo all of that from the saved defaults. The builder is held by handle and
 * looked up on each use, so the methods check for null before acting.
 */
#include "game/rockets/RocketComponent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/FloatText.h"
#include "engine/world2d/FixedJoint2D.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/rockets/BuilderInputEvents.h"
#include "game/rockets/GoalPartRules.h"
#include "game/rockets/IRocketConversations.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketKeys.h"
#include "game/rockets/RocketRemoveButton.h"
#include "game/rockets/TurbineForce.h"

namespace game {

namespace {

// An ImportantPiece tag is needed first, otherwise the part is no goal. Quest is tested before
// Satellite, so a part with both tags counts as Quest; with neither it falls through to
// Explorator, whose own tag isn't read.
std::optional<GoalPartRules::Kind> GoalKind(const sa::GameObject& object) {
    if (!MultiTag::ContainsTagOrNull(&object, RocketComponent::kImportantPiece)) return std::nullopt;
    if (MultiTag::ContainsTagOrNull(&object, RocketComponent::kQuest)) return GoalPartRules::Kind::Quest;
    if (MultiTag::ContainsTagOrNull(&object, RocketComponent::kSatellite)) return GoalPartRules::Kind::Satellite;
    return GoalPartRules::Kind::Explorator;
}

// A screen-space follower of the part, made from a template under a layer of the builder's screen.
sa::GameObject* Follower(sa::World& world, const char* templateName, sa::GameObject* layer, sa::GameObject& part) {
    if (!layer) return nullptr;
    sa::GameObject* o = sa::Templates::Default().Instantiate(world, templateName, layer);
    if (!o) return nullptr;
    auto* follow = o->GetComponent<FollowScreenInWorld>();
    if (!follow) follow = o->AddComponent<FollowScreenInWorld>();
    follow->target = part.handle();
    follow->immediate = true;
    return o;
}

}  // namespace

float RocketComponent::Mass() const {
    // The handle is filled in Start, so before that the body is looked up on the object. Without a
    // body the mass is 0.
    const sa::Rigidbody2D* body = rigidbody.get();
    if (!body) body = gameObject().GetComponent<sa::Rigidbody2D>();
    return body ? body->mass() : 0.f;
}

float RocketComponent::Force() const {
    const auto* engine = gameObject().GetComponent<TurbineForce>();
    return engine ? engine->force : 0.f;
}

void RocketComponent::Start() {
    // These two copies must be taken before the first frame: BuildFrame writes them back over tank
    // and tankCapacity, which a flight overwrites.
    isTankAsDefault = tank;
    defaultTankCapacity = tankCapacity;
    rigidbody = sa::Handle<sa::Rigidbody2D>(gameObject().GetComponent<sa::Rigidbody2D>());
    RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    if (!builder) return;
    builder_ = sa::Handle<RocketBuilder>(builder);
    // The body handle is set above, before the builder gets the part. With no builder Start has
    // already returned, leaving the id at 0 and making no button or label.
    id_ = builder->Register(*this);

    if (sa::GameObject* button =
            Follower(world(), "RemoveRocketComponent", builder->dragDropOptions.get(), gameObject())) {
        if (auto* remove = button->GetComponent<RocketRemoveButton>())
            remove->rocketComponent = sa::Handle<RocketComponent>(this);
        removeButton_ = button->handle();
    }
    // Decided once, by the tank flag at the start. Other parts keep an empty fuelText, which makes
    // ShowFuel do nothing for them.
    if (tank)
        if (sa::GameObject* label = Follower(world(), "RocketFuelText", builder->fuelLabels.get(), gameObject())) {
            fuelLabel_ = label->handle();
            fuelText = sa::Handle<sa::Label>(label->GetComponentInChildren<sa::Label>(true));
        }
    if (BuilderInputEvents* input = builder->input()) input->FixObjectInGrid(gameObject());

    if (const auto kind = GoalKind(gameObject())) {
        thisIsTheImportantPiece = true;
        auto* talks = world().services().Get<IRocketConversations>();
        switch (*kind) {
            case GoalPartRules::Kind::Explorator:
                if (talks) talks->ExploratorPiece();
                break;
            case GoalPartRules::Kind::Quest:
                CheckHasQuestAndDestroy(GoalPartRules::kNoQuest);
                isQuestComp = true;
                if (talks) talks->QuestPiece();
                break;
            case GoalPartRules::Kind::Satellite:
                if (talks) talks->SatellitePiece();
                break;
        }
    }
    // A direction arrow already set on the part wins over the builder's.
    if (!rocketDir.get()) rocketDir = builder->rocketDir;
    ShowFuel();
}

// Used from Start with one warning text and from every Update of a quest part with another, so a
// quest that ends while the part stands on the grid or flies also removes it. False means the part
// has been removed and the caller's frame should end.
bool RocketComponent::CheckHasQuestAndDestroy(std::string_view warn) {
    const auto check = GoalPartRules::EveryFrame(GoalPartRules::Kind::Quest, Player::Get(RocketKeys::kActiveLaunchQuest));
    if (check.keep) return true;
    Player::Warn(warn);
    if (RocketBuilder* builder = builder_.get()) builder->OpenQuestDialog();
    Remove();
    return false;
}

// Unregisters now rather than waiting for the object to go, so the builder stops counting the part
// in this frame. OnDestroy unregisters again later, which means Unregister is called twice for a
// part taken off this way.
void RocketComponent::Remove() {
    if (RocketBuilder* builder = builder_.get()) builder->Unregister(*this);
    if (!gameObject().destroyed()) world().Destroy(&gameObject());
}

void RocketComponent::Update(float) {
    RocketBuilder* builder = builder_.get();
    if (!builder || gameObject().destroyed()) return;
    if (isQuestComp && !CheckHasQuestAndDestroy(GoalPartRules::kQuestExpired)) return;
    if (builder->playMode)
        FlightFrame();
    else
        BuildFrame();
    ShowFuel();
}

// Runs every build frame, so a part returns to its unflown state in the first frame after playMode
// goes false: full default tank, no group, no joints, still body.
void RocketComponent::BuildFrame() {
    alreadyCountedInCompAmount = false;
    isInImportantPieceGroup = false;
    tank = isTankAsDefault;
    tankCapacity = defaultTankCapacity;
    DropJoints();
    if (sa::Rigidbody2D* body = rigidbody.get()) {
        // Only a body that isn't yet static is touched, so the leftover motion is cleared once per
        // flight and not on each frame.
        if (body->bodyType() != sa::BodyType::Static) {
            body->SetVelocity({0.f, 0.f});
            body->SetAngularVelocity(0.f);
            body->SetBodyType(sa::BodyType::Static);
        }
    }
}

void RocketComponent::FlightFrame() {
    if (sa::Rigidbody2D* body = rigidbody.get())
        if (body->bodyType() != sa::BodyType::Dynamic) body->SetBodyType(sa::BodyType::Dynamic);
    RocketBuilder* builder = builder_.get();
    // FlightGroup is the source of these values and the part never writes them back. If it has no
    // entry for this id, the fields keep what they had.
    if (const FlightGroup::Part* state = builder->group().Find(id_)) {
        isInImportantPieceGroup = state->inGroup;
        alreadyCountedInCompAmount = state->counted;
        tank = state->tank;
        tankCapacity = state->tankCapacity;
    }
    if (thisIsTheImportantPiece)
        if (sa::GameObject* arrow = rocketDir.get()) {
            const sa::Rigidbody2D* body = rigidbody.get();
            const sa::Vec2 v = body ? body->velocity() : sa::Vec2{};
            // Turns the arrow along the velocity, in degrees from the x axis: (0, 5) gives 90 and
            // (-3, 0) gives 180. A part at rest, or without a body, gives 0.
            arrow->transform().SetEulerZ(std::atan2(v.y, v.x) * 180.f / 3.14159265f);
            arrow->transform().SetPosition(transform().position());
        }
}

void RocketComponent::ShowFuel() {
    if (sa::Label* label = fuelText.get())
        label->SetText(Translation::Translate(kFuel) + " " + sa::FloatText::Format(tankCapacity));
}

// A joint may already be gone, so each handle is checked before its joint is destroyed; the list
// is emptied either way.
void RocketComponent::DropJoints() {
    for (auto& joint : joints)
        if (sa::FixedJoint2D* j = joint.get()) world().Destroy(j);
    joints.clear();
}

void RocketComponent::OnCollisionEnter2D(const sa::Collision2D& collision) {
    RocketBuilder* builder = builder_.get();
    // Parts may overlap on the grid, so contacts outside a flight must not weld them.
    if (!builder || !builder->playMode) return;
    // Null for anything that isn't a part of this rocket, such as the ground, which is therefore
    // never welded.
    RocketComponent* part = builder->PartOf(collision.gameObject.get());
    if (!part || part == this) return;
    sa::Rigidbody2D* otherBody = part->rigidbody.get();
    if (otherBody) {
        auto* joint = gameObject().AddComponent<sa::FixedJoint2D>();
        joint->SetConnectedBody(otherBody);
        joints.emplace_back(joint);
    }
    // Reported even when the other part has no body and no joint was made, since grouping goes by
    // contact and not by joint.
    builder->group().OnFirstContact(id_, part->id_);
}

void RocketComponent::OnCollisionStay2D(const sa::Collision2D& collision) {
    RocketBuilder* builder = builder_.get();
    if (!builder || !builder->playMode) return;
    const RocketComponent* part = builder->PartOf(collision.gameObject.get());
    if (part && part != this) builder->group().OnContinuingContact(id_, part->id_);
}

void RocketComponent::OnDestroy() {
    // Covers parts destroyed by some other way than Remove. The button and the label sit under the
    // builder's screen layers, not under the part, so they have to be destroyed here by hand.
    if (RocketBuilder* builder = builder_.get()) builder->Unregister(*this);
    if (sa::GameObject* button = removeButton_.get()) world().Destroy(button);
    if (sa::GameObject* label = fuelLabel_.get()) world().Destroy(label);
}

}  // namespace game
