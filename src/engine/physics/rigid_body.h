#pragma once

#include "engine/base/maths/math.h"
#include "engine/base/named_enum.h"
#include "engine/scene/components/component.h"

namespace pw {

/// The world axes along which a body cannot move; the numbers are bits.
PW_ENUM(Freeze, None = 0, X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, All = 7);

/// Moves its node on physics steps by a velocity and by gravity. Nothing stops or turns it.
class RigidBody final : public Component {
public:
    static constexpr float kGravity = 9.81f;

    /// Switching it off keeps the velocity.
    bool UsesGravity() const { return gravity_; }
    void SetGravity(bool on) { gravity_ = on; }

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);

    /// Freezing an axis takes away the velocity along it at once.
    Freeze Constraints() const { return constraints_; }
    void SetConstraints(Freeze constraints);

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;

    bool gravity_ = false;
    Freeze constraints_ = Freeze::None;
    Vec3 velocity_{0};
};

}  // namespace pw
