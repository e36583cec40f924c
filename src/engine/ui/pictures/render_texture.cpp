/*
 * Creates a texture on first use and gives it to a RawImage on the same node.
 */
#include "engine/ui/pictures/render_texture.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/raw_image.h"

namespace pw {

PW_COMPONENT(RenderTexture);

const TexturePtr& RenderTexture::GetTexture() {
    // Width and height count only here; later calls return the same texture.
    if (!texture_) texture_ = Texture::Create(width_, height_);
    return texture_;
}

void RenderTexture::Describe(Fields& fields) {
    fields("width", width_);
    fields("height", height_);
}

void RenderTexture::OnCreate() {
    if (const Ref<RawImage> image = GetNode().Get<RawImage>()) image->SetTexture(GetTexture());
}

}  // namespace pw
