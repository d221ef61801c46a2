#pragma once

namespace engine {

// How Rigidbody::AddForce and AddTorque read their vector, applied at the next physics step of
// length dt: Force (mass-scaled, over dt), Acceleration (over dt, mass ignored), Impulse
// (mass-scaled, at once), VelocityChange (at once, mass ignored).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
