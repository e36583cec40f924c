// Pictures from the network.
#include "engine/content/zip.h"
#include "engine/graphics/pictures/picture_size.h"
#include "engine/graphics/pictures/texture.h"
#include "fuzz/target.h"

namespace pw::fuzz {
namespace {

/// Larger pictures take the same paths, only for longer.
constexpr int kLargestSide = 256;

Seeds Pictures() {
    Seeds seeds = ContentSeeds("art/", 500);
    // No limit of size is needed here, as the icons are halved three times: a side of 512 becomes
    // 64. Each then gives a PNG and two JPEG files of different quality.
    for (const std::string& icon : ContentSeeds("art/Standin/Apps/", SIZE_MAX)) {
        const TexturePtr small = Texture::Decode(icon)->Halved()->Halved()->Halved();
        seeds.insert(seeds.end(), {small->EncodePng(), small->EncodeJpeg(), small->EncodeJpeg(95)});
    }
    return seeds;
}

/// Makes the checksums of a PNG file's chunks right, as they would stop every mutation.
std::string WithChecksums(std::string file) {
    // A chunk is a length, a type, the data and a checksum, where all but the data take four
    // bytes.
    constexpr size_t kSignature = 8, kField = 4;
    if (!file.starts_with("\x89PNG")) return file;
    for (size_t chunk = kSignature; chunk + kField < file.size();) {
        size_t length = 0;
        for (const uint8_t byte : file.substr(chunk, kField)) length = length << 8 | byte;
        // With the first chunk at 8 and a length of 13, the checksum is at 8 + 8 + 13 = 29 and the
        // next chunk at 33. The checksum covers type and data, here 17 bytes from 12 on.
        const size_t checksum = chunk + 2 * kField + length;
        // A length that points past the end stops the repair, and the rest of the file stays as it
        // was.
        if (checksum + kField > file.size()) break;
        const uint32_t crc = Crc32(std::string_view(file).substr(chunk + kField, kField + length));
        for (size_t i = 0; i < kField; ++i) file[checksum + i] = static_cast<char>(crc >> (24 - 8 * i));
        chunk = checksum + kField;
    }
    return file;
}

void Decode(std::string_view bytes) {
    const std::string input = WithChecksums(std::string(bytes));
    // The declared size is read first, so that a huge picture is passed over before any of it is
    // decoded.
    const int side = LongerSideOfPicture(input);
    const TexturePtr picture = side <= kLargestSide ? Texture::Decode(input) : nullptr;
    if (!picture) return;
    Require(std::max(picture->Width(), picture->Height()) == side, "a picture has the size that it declares");
    picture->Halved();
}

const Target kIcons({"icons", Decode, Pictures,
                     "PLTE tRNS CgBI IDAT IEND \xff\xc2 \xff\xc4 \xff\xdd \xff\xd0"});

}  // namespace
}  // namespace pw::fuzz
