#pragma once

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"

namespace pw {

/// One warm light, and the cool shade where it does not reach. Both multiply a surface's colour.
struct Lighting {
    Vec3 towardsLight{-0.12f, 0.76f, -0.64f};
    Color light{1, 1, 1};
    Color shade{0.75f, 0.69f, 0.79f};

    bool operator==(const Lighting&) const = default;
};

/// The light, sky and fog of a scene. Only cameras that clear to the sky see the fog, which has the
/// sky's colours.
struct Air {
    Lighting lighting;
    Color skyTop = Color::FromHex(0x3FA9F5);
    Color skyMiddle = Color::FromHex(0xADE2FF);
    Color skyBottom = Color::FromHex(0xEAF8FF);

    // Where the fog begins and where it hides all; equal numbers mean none.
    Vec2 fogDistance{24, 90};
    Vec2 fogHeight{-1.6f, -6.5f};
};

/// Sets the air while it is enabled; without one, it is a bright day.
class Atmosphere final : public Component {
public:
    static const Air& Current();

    Air air;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pw
