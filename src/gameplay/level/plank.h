#pragma once

#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"

namespace pw {

class MeshRenderer;

/// A mountain's plank as a thing: its size, slope and paint, and the trigger cube on its tip.
/// Its node's origin is the hinge, and its length is the node's Z scale.
class Plank final : public Component {
public:
    static constexpr float kUpright = -90;

    /// Hidden, upright and of no length.
    void Stow();

    /// `tiles` is how often the road's texture is laid along it.
    void Shape(float length, float tiles);

    /// Changes the length alone, with as much road as that takes.
    void Stretch(float length);
    float Length() const;

    /// From kUpright through 0, which is flat.
    void SetPitch(float degrees);

    /// How far its surface is raised, as far out from the hinge as this point.
    float HeightUnder(Vec3 point) const;

    void Paint(bool failed);

    /// Shows the cube, riding on the tip.
    void Carry(Ref<Node> tipCube);

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void FitTipCube();

    Ref<MeshRenderer> RoadMaterial, markings_;
    Ref<Node> tip_, tipCube_;
};

}  // namespace pw
