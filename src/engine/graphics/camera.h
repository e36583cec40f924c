#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/base/named_enum.h"
#include "engine/graphics/pictures/texture.h"
#include "engine/scene/components/component.h"
#include "engine/scene/layers.h"

namespace pw {

/// What a camera wipes before it draws. Sky is the atmosphere's gradient.
PW_ENUM(CameraClear, Sky, Color, Depth, Nothing);

/// A bit for each layer. A template lists the layers, or after "!" those left out: "!5 8".
struct LayerMask {
    uint32_t bits;

    LayerMask(uint32_t value) : bits(value) {}
    operator uint32_t() const { return bits; }
};

void ParseField(std::string_view text, LayerMask& mask);

/// Draws the layers it sees, looking along its node's +Z. Cameras draw in the order of their depth.
class Camera final : public Component {
public:
    /// The first enabled camera whose node is tagged "MainCamera".
    static Ref<Camera> Main();

    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the view
    float fieldOfView = 60;      // vertical
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float depth = 0;
    LayerMask cullingMask = ~0u;
    CameraClear clear = CameraClear::Sky;
    Color background{0, 0, 0, 1};
    Rect viewport{0, 0, 1, 1};  // as parts of the screen
    TexturePtr target;          // drawn into instead of the screen

    /// Replaces the perspective that the fields above give. In GL's convention: it looks along -Z.
    std::optional<Mat4> customProjection;

    bool Sees(int layer) const { return layer != kHideLayer && cullingMask >> layer & 1; }

    Rect PixelRect() const;
    float Aspect() const;

    /// The height of what it sees at that distance, in world units.
    float ViewHeight(float distance) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // The Z of a screen or viewport point is its distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pw
