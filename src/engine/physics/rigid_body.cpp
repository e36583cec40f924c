/*
 * Moves a node by its velocity on physics steps; gravity is added first, so the new velocity
 * already counts in the same step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields("gravity", gravity_);
    fields("constraints", constraints_);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Bit n freezes axis n: XZ is 5, binary 101, so x and z become 0 and y is kept.
    for (int axis = 0; axis < 3; ++axis)
        velocity_[axis] = static_cast<int>(constraints_) >> axis & 1 ? 0 : velocity[axis];
}

void RigidBody::SetConstraints(Freeze constraints) {
    constraints_ = constraints;
    // Setting the velocity again clears the newly frozen axes.
    SetVelocity(velocity_);
}

void RigidBody::OnPhysicsStep() {
    if (gravity_) SetVelocity(velocity_ - Vec3(0, kGravity * Time::kPhysicsStep, 0));
    if (velocity_ != Vec3(0)) GetNode().SetPosition(GetNode().Position() + velocity_ * Time::kPhysicsStep);
}

}  // namespace pw
