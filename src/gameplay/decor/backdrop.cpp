// The painted part of the level's view: ridges and clouds that never run out, however long the level.
#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"

namespace pw {

/// Holds a flat picture in the main camera's view. Its units are view heights from the middle of the
/// screen, so it fits any field of view. It slides aside as the camera travels, and comes round again.
class BackdropPiece final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("place", place_);
        fields("distance", distance_);
        fields("parallax", parallax_);
        fields("drift", drift_);
        fields("period", period_);
    }

private:
    void OnLateFrame() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Node& eye = camera->GetNode();
        const float travelled = glm::dot(eye.Position(), kSideways);
        const auto x = static_cast<float>(
            std::remainder(place_.x - travelled * parallax_ + Time::Now() * drift_, period_));
        const float height = camera->ViewHeight(distance_);

        Node& node = GetNode();
        node.SetPosition(eye.Position() + eye.Rotation() * Vec3(x * height, place_.y * height, distance_));
        node.SetRotation(eye.Rotation());
        node.SetLocalScale(height);
    }

    /// To the right on the screen, for the camera's usual heading.
    static constexpr Vec3 kSideways{0.755f, 0, 0.656f};

    Vec2 place_{0};
    float distance_ = 100;  // from the camera; it decides what hides what
    float parallax_ = 0;    // its shift for a unit of the camera's
    float drift_ = 0;       // its shift in a second
    float period_ = 1.6f;   // after this shift it is back; wide enough to jump unseen
};

/// Widens its camera's field of view on screens narrower than the one it was chosen for, so that what
/// stands at the sides stays in sight, and in line with the forms, which keep their width too.
class KeepViewWidth final : public Component {
    static constexpr float kDesignAspect = 750.f / 1334;

    void OnCreate() override {
        camera_ = GetNode().Get<Camera>();
        designTangent_ = std::tan(glm::radians(camera_->fieldOfView) / 2);
    }
    void OnFrame() override {
        const float widening = std::max(kDesignAspect / camera_->Aspect(), 1.f);
        camera_->fieldOfView = 2 * glm::degrees(std::atan(designTangent_ * widening));
    }

    Ref<Camera> camera_;
    float designTangent_ = 0;
};

PW_COMPONENT(BackdropPiece);
PW_COMPONENT(KeepViewWidth);

}  // namespace pw
