/*
 * Keeps a body's settings in def_ and, while the body is in the physics world, passes each change
 * straight on to it. Every setter writes def_ before it asks system(), which is null when there is
 * no body, so the same call works before joining, while joined and after leaving. Velocity and
 * pose getters prefer the live body, because steps change it without going through these setters.
 */
#include "engine/world2d/Rigidbody2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world2d/PhysicsSystem.h"

namespace sa {

PhysicsSystem* Rigidbody2D::system() const {
    if (body_.IsNull()) return nullptr;
    return system_.lock().get();  // owned by the world's hook, alive while the world is
}

void Rigidbody2D::OnEnable() {
    PhysicsSystem::Of(world()).AttachBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Locks system_ directly instead of calling system(), so the detach does not depend on body_
    // being set; if the system has already gone, nothing is called.
    if (auto s = system_.lock()) s->DetachBody(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    def_.type = type;
    if (auto* s = system()) s->physics().SetType(body_, type);
}

void Rigidbody2D::SetMass(float mass) {
    // The negated test also catches NaN, for which the comparison is false; infinity passes it and
    // needs isfinite. Throwing before def_ is written keeps the old mass.
    if (!(mass > 0.f) || !std::isfinite(mass))
        throw std::invalid_argument("Rigidbody2D::SetMass: mass must be > 0");
    def_.mass = mass;
    if (auto* s = system()) s->physics().SetMass(body_, mass);
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    if (auto* s = system()) s->physics().SetGravityScale(body_, scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    def_.linearDamping = damping;
    if (auto* s = system()) s->physics().SetLinearDamping(body_, damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    def_.angularDamping = damping;
    if (auto* s = system()) s->physics().SetAngularDamping(body_, damping);
}

void Rigidbody2D::SetSpeedLimits(float maxLinearSpeed, float maxAngularSpeed) {
    // Infinity passes, while 0, negatives and NaN throw. Both are tested before either is stored,
    // so a bad pair changes neither.
    if (!(maxLinearSpeed > 0.f) || !(maxAngularSpeed > 0.f))
        throw std::invalid_argument("Rigidbody2D::SetSpeedLimits: limits must be > 0 (infinity for none)");
    def_.maxLinearSpeed = maxLinearSpeed;
    def_.maxAngularSpeed = maxAngularSpeed;
    if (auto* s = system()) s->physics().SetSpeedLimits(body_, maxLinearSpeed, maxAngularSpeed);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    def_.fixedRotation = fixed;
    if (auto* s = system()) s->physics().SetFixedRotation(body_, fixed);
}

void Rigidbody2D::SetSimulated(bool on) {
    // Stored even for an object marked for destruction, so simulated() reports the last request,
    // not whether the body takes part.
    def_.enabled = on;
    // An object marked for removal stays out whatever it is told.
    if (auto* s = system(); s && !gameObject().destroyed()) s->physics().SetEnabled(body_, on);
}

Vec2 Rigidbody2D::velocity() const {
    if (auto* s = system()) return s->physics().GetLinearVelocity(body_);
    return def_.linearVelocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    def_.linearVelocity = velocity;
    if (auto* s = system()) s->physics().SetLinearVelocity(body_, velocity);
}

float Rigidbody2D::angularVelocity() const {
    if (auto* s = system()) return s->physics().GetAngularVelocity(body_);
    return def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float omega) {
    def_.angularVelocity = omega;
    if (auto* s = system()) s->physics().SetAngularVelocity(body_, omega);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (auto* s = system()) s->physics().ApplyForceToCenter(body_, force);
}

void Rigidbody2D::AddForceAlongUp(float force) {
    if (auto* s = system()) s->physics().ApplyForceAlongUp(body_, force);
}

void Rigidbody2D::AddTorque(float torque) {
    if (auto* s = system()) s->physics().ApplyTorque(body_, torque);
}

Vec2 Rigidbody2D::position() const {
    if (auto* s = system()) return s->physics().GetPosition(body_);
    return transform().position().xy();
}

float Rigidbody2D::angle() const {
    if (auto* s = system()) return s->physics().GetAngle(body_);
    // eulerZ is in degrees: 90 * 3.14159 / 180 gives about 1.5708, matching the radians of the
    // live branch.
    return transform().eulerZ() * 3.14159265358979f / 180.f;
}

}  // namespace sa
