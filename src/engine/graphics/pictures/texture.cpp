/*
 * Holds a picture as texels multiplied by alpha, or as one coverage byte a texel, and makes
 * smaller copies of it. Code that needs full colour calls Resident, which fills texels_ again from
 * the coverage or the source if they were given back. Code that changes full colour calls Owned,
 * which also drops coverage and source, since they would no longer match. After a change
 * NoteChange stamps the rows with a new revision, from which ChangedSince works out what must be
 * copied again.
 */
#include "engine/graphics/pictures/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"

namespace pw {
namespace {

// The comparisons are ordered so that NaN gives 0 and nothing outside the range reaches the cast.
// 0.5 becomes 128.
uint8_t ToByte(float value) { return value > 0 ? (value < 1 ? uint8_t(value * 255 + 0.5f) : 255) : 0; }

int Wrapped(int at, int size, TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) return std::clamp(at, 0, size - 1);
    const int period = wrap == TextureWrap::Mirror ? 2 * size : size;
    // The remainder of a negative number is negative in C++, hence the second round. With a size
    // of 4, -1 repeats as 3; mirrored, the period is 8, so -1 becomes 7 and then 0, and 4 becomes
    // 3.
    const int within = (at % period + period) % period;
    return within < size ? within : period - 1 - within;
}

/// Each of `to` is the mean of a block of 2 x 2 of `from`, whose last row and column stand in for those
/// past an odd edge.
template <class T, class Mean>
void Halve(const T* from, int width, int height, T* to, Mean mean) {
    // The caller must give `to` room for (width + 1) / 2 by (height + 1) / 2 elements.
    for (int y = 0; y < height; y += 2) {
        const T* upper = from + y * width;
        const T* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int next = x + 1 < width ? x + 1 : x;
            *to++ = mean(upper[x], upper[next], lower[x], lower[next]);
        }
    }
}

/// For each texel of a side shrunk from `from` to `to` texels, the share that each texel under it has in it.
struct Spans {
    // Its weights are the `count` entries of the shared list from `weightsAt` on, one for each
    // texel from `first`.
    struct Span {
        int first, count;
        size_t weightsAt;
    };
    std::vector<Span> spans;
    std::vector<float> weights;
};

// The weights of a span add up to 1, but for rounding. From 5 to 2 the step is 2.5: the first span
// takes texels 0 to 2 with 0.4, 0.4 and 0.2, the second texels 2 to 4 with 0.2, 0.4 and 0.4, so
// texel 2 is shared.
Spans SpansOf(int from, int to) {
    Spans out;
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = std::min((i + 1) * step, double(from));
        const int first = int(begin), last = std::min(int(std::ceil(end)), from);
        out.spans.push_back({first, last - first, out.weights.size()});
        for (int at = first; at < last; ++at)
            out.weights.push_back(float((std::min(end, at + 1.0) - std::max(begin, double(at))) / step));
    }
    return out;
}

}  // namespace

Texel Texel::Of(Color color) {
    const float alpha = color.a < 1 ? color.a : 1;
    if (alpha <= 0) return {};
    // A channel is cut to 1 before it is multiplied, so no part exceeds the alpha: a red of 2 at
    // alpha 0.5 gives 128, as does the alpha.
    const auto scaled = [alpha](float channel) { return ToByte((channel < 1 ? channel : 1) * alpha); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), ToByte(alpha)};
}

Color Texel::Straight() const {
    if (a == 0) return {0, 0, 0, 0};
    return {float(r) / a, float(g) / a, float(b) / a, a / 255.f};
}

TexturePtr Texture::Create(int width, int height) { return std::make_shared<Texture>(width, height); }

TexturePtr Texture::CreateCoverage(int width, int height) {
    // The constructor is private, so make_shared cannot reach it.
    TexturePtr texture(new Texture(width, height, kBare));
    // Sides are at least 1, so coverage_ is never empty here; elsewhere a non-empty coverage_ is
    // what marks a coverage texture.
    texture->coverage_.resize(size_t(width) * height);
    return texture;
}

const TexturePtr& Texture::White() {
    struct Shared {
        TexturePtr texture = Create(1, 1);
        Shared() { texture->Fill({}); }
    };
    return PerRun<Shared>().texture;
}

// The other constructor runs first and checks the sides before memory is taken for the texels.
Texture::Texture(int width, int height) : Texture(width, height, kBare) {
    texels_.resize(size_t(width) * height);
}

Texture::Texture(int width, int height, Bare) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {}", width, height));
    rowRevisions_.resize(height);
}

void Texture::SetSource(std::function<TexturePtr()> source) { source_ = std::move(source); }

bool Texture::ForgetTexels() {
    // Swapping with an empty vector frees the memory, which clear would keep as capacity.
    if (source_) std::vector<Texel>().swap(texels_);
    return texels_.empty();
}

namespace {

constexpr int64_t kKeptAfterCopy = int64_t(4) << 20;  // bytes

// `bytes` is the sum over the list. The weak pointers do not keep a texture alive, but a dead one
// still counts until its turn comes.
struct Copied {
    std::vector<std::pair<std::weak_ptr<Texture>, int64_t>> textures;  // the latest last, and their bytes
    int64_t bytes = 0;

    /// Gives back the oldest texels until no more than `kept` bytes of them stay.
    void KeepAtMost(int64_t kept) {
        size_t given = 0;
        // With three entries of 2 MiB and 4 MiB to keep, the oldest goes and the other two stay.
        while (bytes > kept && given < textures.size()) {
            const auto& [oldest, itsBytes] = textures[given++];
            if (const TexturePtr held = oldest.lock()) held->ForgetTexels();
            bytes -= itsBytes;
        }
        textures.erase(textures.begin(), textures.begin() + ptrdiff_t(given));
    }
};

}  // namespace

void Texture::ForgetTexelsSoon(const TexturePtr& texture) {
    Copied& copied = PerRun<Copied>();
    const int64_t bytes = int64_t(sizeof(Texel)) * texture->width_ * texture->height_;
    copied.textures.emplace_back(texture, bytes);
    copied.bytes += bytes;
    // The new texture counts as well: 1024 x 1024 texels are just 4 MiB and may stay, but 2048 x
    // 2048 are 16 MiB and go at once.
    copied.KeepAtMost(kKeptAfterCopy);
}

void Texture::ForgetCopiedTexels() {
    if (Copied* copied = PerRunIfMade<Copied>()) copied->KeepAtMost(0);
}

bool Texture::ForgetTexelsIfUnread() {
    // The first call after a read only clears the mark; the texels go at the next call if nothing
    // has read them in between.
    if ((source_ || !coverage_.empty()) && !std::exchange(read_, false)) std::vector<Texel>().swap(texels_);
    return texels_.empty();
}

// The source's picture is the same, so the revision and what is known of its opacity stand.
const std::vector<Texel>& Texture::Resident() const {
    read_ = true;
    if (!texels_.empty()) return texels_;
    if (!coverage_.empty()) {
        texels_.reserve(coverage_.size());
        for (const uint8_t value : coverage_) texels_.push_back({value, value, value, value});
        return texels_;
    }
    // Texels are given back only where there is coverage or a source, so this line relies on
    // source_ being set.
    const TexturePtr again = source_();
    if (again && again->Size() == Size()) {
        // Indices are worked out from width_ and height_, so a picture of another size cannot be
        // taken. The transparent texels made instead have the right count, and keep the fault from
        // being repeated at each read.
        texels_.swap(again->texels_);
    } else {
        Faults::Report("asset", fmt::format("the picture \"{}\" cannot be made again", name_));
        texels_.resize(size_t(width_) * height_);
    }
    return texels_;
}

std::vector<Texel>& Texture::Owned() {
    // This must come first: once the source and the coverage are gone, given-back texels could not
    // be made again.
    Resident();
    source_ = nullptr;
    std::vector<uint8_t>().swap(coverage_);
    return texels_;
}

bool Texture::IsOpaque() const {
    // Coverage equals alpha, so this answers without making the texels. The answer is kept until
    // the next change.
    if (!opaque_ && !coverage_.empty())
        opaque_ = std::ranges::all_of(coverage_, [](uint8_t value) { return value == 255; });
    if (!opaque_) opaque_ = std::ranges::all_of(Resident(), [](Texel texel) { return texel.a == 255; });
    return *opaque_;
}

Color Texture::Pixel(int x, int y) const {
    return Resident()[Wrapped(y, height_, wrap_) * width_ + Wrapped(x, width_, wrap_)].Straight();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Owned()[y * width_ + x] = Texel::Of(color);
    NoteChange({x, y, 1, 1});
}

void Texture::Write(TexelArea area, std::span<const Texel> texels) {
    RequireInside(area);
    if (texels.size() != size_t(area.width) * area.height)
        throw std::invalid_argument("the texels do not fill the area");
    Texel* to = Owned().data();
    for (int row = 0; row < area.height; ++row)
        std::copy_n(texels.data() + row * area.width, area.width, to + (area.y + row) * width_ + area.x);
    NoteChange(area);
}

void Texture::WriteCoverage(TexelArea area, const uint8_t* coverage, int pitch) {
    RequireInside(area);
    if (!coverage_.empty()) {
        for (int row = 0; row < area.height; ++row)
            std::copy_n(coverage + row * pitch, area.width, &coverage_[(area.y + row) * width_ + area.x]);
        // Any full-colour texels are now out of date; Resident makes them from the coverage when
        // they are wanted.
        std::vector<Texel>().swap(texels_);
        return NoteChange(area);
    }
    Texel* const texels = Owned().data();
    for (int row = 0; row < area.height; ++row) {
        const uint8_t* from = coverage + row * pitch;
        Texel* to = texels + (area.y + row) * width_ + area.x;
        // White multiplied by its coverage has that coverage in all four parts.
        for (int x = 0; x < area.width; ++x) to[x] = {from[x], from[x], from[x], from[x]};
    }
    NoteChange(area);
}

void Texture::Fill(Color color) {
    std::ranges::fill(Owned(), Texel::Of(color));
    NoteChange({0, 0, width_, height_});
}

TexturePtr Texture::Halved() const {
    if (!coverage_.empty()) {
        TexturePtr half = CreateCoverage((width_ + 1) / 2, (height_ + 1) / 2);
        // The bytes are added as int, so four of them fit, and the 2 rounds to the nearest: 0, 0,
        // 0 and 255 give 257 / 4, which is 64.
        Halve(coverage_.data(), width_, height_, half->coverage_.data(),
              [](uint8_t a, uint8_t b, uint8_t c, uint8_t d) { return uint8_t((a + b + c + d + 2) / 4); });
        return half;
    }
    TexturePtr half = Create((width_ + 1) / 2, (height_ + 1) / 2);
    Halve(Resident().data(), width_, height_, half->texels_.data(), [](Texel a, Texel b, Texel c, Texel d) {
        const auto mean = [&](uint8_t Texel::*part) {
            return uint8_t((a.*part + b.*part + c.*part + d.*part + 2) / 4);
        };
        return Texel{mean(&Texel::r), mean(&Texel::g), mean(&Texel::b), mean(&Texel::a)};
    });
    return half;
}

TexturePtr Texture::Scaled(IVec2 size) const {
    if (size.x < 1 || size.y < 1 || size.x > width_ || size.y > height_)
        throw std::invalid_argument(
            fmt::format("a texture of {} x {} cannot be scaled to {} x {}", width_, height_, size.x, size.y));
    const std::vector<Texel>& texels = Resident();
    const Spans across = SpansOf(width_, size.x), down = SpansOf(height_, size.y);
    TexturePtr scaled = Create(size.x, size.y);
    // One row of the result at a time: the source rows under it are first blended here at full
    // width, then each span of columns is summed from this row. Sides that only shrink mean that
    // each span covers at least one texel.
    std::vector<float> row(size_t(width_) * 4);
    Texel* out = scaled->texels_.data();
    for (const Spans::Span& rows : down.spans) {
        std::ranges::fill(row, 0.f);
        for (int i = 0; i < rows.count; ++i) {
            const float weight = down.weights[rows.weightsAt + i];
            // Reads on from `r` through the whole row, which relies on a texel being four bytes in
            // the order r, g, b, a.
            const uint8_t* from = &texels[size_t(rows.first + i) * width_].r;
            for (size_t part = 0; part < row.size(); ++part) row[part] += weight * from[part];
        }
        for (const Spans::Span& columns : across.spans) {
            float sum[4] = {};
            for (int i = 0; i < columns.count; ++i) {
                const float weight = across.weights[columns.weightsAt + i];
                const float* from = &row[size_t(columns.first + i) * 4];
                for (int part = 0; part < 4; ++part) sum[part] += weight * from[part];
            }
            // Rounding in the weights may carry a sum slightly past 255, which must not wrap to 0.
            const auto byte = [](float value) { return uint8_t(std::min(value + 0.5f, 255.f)); };
            *out++ = {byte(sum[0]), byte(sum[1]), byte(sum[2]), byte(sum[3])};
        }
    }
    return scaled;
}

namespace {

// Gives what halving and rounding up `times` times would: 5 halved twice is 3 and then 2, and (5 +
// 3) >> 2 is 2.
int HalvedSide(int side, int times) { return (side + (1 << times) - 1) >> times; }

// An odd level is first scaled by the square root of a half, and then halved as the even one below it.
IVec2 OddBase(IVec2 size) {
    constexpr double kRootOfHalf = 0.70710678118654752;
    // The small amount taken off keeps a rounding error from lifting a whole result by one. A side
    // of 100 gives 71, and a side of 1 stays 1.
    const auto side = [](int length) { return std::max(1, int(std::ceil(length * kRootOfHalf - 1e-6))); };
    return {side(size.x), side(size.y)};
}

/// What a level is halved from.
IVec2 LevelBase(IVec2 size, int level) { return level % 2 ? OddBase(size) : size; }

}  // namespace

IVec2 Texture::LevelSize(int level) const {
    const IVec2 base = LevelBase({width_, height_}, level);
    return {HalvedSide(base.x, level / 2), HalvedSide(base.y, level / 2)};
}

Vec2 Texture::LevelExtent(int level) const {
    // Not rounded: for a side of 100 at level 3 the base is 71 and the extent 35.5, while
    // LevelSize gives 36.
    return Vec2(LevelBase({width_, height_}, level)) / float(1 << level / 2);
}

TexturePtr Texture::AtLevel(int level) const {
    if (level < 1 || level > kLastLevel) throw std::invalid_argument(fmt::format("no level {}", level));
    // The first step already does level 1 or 2, and each further halving goes two levels on: level
    // 3 is scaled and halved once, level 6 halved three times. The sizes must agree with
    // LevelSize.
    TexturePtr copy = level % 2 ? Scaled(OddBase({width_, height_})) : Halved();
    for (int halvings = level % 2 ? level / 2 : level / 2 - 1; halvings > 0; --halvings)
        copy = copy->Halved();
    return copy;
}

// Trims unchanged rows from both ends, so those between two changes are included: changes in rows
// 2 and 5 give y 2 and height 4. With no change the height is 0.
TexelArea Texture::ChangedSince(uint64_t revision) const {
    int first = 0, end = height_;
    while (first < end && rowRevisions_[first] <= revision) ++first;
    while (end > first && rowRevisions_[end - 1] <= revision) --end;
    return {0, first, width_, end - first};
}

void Texture::RequireInside(TexelArea area) const {
    // Comparing with what is left beyond x and y avoids a sum such as x + width, which could
    // overflow.
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.width > width_ - area.x ||
        area.height > height_ - area.y)
        throw std::out_of_range("the area is not inside the texture");
}

void Texture::NoteChange(TexelArea area) {
    // Rows are stamped whole, whatever columns changed, and the revision grows even for an area
    // without rows.
    std::fill_n(rowRevisions_.begin() + area.y, area.height, ++revision_);
    opaque_.reset();
}

}  // namespace pw
