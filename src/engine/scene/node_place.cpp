// Where a node is: its local pose, its world matrix and its rectangle.
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace pw {

// Scales each rotation column by its own factor, which applies scale first, then rotation, then
// position.
Mat4 Node::Pose::Matrix() const {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
            Vec4(position, 1)};
}

void Node::MarkMoved() {
    // A stale node has only stale nodes under it, so the walk can stop here. WorldMatrix keeps
    // this true by refreshing the ancestors of whatever it refreshes.
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

void Node::BeforeMove() {
    // Only the first change in a step saves the pose: moving from 0 to 1 and then to 3 still
    // blends from 0.
    if (Time::InPhysicsStep() && movedInStep_ != Time::PhysicsStepCount()) {
        movedInStep_ = Time::PhysicsStepCount();
        beforeStep_ = local_;
    }
    MarkMoved();
}

// A change between steps is drawn at once: it goes into both ends of the blend.

void Node::MoveTo(Vec3 position) {
    if (position == local_.position) return;
    BeforeMove();
    // With a blend from 0 to 2, a move to 5 shifts the start to 3, so the remaining motion keeps
    // its length.
    if (!Time::InPhysicsStep()) beforeStep_.position += position - local_.position;
    local_.position = position;
}

void Node::SetLocalPosition(Vec3 position) {
    MoveTo(position);
    if (rect_) rect_->placing_.position = Vec2(position) - rect_->AnchorPoint();
}

// Goes through the angles so that euler_ and the quaternion describe the same turn.
void Node::SetLocalRotation(Quat rotation) { SetLocalEuler(ToEuler(glm::normalize(rotation))); }

void Node::SetLocalEuler(Vec3 degrees) {
    BeforeMove();
    euler_ = degrees;
    local_.rotation = FromEuler(degrees);
    if (!Time::InPhysicsStep()) beforeStep_.rotation = local_.rotation;
}

void Node::SetLocalScale(Vec3 scale) {
    BeforeMove();
    local_.scale = scale;
    if (!Time::InPhysicsStep()) beforeStep_.scale = scale;
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * local_.rotation : local_.rotation; }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// Where the stored angles serve, they come back as set: 370 stays 370.
Vec3 Node::Euler() const { return !parent_ || parent_->Rotation() == Quat() ? euler_ : ToEuler(Rotation()); }

void Node::SetEuler(Vec3 degrees) {
    if (!parent_ || parent_->Rotation() == Quat())
        SetLocalEuler(degrees);
    else
        SetRotation(FromEuler(degrees));
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * local_.scale : local_.scale; }

const Mat4& Node::WorldMatrix() const {
    if (std::exchange(worldStale_, false))
        world_ = parent_ ? parent_->WorldMatrix() * local_.Matrix() : local_.Matrix();
    return world_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undone level by level, so that a scale of zero loses one axis instead of giving NaN.
    const Vec3 outer = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in the reverse of the order in which Matrix applies
    // them; the conjugate is the inverse only for a unit quaternion.
    const Vec3 scaled = glm::conjugate(local_.rotation) * (outer - local_.position);
    return glm::mix(scaled / local_.scale, Vec3(0), glm::equal(local_.scale, Vec3(0)));
}

bool Node::IsBlended() const {
    return movedInStep_ == Time::PhysicsStepCount() || (parent_ && parent_->IsBlended());
}

Mat4 Node::DrawMatrix() const {
    if (!IsBlended()) return WorldMatrix();
    Pose pose = local_;
    // A node that is blended only because an ancestor moved keeps its own pose and takes the
    // motion from the parent's draw matrix. At a blend of 0.25, a move from 0 to 4 draws at 1.
    if (movedInStep_ == Time::PhysicsStepCount()) {
        const float blend = Time::PhysicsBlend();
        pose = {glm::mix(beforeStep_.position, pose.position, blend),
                glm::slerp(beforeStep_.rotation, pose.rotation, blend),
                glm::mix(beforeStep_.scale, pose.scale, blend)};
    }
    return parent_ ? parent_->DrawMatrix() * pose.Matrix() : pose.Matrix();
}

RectTransform& Node::Rect() {
    if (!rect_) {
        rect_ = std::make_unique<RectTransform>(*this);
        // The position does not change; the call fills in the rectangle's placing relative to its
        // anchor before Apply uses it.
        SetLocalPosition(local_.position);
        rect_->Apply(true);
    }
    return *rect_;
}

}  // namespace pw
