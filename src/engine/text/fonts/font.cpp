#include "engine/text/fonts/font.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/base/lifetime/loaded_objects.h"

namespace pw {
namespace {

constexpr float kSubpixels = 64;

/// The band that a round pen leaves along an outline.
class Stroke {
public:
    Stroke(FT_Library library, FT_Outline& outline, float radius) : library_(library) {
        FT_Stroker made = nullptr;
        if (radius <= 0 || FT_Stroker_New(library, &made)) return;
        const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> stroker(made, FT_Stroker_Done);
        FT_Stroker_Set(made, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_UInt points = 0, contours = 0;
        if (FT_Stroker_ParseOutline(made, &outline, false) || FT_Stroker_GetCounts(made, &points, &contours))
            return;
        if (FT_Outline_New(library, points, contours, &band)) return;
        band.n_points = band.n_contours = 0;
        FT_Stroker_Export(made, &band);
    }
    ~Stroke() { FT_Outline_Done(library_, &band); }
    Stroke(const Stroke&) = delete;

    FT_Outline band{};

private:
    FT_Library library_;
};

/// Lays the outline's coverage over what the bitmap holds.
void Paint(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap) {
    if (outline.n_points == 0) return;
    std::vector<uint8_t> coverage(bitmap.coverage.size());
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.size.y),
                           .width = static_cast<unsigned>(bitmap.size.x),
                           .pitch = bitmap.size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Translate(&outline, -bitmap.corner.x * kSubpixels, -bitmap.corner.y * kSubpixels);
    FT_Outline_Get_Bitmap(library, &outline, &target);
    for (size_t i = 0; i < coverage.size(); ++i)
        bitmap.coverage[i] = std::max(bitmap.coverage[i], coverage[i]);
}

/// Reads or, with nothing to read, only checks the place.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    size_t done = 0;
    while (done < count) {
        const ssize_t read =
            pread(stream->descriptor.value, buffer + done, count - done, off_t(offset + done));
        if (read <= 0) break;
        done += size_t(read);
    }
    return done;
}

}  // namespace

// The face reads its file rather than mapping it: it reads a few scattered parts of files as large as tens
// of megabytes, and a mapping would keep each part that it touched as the game's memory, with the
// neighbouring pages that the system maps along with it.
Font::Font(FT_Library library, const std::string& file, int index)
    : library_(library), stream_(std::make_unique<FT_StreamRec_>()) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        if (descriptor >= 0) close(descriptor);
        throw std::runtime_error("cannot read the font " + file);
    }
    *stream_ = {.size = static_cast<unsigned long>(status.st_size), .read = ReadAt};
    stream_->descriptor.value = descriptor;
    FT_Open_Args arguments{.flags = FT_OPEN_STREAM, .stream = stream_.get()};
    if (FT_Open_Face(library, &arguments, index, &face_)) {
        close(descriptor);
        throw std::runtime_error("cannot open the font " + file);
    }
    if (FT_Set_Char_Size(face_, 0, kUnitsPerEm, 72, 72)) {
        FT_Done_Face(face_);
        close(descriptor);
        throw std::runtime_error("cannot scale the font " + file);
    }
    const char* name = FT_Get_Postscript_Name(face_);
    if (name && std::string_view(name).starts_with("Dosis")) dottedZero_ = FT_Get_Char_Index(face_, U'0');
    LoadedObjects::Note({LoadedKind::Font, name ? name : file, static_cast<int64_t>(face_->stream->size)});
}

Font::~Font() {
    FT_Done_Face(face_);
    close(stream_->descriptor.value);
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelsPerEm, float grow) const {
    // An outline closes the gap round the dot, and "20" reads as "28". The O has the same shape without it.
    if (dottedZero_ != 0 && glyph == dottedZero_) glyph = FT_Get_Char_Index(face_, U'O');
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    FT_Outline& outline = face_->glyph->outline;
    if (outline.n_points == 0) return {};
    const FT_Fixed scale = std::lround(pixelsPerEm * kSubpixels / kUnitsPerEm * 0x10000);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &matrix);

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    GlyphBitmap bitmap;
    bitmap.corner = glm::floor(Vec2(box.xMin, box.yMin) / kSubpixels - grow);
    bitmap.size = IVec2(glm::ceil(Vec2(box.xMax, box.yMax) / kSubpixels + grow)) - bitmap.corner;
    bitmap.coverage.resize(bitmap.size.x * bitmap.size.y);

    Stroke stroke(library_, outline, grow);
    Paint(library_, stroke.band, bitmap);
    Paint(library_, outline, bitmap);
    return bitmap;
}

}  // namespace pw
