#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StreamRec_;

namespace pw {

/// The coverage of one glyph, rows from the top.
struct GlyphBitmap {
    IVec2 size;
    IVec2 corner;  // its bottom left, from the pen, with +Y up
    std::vector<uint8_t> coverage;
};

/// One face of a font file.
class Font {
public:
    /// The face stays at one large size, so that shaping is the same for every size of text.
    static constexpr float kUnitsPerEm = 1024 * 64;

    /// Throws if the file is no scalable font.
    Font(FT_LibraryRec_* library, const std::string& file, int index);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t character) const;

    /// The glyph at `pixelsPerEm`, widened all round by `grow` pixels, with round corners.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelsPerEm, float grow) const;

    FT_FaceRec_* Face() const { return face_; }

private:
    FT_LibraryRec_* library_;
    std::unique_ptr<FT_StreamRec_> stream_;  // the font file, read by the face
    FT_FaceRec_* face_ = nullptr;
    uint32_t dottedZero_ = 0;  // 0 where the zero is plain
};

}  // namespace pw
