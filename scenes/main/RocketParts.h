#pragma once
#include <cstdint>

namespace sa {
class World;
}

namespace scenes {

// The kinds of part the rocket builder's palette offers, in its order.
struct RocketPartKind {
    const char* name;      // the template is "RocketPart/" + name
    const char* sprite;
    float mass;
    bool tank;
    float tankCapacity;
    float force;           // an engine's thrust, 0 for other parts
    const char* goalTag;   // "Satellite", "Explorator" or "Quest" for a goal part, else null
    std::int32_t price;    // listed on the palette
};

// Masses are in hundreds and forces in thousands: the steering's torque is a fixed figure, and
// against parts this heavy it turns the rocket without twisting its welds.
inline constexpr RocketPartKind kRocketParts[] = {
    {"Body", "rocket_body", 20.f, false, 0.f, 0.f, nullptr, 500},
    {"Tank", "rocket_tank", 40.f, true, 150.f, 0.f, nullptr, 1500},
    {"Engine", "rocket_engine", 30.f, false, 0.f, 1000.f, nullptr, 3000},
    {"Satellite", "goal_satellite", 30.f, false, 0.f, 0.f, "Satellite", 10000},
    {"Explorer", "goal_explorer", 30.f, false, 0.f, 0.f, "Explorator", 15000},
    {"QuestPiece", "goal_quest", 30.f, false, 0.f, 0.f, "Quest", 5000},
};

// Speed and spin caps of every part in flight: the fastest the rocket flies and turns. The spin
// dies away once the steering lets go, so a tap on a steering button turns the rocket a little.
inline constexpr float kRocketMaxSpeed = 60.f;
inline constexpr float kRocketMaxSpin = 2.f;
inline constexpr float kRocketSpinDamping = 4.f;

// Registers the part templates and the small templates the builder makes at run time (remove
// buttons, fuel labels, trail marks, grid lines, minimap markers).
void RegisterRocketTemplates();

}  // namespace scenes
