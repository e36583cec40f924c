// Pictures may come from the network, so libpng and libjpeg read them: Debian's stb_image writes outside
// its tables on a crafted JPEG file.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include "engine/graphics/pictures/picture_size.h"
#include "engine/graphics/pictures/texture.h"

namespace pw {
namespace {

/// Reads a PNG file's header at once, and its texels when asked.
class PngReader {
public:
    explicit PngReader(std::string_view bytes)
        : valid_(png_image_begin_read_from_memory(&image_, bytes.data(), bytes.size())) {}
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image_); }

    glm::ivec2 Size() const { return valid_ ? glm::ivec2(image_.width, image_.height) : glm::ivec2(0); }

    bool Read(Texel* texels) {
        image_.format = PNG_FORMAT_RGBA;
        image_.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        return png_image_finish_read(&image_, nullptr, texels, 0, nullptr);
    }

private:
    png_image image_{.version = PNG_IMAGE_VERSION};
    bool valid_;
};

/// The same for a JPEG file. The library leaves a bad one by a long jump.
class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) {
        file_.err = jpeg_std_error(&errors_);
        file_.client_data = this;
        errors_.error_exit = GiveUp;
        errors_.output_message = [](j_common_ptr) {};
        if (setjmp(onError_)) return;
        jpeg_create_decompress(&file_);
        file_.progress = &progress_;
        jpeg_mem_src(&file_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&file_, TRUE);
        size_ = {file_.image_width, file_.image_height};
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&file_); }

    glm::ivec2 Size() const { return size_; }

    bool Read(Texel* texels) {
        if (setjmp(onError_)) return false;
        file_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&file_);
        while (file_.output_scanline < file_.output_height) {
            JSAMPROW row = &texels[file_.output_scanline * file_.output_width].r;
            jpeg_read_scanlines(&file_, &row, 1);
        }
        return true;
    }

private:
    /// A progressive file has about ten. Each costs a pass over the picture, and only a few bytes.
    static constexpr int kMostScans = 100;

    static JpegReader& Of(j_common_ptr file) { return *static_cast<JpegReader*>(file->client_data); }
    static void GiveUp(j_common_ptr file) { std::longjmp(Of(file).onError_, 1); }
    static void LimitScans(j_common_ptr file) {
        if (Of(file).file_.input_scan_number > kMostScans) GiveUp(file);
    }

    jpeg_decompress_struct file_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{.progress_monitor = LimitScans};
    std::jmp_buf onError_;
    glm::ivec2 size_{0};
};

/// What `use` makes of the reader for the file's format.
template <class Use>
auto WithReader(std::string_view bytes, Use use) {
    return bytes.starts_with("\xff\xd8\xff") ? use(JpegReader(bytes)) : use(PngReader(bytes));
}

void MultiplyByAlpha(std::span<Texel> texels) {
    for (Texel *texel = texels.data(), *end = texel + texels.size(); texel != end; ++texel) {
        const int a = texel->a;
        if (a == 255) continue;
        *texel = {uint8_t((texel->r * a + 127) / 255), uint8_t((texel->g * a + 127) / 255),
                  uint8_t((texel->b * a + 127) / 255), texel->a};
    }
}

}  // namespace

int LongerSideOfPicture(std::string_view bytes) {
    const glm::ivec2 size = WithReader(bytes, [](const auto& reader) { return reader.Size(); });
    return std::max(size.x, size.y);
}

TexturePtr Texture::Decode(std::string_view bytes) {
    return WithReader(bytes, [](auto&& reader) -> TexturePtr {
        const glm::ivec2 size = reader.Size();
        if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) return nullptr;
        TexturePtr texture = Create(size.x, size.y);
        if (!reader.Read(texture->texels_.data())) return nullptr;
        MultiplyByAlpha(texture->texels_);
        return texture;
    });
}

}  // namespace pw
