/*
 * Decodes PNG and JPEG bytes into a texture and encodes texels into either format. Decode first
 * has LongerSideOfPicture check the signature and the declared size, so other formats and
 * oversized pictures are refused before any pixels are unpacked. Decoded colour is straight and
 * texels are multiplied by alpha, so Decode multiplies, and EncodePng divides a copy.
 */
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

#include "engine/graphics/picture_size.h"
#include "engine/graphics/texture.h"

namespace pw {
namespace {

constexpr int kChannels = sizeof(Texel);

// Pictures may come from the network: the decoder's other formats stay out of reach.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

void Append(void* file, void* bytes, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
}

void MultiplyByAlpha(std::span<Texel> texels) {
    for (Texel *texel = texels.data(), *end = texel + texels.size(); texel != end; ++texel) {
        // As an int, so the products do not overflow a byte. Adding 127 rounds to the nearest: 200
        // at alpha 128 gives 25727 / 255, which is 100.
        const int a = texel->a;
        if (a == 255) continue;
        *texel = {uint8_t((texel->r * a + 127) / 255), uint8_t((texel->g * a + 127) / 255),
                  uint8_t((texel->b * a + 127) / 255), texel->a};
    }
}

void DivideByAlpha(std::span<Texel> texels) {
    for (Texel& texel : texels) {
        const uint8_t alpha = texel.a;
        if (alpha == 255) continue;
        texel = Texel::Of(texel.Straight().WithAlpha(1));
        // Of was given an alpha of 1 so as not to multiply again; the real alpha is put back here.
        texel.a = alpha;
    }
}

}  // namespace

int LongerSideOfPicture(std::string_view bytes) {
    // The decoder takes the length as an int.
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, &channels)) return 0;
    return width < 1 || height < 1 ? 0 : std::max(width, height);
}

TexturePtr Texture::Decode(std::string_view bytes) {
    const int side = LongerSideOfPicture(bytes);
    if (side == 0 || side > kLargestSide) return nullptr;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Four channels are asked for whatever the file has, so the copy below fits the texels; a
    // picture without alpha gets 255. The pointer frees the pixels even if Create throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!pixels) return nullptr;

    TexturePtr texture = Create(width, height);
    std::memcpy(texture->texels_.data(), pixels.get(), texture->texels_.size() * kChannels);
    MultiplyByAlpha(texture->texels_);
    return texture;
}

std::string Texture::EncodePng() const {
    std::vector<Texel> straight = texels_;
    DivideByAlpha(straight);
    std::string file;
    stbi_write_png_to_func(Append, &file, width_, height_, kChannels, straight.data(), 0);
    return file;
}

std::string Texture::EncodeJpeg(int quality) const {
    std::string file;
    // JPEG has no alpha and the writer ignores the fourth byte, so see-through parts come out
    // darkened towards black.
    stbi_write_jpg_to_func(Append, &file, width_, height_, kChannels, texels_.data(), quality);
    return file;
}

}  // namespace pw
