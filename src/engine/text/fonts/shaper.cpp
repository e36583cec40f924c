/*
 * Lays out one line with raqm and copies the glyphs into the game's own form, each with the font
 * that drew it.
 */
#include "engine/text/fonts/shaper.h"

#include <raqm.h>

#include <memory>
#include <stdexcept>

namespace pw {

std::vector<ShapedGlyph> Shape(std::u32string_view line, std::span<const Font* const> fonts, bool rightToLeft,
                               const std::string& languageTag) {
    if (line.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> owner(raqm_create(), raqm_destroy);
    raqm_t* raqm = owner.get();
    // The calls run in turn until one fails, and a single throw reports any failure.
    bool ok = raqm_set_text(raqm, reinterpret_cast<const uint32_t*>(line.data()), line.size()) &&
              raqm_set_par_direction(raqm, rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR) &&
              raqm_set_language(raqm, languageTag.c_str(), 0, line.size()) &&
              raqm_set_freetype_load_flags(raqm, FT_LOAD_NO_HINTING);
    for (size_t i = 0; ok && i < line.size(); ++i)
        ok = raqm_set_freetype_face_range(raqm, fonts[i]->Face(), i, 1);
    if (!ok || !raqm_layout(raqm)) throw std::runtime_error("cannot shape a line of text");

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(raqm, &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        // A cluster can span two fonts, and is numbered by its first character.
        size_t drawn = glyph.cluster;
        while (drawn + 1 < line.size() && fonts[drawn]->Face() != glyph.ftface) ++drawn;
        // If cluster 4 joins characters 4 and 5, and the glyph's face is that of 5, `drawn` moves
        // from 4 to 5 while `character` stays 4. Advances come at the face's fixed size of 65536
        // units an em, so 32768 becomes 0.5.
        glyphs.push_back({.font = fonts[drawn],
                          .index = glyph.index,
                          .character = glyph.cluster,
                          .advance = glyph.x_advance / Font::kUnitsPerEm,
                          .offset = Vec2(glyph.x_offset, glyph.y_offset) / Font::kUnitsPerEm});
    }
    return glyphs;
}

}  // namespace pw
