#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime/idle_sweep.h"
#include "engine/base/maths/math.h"
#include "engine/graphics/pictures/texture.h"

namespace pw {

/// The margins of a nine-slice picture that are not stretched, in canvas units.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture with a size in canvas units: a cheap handle, false when empty. Its file is decoded when
/// its texture is first asked for.
class Sprite {
public:
    Sprite() = default;

    /// The drawing `art/<path>`, whatever the letter case; empty, with a fault, where there is none.
    static Sprite Load(std::string_view path);

    /// As Load, without the fault.
    static Sprite Find(std::string_view path);

    /// The sprites directly in a folder of art, ordered by name.
    static std::vector<Sprite> Sheet(std::string_view folder);

    /// The next load reads the file again. Handles to the sprite keep the old picture.
    static void Unload(std::string_view path);

    /// One idle sweep: gives back the texels that nothing has read since the last, and forgets the sprites
    /// that nothing has held for a while. A sprite asked for again is read again.
    static void ForgetUnused(IdleSweep::Pace pace = IdleSweep::Pace::Idle);

    /// Takes in a list of borders as the build writes them, whose paths lie under `folder`.
    static void AddBorders(std::string_view folder, std::string_view list);

    /// The whole texture, one texel to a unit.
    static Sprite FromTexture(TexturePtr texture);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Its path under `art/` without the extension.
    const std::string& Name() const;

    /// The last step of its path.
    std::string_view ShortName() const;

    Vec2 Size() const;
    SpriteBorder Border() const;

    /// The sprite covers the whole of it. Null for an empty sprite.
    const TexturePtr& GetTexture() const;

    /// Starts decoding the file on another thread, for a picture that will soon be drawn. GetTexture then
    /// waits for it, so the picture is the same either way.
    void Prepare() const;

    struct Data;

private:
    explicit Sprite(std::shared_ptr<Data> data) : data_(std::move(data)) {}

    std::shared_ptr<Data> data_;
};

/// Reads a sprite's path from a template. An empty text means none.
void ParseField(std::string_view text, Sprite& sprite);

}  // namespace pw
