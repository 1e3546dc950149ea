/*
 * Drives the rover in two stages: a terrain click stores the target through MoveTo, then Update
 * moves the marker toward it and steers the rover at the marker. The rover never heads for the
 * target directly.
 */
#include "game/rockets/minigames/PEPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/buttons/WorldButtonInput.h"
#include "game/rockets/minigames/RoverDrive.h"

namespace game {

void PEPlayer::Start() {
    if (WorldButton* terrain = terrainWorldButton.get()) {
        // The listener holds a handle, so a click after this component is gone does nothing.
        sa::Handle<PEPlayer> self(this);
        terrain->onClick.AddListener([self] {
            if (PEPlayer* p = self.get()) p->MoveTo(WorldButtonInput::lastWorldClickButton);
        });
    }
}

void PEPlayer::MoveTo(const sa::Vec3& move) {
    target = move;
    if (AudioSource* sound = driveSound.get()) {
        sound->Prepare();
        sound->player.PlayOneShot();
    }
}

void PEPlayer::Look(const sa::Vec3& point) {
    if (sa::GameObject* rover = player.get())
        rover->transform().SetEulerZ(RoverDrive::Heading(rover->transform().position(), point));
}

void PEPlayer::Update(float dt) {
    sa::GameObject* marker = circle.get();
    sa::GameObject* rover = player.get();
    if (!marker || !rover) return;
    marker->transform().SetPosition(RoverDrive::MarkerStep(marker->transform().position(), target, dt));
    auto* body = rover->GetComponent<sa::Rigidbody2D>();
    // Taken before the rover moves, so arrival and heading are both judged from where the frame
    // began.
    const sa::Vec3 at = rover->transform().position();
    const sa::Vec3 aim = marker->transform().position();
    if (RoverDrive::Arrived(at, aim)) {
        // While parked, the body is out of the physics simulation, so collisions cannot push it
        // off the marker.
        if (body) body->SetSimulated(false);
        return;
    }
    if (body) body->SetSimulated(true);
    // The step follows the present nose direction and the turn comes after, so the rover drives in
    // a curve.
    rover->transform().SetPosition(at + rover->transform().up() * (playerSpeed * dt));
    rover->transform().SetRotation(
        RoverDrive::Turn(rover->transform().rotation(), RoverDrive::Heading(at, aim), dt, rotationSpeed));
}

}  // namespace game
