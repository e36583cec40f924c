#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/components/component.h"

namespace pw {

/// Throws its material along its node's +Z on to the solid meshes of order 0, for the cameras that see
/// its layer. Nothing stops the beam: it also reaches what lies behind the first mesh.
class Projector final : public Component {
public:
    static const std::vector<Ref<Projector>>& Shown();

    MaterialPtr material;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the beam
    float fieldOfView = 60;      // vertical
    float aspect = 1;
    float nearPlane = 0.1f;
    float farPlane = 100;

    /// Leads to the space in which the beam is the cube from -1 to 1.
    Mat4 WorldToBeam() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pw
