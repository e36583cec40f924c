/*
 * Writes a texture's picture as PNG or JPEG bytes in memory. The encoder hands its output over in
 * pieces, which Append joins in one string, and Resident makes given-back texels again first.
 */
#include <stb_image_write.h>

#include "engine/graphics/pictures/texture.h"

namespace pw {
namespace {

constexpr int kChannels = sizeof(Texel);

void Append(void* file, void* bytes, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
}

void DivideByAlpha(std::span<Texel> texels) {
    for (Texel& texel : texels) {
        const uint8_t alpha = texel.a;
        if (alpha == 255) continue;
        texel = Texel::Of(texel.Straight().WithAlpha(1));
        texel.a = alpha;
    }
}

}  // namespace

std::string Texture::EncodePng() const {
    std::vector<Texel> straight(Resident());
    // PNG holds straight colour, so a copy is divided and the texture's own texels stay
    // multiplied.
    DivideByAlpha(straight);
    std::string file;
    stbi_write_png_to_func(Append, &file, width_, height_, kChannels, straight.data(), 0);
    return file;
}

std::string Texture::EncodeJpeg(int quality) const {
    std::string file;
    stbi_write_jpg_to_func(Append, &file, width_, height_, kChannels, Resident().data(), quality);
    return file;
}

}  // namespace pw
