/*
 * Tracks which parts belong to the goal's group in flight and what an engine gets from the group's
 * tanks. Contacts set a part's group flag, Frame turns the flags into the ordered main group and
 * the count, and BurnStep draws fuel from that list. Ids in order_ and mainGroup_ must exist in
 * parts_, because at() throws on a missing one; RemovePart therefore clears them together.
 */
#include "game/rockets/FlightGroup.h"

#include <algorithm>

namespace game {

void FlightGroup::AddPart(int partId, bool goal, bool tank, float tankCapacity) {
    Part part;
    part.goal = goal;
    part.tank = part.tankAsDefault = tank;
    part.tankCapacity = part.defaultTankCapacity = tankCapacity;
    // Adding a known id again resets its state but keeps its place in the order.
    if (parts_.insert_or_assign(partId, part).second) order_.push_back(partId);
}

void FlightGroup::RemovePart(int partId) {
    if (parts_.erase(partId) == 0) return;
    order_.erase(std::remove(order_.begin(), order_.end(), partId), order_.end());
    mainGroup_.erase(std::remove(mainGroup_.begin(), mainGroup_.end(), partId), mainGroup_.end());
    for (auto& [id, part] : parts_)
        part.joints.erase(std::remove(part.joints.begin(), part.joints.end(), partId), part.joints.end());
}

const FlightGroup::Part* FlightGroup::Find(int partId) const {
    const auto it = parts_.find(partId);
    return it == parts_.end() ? nullptr : &it->second;
}

FlightGroup::Part* FlightGroup::FindMutable(int partId) {
    const auto it = parts_.find(partId);
    return it == parts_.end() ? nullptr : &it->second;
}

void FlightGroup::SetFlying(bool flying) {
    flying_ = flying;
    if (!flying) RestoreBuild();
}

void FlightGroup::OnFirstContact(int self, int other) {
    if (!flying_ || self == other) return;
    Part* me = FindMutable(self);
    const Part* them = Find(other);
    if (!me || !them) return;
    me->joints.push_back(other);
    // With goal G, A touching G and B touching A, A joins here; G and B join through
    // OnContinuingContact.
    if (them->goal) me->inGroup = true;
}

void FlightGroup::OnContinuingContact(int self, int other) {
    if (!flying_ || self == other) return;
    Part* me = FindMutable(self);
    const Part* them = Find(other);
    if (me && them && them->inGroup) me->inGroup = true;
}

void FlightGroup::Frame() {
    if (!flying_) return;
    for (int id : order_) {
        Part& part = parts_.at(id);
        if (part.inGroup && !part.counted) {
            ++totalConnected_;
            part.counted = true;
        }
        const auto at = std::find(mainGroup_.begin(), mainGroup_.end(), id);
        if (part.inGroup && at == mainGroup_.end()) mainGroup_.push_back(id);
        if (!part.inGroup && at != mainGroup_.end()) mainGroup_.erase(at);
    }
}

FlightGroup::Burn FlightGroup::BurnStep(int enginePartId, float step, float force, float steering) {
    Burn burn;
    const Part* engine = Find(enginePartId);
    if (!flying_ || !engine || !engine->inGroup) return burn;
    for (int id : mainGroup_) {
        Part& tank = parts_.at(id);
        if (!tank.tank) continue;
        // The step that uses up the fuel still gives full thrust and may leave the capacity below
        // zero; the next step finds it empty.
        if (tank.tankCapacity <= 0.f) {
            // Found empty once, out of use for the rest of the flight.
            tank.tank = false;
            continue;
        }
        // A step of 0.02 at force 500 uses 0.02 of the capacity.
        tank.tankCapacity -= step * force * 2.f / 1000.f;
        burn.burning = true;
        burn.thrust = force;
        if (steering != 0.f) burn.torque = steering * 5.f;
        // One tank feeds an engine's step, so later tanks wait until earlier ones are empty.
        break;
    }
    return burn;
}

void FlightGroup::RestoreBuild() {
    for (auto& [id, part] : parts_) {
        part.counted = false;
        part.inGroup = false;
        part.tank = part.tankAsDefault;
        part.tankCapacity = part.defaultTankCapacity;
        part.joints.clear();
    }
    mainGroup_.clear();
    totalConnected_ = 0;
}

}  // namespace game
