// Pictures from the network.
#include "engine/graphics/picture_size.h"
#include "engine/graphics/texture.h"
#include "fuzz/target.h"

namespace pw::fuzz {
namespace {

/// Larger pictures take the same paths, only for longer.
constexpr int kLargestSide = 256;

Seeds Pictures() {
    Seeds seeds = ContentSeeds("art/", 500);
    for (const std::string& icon : ContentSeeds("art/Standin/Apps/", SIZE_MAX)) {
        const TexturePtr small = Texture::Decode(icon)->Halved()->Halved()->Halved();
        seeds.insert(seeds.end(), {small->EncodePng(), small->EncodeJpeg(), small->EncodeJpeg(95)});
    }
    return seeds;
}

void Decode(std::string_view input) {
    const int side = LongerSideOfPicture(input);
    const TexturePtr picture = side <= kLargestSide ? Texture::Decode(input) : nullptr;
    if (!picture) return;
    Require(std::max(picture->Width(), picture->Height()) == side, "a picture has the size that it declares");
    picture->Halved();
}

const Target kIcons({"icons", Decode, Pictures, "PLTE tRNS CgBI IDAT IEND \xff\xc2 \xff\xc4 \xff\xdd \xff\xd0"});

}  // namespace
}  // namespace pw::fuzz
