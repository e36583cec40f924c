#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/base/named_enum.h"

namespace pw {

PW_ENUM(TextureWrap, Clamp, Repeat, Mirror);

/// A colour in bytes, already multiplied by its alpha.
struct Texel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Texel Of(Color color);
    Color Straight() const;
    bool operator==(const Texel&) const = default;
};

/// A block of texels, counted from the top left.
struct TexelArea {
    int x = 0, y = 0, width = 0, height = 0;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in memory. The renderer copies it when it is first drawn, so nothing here needs GL.
/// Row 0 is the top one, and texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    static constexpr int kLargestSide = 4096;

    /// Transparent at first. Throws when a side is not from 1 to kLargestSide.
    static TexturePtr Create(int width, int height);

    /// Transparent white at first, and white of some coverage after WriteCoverage: it keeps a byte a texel,
    /// and makes its full-colour texels only while something reads them. Any other change makes it
    /// full-colour.
    static TexturePtr CreateCoverage(int width, int height);

    /// Null for anything but a PNG or JPEG picture of a size that Create takes.
    static TexturePtr Decode(std::string_view bytes);

    /// The picture of the sprite at that path; null, with a fault, where there is none.
    static TexturePtr Load(std::string_view path);

    /// A shared texture that is white all over.
    static const TexturePtr& White();

    Texture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap) { wrap_ = wrap; }

    /// Makes the texels again where they were given back.
    std::span<const Texel> Texels() const { return Resident(); }

    /// Lets the texture give back its texels while nothing reads them: `source` decodes the same picture
    /// again when they are next wanted. A change to the texels ends this.
    void SetSource(std::function<TexturePtr()> source);

    /// Gives back the texels where a source can make them again and nothing has read them since the last
    /// call. Tells whether they are gone.
    bool ForgetTexelsIfUnread();

    /// Gives back the texels where a source can make them again, whether read or not. Tells whether they
    /// are gone.
    bool ForgetTexels();

    /// For the renderer, once it has copied a texture: its texels stay for another copy, as at another
    /// level, while those copied since come to little; then they are given back.
    static void ForgetTexelsSoon(const TexturePtr& texture);

    /// Gives back at once the texels that ForgetTexelsSoon still keeps.
    static void ForgetCopiedTexels();

    bool HoldsTexels() const { return !texels_.empty(); }

    /// A byte a texel, for one made by CreateCoverage; otherwise empty. Reading it does not make the texels.
    std::span<const uint8_t> Coverage() const { return coverage_; }

    /// A finished picture, such as a sprite's, that shows as well through a copy of the size it is drawn
    /// at: the renderer may keep such a copy, at one of its levels, and give back the texels once it has
    /// made it. Not so for what is written to as it is drawn, nor for glyphs, which are made for their size.
    bool Scalable() const { return scalable_; }
    void SetScalable(bool scalable) { scalable_ = scalable; }

    bool IsOpaque() const;

    /// A point outside the picture is wrapped.
    Color Pixel(int x, int y) const;

    /// A point outside the picture is ignored.
    void SetPixel(int x, int y, Color color);

    /// Replaces an area, row by row. Throws when it does not lie inside or the count is wrong.
    void Write(TexelArea area, std::span<const Texel> texels);

    /// Replaces an area by white of the given coverage, whose rows are `pitch` bytes apart.
    void WriteCoverage(TexelArea area, const uint8_t* coverage, int pitch);

    void Fill(Color color);

    /// A copy of half the width and height, rounded up; of coverage where this is.
    TexturePtr Halved() const;

    /// A copy of that size, no larger than this, each texel the mean of the area that it covers.
    TexturePtr Scaled(IVec2 size) const;

    /// The smaller copies that the renderer keeps: each level is the square root of two smaller than the
    /// one before, so every second one is half of it, rounded up; level 0 is the texture itself.
    static constexpr int kLastLevel = 6;
    IVec2 LevelSize(int level) const;
    /// What the texture covers, in texels of that level: less than its size where halving rounded up.
    Vec2 LevelExtent(int level) const;
    /// A copy at a level from 1 on.
    TexturePtr AtLevel(int level) const;

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    // The renderer's side.

    /// Grows with every change.
    uint64_t Revision() const { return revision_; }

    /// An area that holds all changes made after that revision.
    TexelArea ChangedSince(uint64_t revision) const;

private:
    enum Bare { kBare };  // with neither texels nor coverage yet
    Texture(int width, int height, Bare);

    const std::vector<Texel>& Resident() const;
    std::vector<Texel>& Owned();
    void RequireInside(TexelArea area) const;
    void NoteChange(TexelArea area);

    int width_, height_;
    mutable std::vector<Texel> texels_;  // empty while given back
    std::vector<uint8_t> coverage_;      // all there is of a coverage texture
    std::function<TexturePtr()> source_;
    mutable bool read_ = true;  // since the last offer to give them back, or since they were made
    bool scalable_ = false;
    std::vector<uint64_t> rowRevisions_;
    uint64_t revision_ = 0;
    mutable std::optional<bool> opaque_;
    TextureWrap wrap_ = TextureWrap::Clamp;
    std::string name_;
};

/// Reads a texture's path from a template. An empty text means none.
void ParseField(std::string_view text, TexturePtr& texture);

}  // namespace pw
