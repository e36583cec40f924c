// Small movements that give a screen life. Templates name them; no code needs to.

#include <cmath>
#include <numbers>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"

namespace pw {
namespace {

/// Moves one vector of its node round its resting value for ever, on real time. When something else
/// sets the vector, that is the new resting value.
class IdleMotion : public Component {
public:
    void Describe(Fields& fields) override {
        fields("seconds", seconds_);
        fields("phase", phase_);
    }

protected:
    using Getter = Vec3 (Node::*)() const;
    using Setter = void (Node::*)(Vec3);

    IdleMotion(Getter get, Setter set, float seconds) : get_(get), set_(set), seconds_(seconds) {}

    /// `phase` runs from 0 to 1 in each round.
    virtual Vec3 Moved(Vec3 rest, float phase) const = 0;

    static float Wave(float phase) { return std::sin(2 * std::numbers::pi_v<float> * phase); }

private:
    void OnEnable() override { rest_ = written_ = Value(); }

    void OnDisable() override {
        if (Value() == written_) Write(rest_);
    }

    void OnLateFrame() override {
        if (seconds_ <= 0) return;
        if (Value() != written_) rest_ = Value();
        phase_ = std::fmod(phase_ + Time::RealDelta() / seconds_, 1.f);
        Write(Moved(rest_, phase_));
    }

    Vec3 Value() const { return (GetNode().*get_)(); }

    void Write(Vec3 value) {
        (GetNode().*set_)(value);
        written_ = Value();
    }

    Getter get_;
    Setter set_;
    float seconds_, phase_ = 0;
    Vec3 rest_, written_;
};

/// An idle motion with a reach, which templates give as `by`.
template <class Reach>
class IdleMotionBy : public IdleMotion {
public:
    void Describe(Fields& fields) override {
        IdleMotion::Describe(fields);
        fields("by", by_);
    }

protected:
    IdleMotionBy(Getter get, Setter set, float seconds, Reach by) : IdleMotion(get, set, seconds), by_(by) {}

    Reach by_;
};

/// Turns on and on, clockwise on a screen unless told otherwise.
class IdleSpin final : public IdleMotionBy<Vec3> {
public:
    IdleSpin() : IdleMotionBy(&Node::LocalEuler, &Node::SetLocalEuler, 8, {0, 0, -360}) {}

private:
    Vec3 Moved(Vec3 rest, float phase) const override { return rest + by_ * phase; }
};

/// Rocks to both sides.
class IdleSway final : public IdleMotionBy<Vec3> {
public:
    IdleSway() : IdleMotionBy(&Node::LocalEuler, &Node::SetLocalEuler, 2, {0, 0, 6}) {}

private:
    Vec3 Moved(Vec3 rest, float phase) const override { return rest + by_ * Wave(phase); }
};

/// Floats up and down.
class IdleBob final : public IdleMotionBy<Vec3> {
public:
    IdleBob() : IdleMotionBy(&Node::LocalPosition, &Node::SetLocalPosition, 2, {0, 8, 0}) {}

private:
    Vec3 Moved(Vec3 rest, float phase) const override { return rest + by_ * Wave(phase); }
};

/// Swells and shrinks by a fraction of its scale.
class IdlePulse final : public IdleMotionBy<float> {
public:
    IdlePulse() : IdleMotionBy(&Node::LocalScale, &Node::SetLocalScale, 1.2f, 0.04f) {}

private:
    Vec3 Moved(Vec3 rest, float phase) const override { return rest * (1 + by_ * Wave(phase)); }
};

/// Grows to its scale with a little overshoot whenever it is shown, on real time.
class PopIn final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("from", from_);
        fields("seconds", seconds_);
        fields("delay", delay_);
    }

private:
    void OnEnable() override {
        const Vec3 rest = GetNode().LocalScale();
        GetNode().SetLocalScale(rest * from_);
        growth_ = Tweens::Scale(GetNode(), rest, seconds_).Eased(Ease::OutBack).After(delay_).Unscaled();
    }

    void OnDisable() override { growth_.Complete(); }

    float from_ = 0.7f, seconds_ = 0.25f, delay_ = 0;
    Tween growth_;
};

}  // namespace

PW_COMPONENT(IdleSpin);
PW_COMPONENT(IdleSway);
PW_COMPONENT(IdleBob);
PW_COMPONENT(IdlePulse);
PW_COMPONENT(PopIn);

}  // namespace pw
