#pragma once

#include "engine/world/renderers/mesh_renderer.h"

namespace pw {

/// Keeps the material of one node told where another node's XZ plane lies.
class UpdateProps final : public Component {
public:
    // The material's vectors for the plane's normal and for a point on it.
    static constexpr const char* nHash = "n";
    static constexpr const char* pHash = "p";

    Ref<Node> obj, plane;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    MaterialPtr objMat;
};

}  // namespace pw
