#pragma once

#include "engine/graphics/pictures/texture.h"
#include "engine/scene/components/component.h"

namespace pw {

/// A picture to draw into that a template can name. A RawImage on the same node shows it.
class RenderTexture final : public Component {
public:
    /// Transparent until something is drawn into it.
    const TexturePtr& GetTexture();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    int width_ = 256, height_ = 256;
    TexturePtr texture_;
};

}  // namespace pw
