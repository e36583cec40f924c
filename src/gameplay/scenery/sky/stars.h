#pragma once

#include "engine/graphics/camera.h"
#include "engine/ui/vector_line.h"

namespace pw {

/// A night sky: dots on a sphere round the world's origin, drawn behind every mesh.
class CreateStars final : public Component {
public:
    int numberOfStars = 2000;
    Ref<Camera> camera;  // the main one unless it is set
    Ref<VectorLine> stars;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void OnDestroy() override;

    void Show(bool shown);
};

}  // namespace pw
