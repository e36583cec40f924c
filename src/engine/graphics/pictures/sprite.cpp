/*
 * Finds pictures by path and keeps one shared record for each in a library that belongs to the
 * run. Finding a sprite reads its file but takes only the size from the PNG header; the texels are
 * decoded when GetTexture is first called, or earlier on another thread after Prepare. The texture
 * then gets a source that reads the file again, which is what lets a sweep drop its texels.
 */
#include "engine/graphics/pictures/sprite.h"

#include <fmt/format.h>

#include <future>
#include <map>

#include "engine/base/faults.h"
#include "engine/base/lifetime/idle_sweep.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/scene/components/fields.h"

namespace pw {

struct Sprite::Data {
    std::string name;
    Vec2 size{0};
    SpriteBorder border;
    std::string path;  // of its file
    // Moved out by whichever of Prepare and GetTexture comes first, so the bytes are decoded once
    // and not kept beside the texels.
    std::string file;  // until it is decoded
    std::future<TexturePtr> decoding;
    TexturePtr texture;
    int unusedSweeps = 0;
};

namespace {

constexpr std::string_view kFolder = "art/", kEnding = ".png";

std::string NameOf(std::string_view file) {
    // Undoes the path that Find builds: "art/ui/box.png" has 14 characters, less 4 and 4 leaves
    // the 6 of "ui/box". The file must have both the folder and the ending, or the length would
    // wrap round.
    return std::string(file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size()));
}

/// The size that a PNG file's header gives, in canvas units; zero for anything else.
Vec2 SizeOf(std::string_view png) {
    // A PNG starts with an 8-byte signature, then the length and the type of its first chunk, 4
    // bytes each; width and height follow, highest byte first.
    constexpr size_t kWidthAt = 16, kHeightAt = 20, kBytes = 4;
    if (!png.starts_with("\x89PNG") || png.size() < kHeightAt + kBytes) return Vec2(0);
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        // The cast keeps a byte from 0x80 up from being extended with sign bits: 00 00 01 2C gives
        // 300.
        for (const char byte : png.substr(at, kBytes)) value = value << 8 | uint8_t(byte);
        return value;
    };
    return glm::round(Vec2(number(kWidthAt), number(kHeightAt)) / float(PLANKWAY_ART_ZOOM));
}

/// The sprites of this run, and the borders that the build listed.
class Library {
public:
    Library() {
        for (const std::string& index : Content::List("borders"))
            AddBorders("", Content::Read(index).value_or(""));
    }

    void AddBorders(std::string_view folder, std::string_view list) {
        for (const std::string_view line : Split(list, '\n'))
            Guarded(line, [&] { ReadBorder(folder, line); });
    }

    // The borders stay, so a sprite that is read again gets them too.
    void Forget(std::string_view path) { sprites_.erase(LowerCased(path)); }

    // Pictures are read again from their files, so their texels need not stay while nothing draws them.
    void Sweep(IdleSweep::Pace pace) {
        for (const auto& [name, data] : sprites_)
            if (data->texture) data->texture->ForgetTexelsIfUnread();
        // Its texture alone may be held, by a material.
        IdleSweep::Sweep(
            sprites_,
            [](const std::shared_ptr<Sprite::Data>& data) {
                return IdleSweep::HeldElsewhere(data) || IdleSweep::HeldElsewhere(data->texture);
            },
            pace);
    }

    std::shared_ptr<Sprite::Data> Find(std::string_view path) {
        const std::string key = LowerCased(path);
        if (const auto found = sprites_.find(key); found != sprites_.end()) return found->second;

        const std::string file = Content::Spelling(fmt::format("{}{}{}", kFolder, path, kEnding));
        auto bytes = Content::Read(file);
        // A miss is not remembered, so a file that appears later is found.
        if (!bytes) return nullptr;
        const Vec2 size = SizeOf(*bytes);
        // The border is copied here: a list added later does not reach a record already made.
        const auto data = sprites_[key] = std::make_shared<Sprite::Data>(
            Sprite::Data{NameOf(file), size, borders_[key], file, std::move(*bytes)});
        // The callback holds a plain reference, since a shared pointer would itself count as a
        // holder and keep the record from being swept.
        LoadedObjects::Note(data, {LoadedKind::Sprite, data->name},
                            [&held = *data] { return sizeof held + held.file.size(); });
        return data;
    }

private:
    void ReadBorder(std::string_view folder, std::string_view line) {
        // The last colon parts the path from the sides, so the path may hold colons itself. A line
        // without one is passed over.
        const size_t colon = line.rfind(':');
        if (colon == line.npos) return;
        Vec4 sides;
        ParseField(line.substr(colon + 1), sides);
        // Nothing is put between folder and path: "ui/" and "Box" give the key "ui/box". Lower
        // case matches the keys that Find looks up.
        borders_[LowerCased(folder) + LowerCased(line.substr(0, colon))] = {sides.x, sides.y, sides.z,
                                                                            sides.w};
    }

    std::map<std::string, std::shared_ptr<Sprite::Data>> sprites_;
    std::map<std::string, SpriteBorder> borders_;
};

const Sprite::Data& OrEmpty(const std::shared_ptr<Sprite::Data>& data) {
    static const Sprite::Data kEmpty;
    return data ? *data : kEmpty;
}

}  // namespace

Sprite Sprite::Find(std::string_view path) { return Sprite(PerRun<Library>().Find(path)); }

Sprite Sprite::Load(std::string_view path) {
    const Sprite sprite = Find(path);
    if (!sprite) Faults::Report("asset", fmt::format("no sprite \"{}\"", path));
    return sprite;
}

std::vector<Sprite> Sprite::Sheet(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    const std::string prefix = fmt::format("{}{}", kFolder, folder);
    std::vector<Sprite> sprites;
    // With the prefix "art/ui" of 6 characters, "art/ui/box.png" has its last slash at 6 and is
    // taken, while "art/ui/old/box.png" has it at 10 and is not.
    for (const std::string& file : Content::List(prefix))
        if (file.ends_with(kEnding) && file.rfind('/') == prefix.size())
            sprites.push_back(Load(NameOf(file)));
    return sprites;
}

void Sprite::Unload(std::string_view path) { PerRun<Library>().Forget(path); }

void Sprite::ForgetUnused(IdleSweep::Pace pace) {
    // A sweep does not make the library just to find it empty.
    if (Library* library = PerRunIfMade<Library>()) library->Sweep(pace);
}

void Sprite::AddBorders(std::string_view folder, std::string_view list) {
    PerRun<Library>().AddBorders(folder, list);
}

Sprite Sprite::FromTexture(TexturePtr texture) {
    if (!texture) return {};
    // This record is not in the library and has no file; its texture is set from the start, so
    // GetTexture has nothing to decode.
    return Sprite(
        std::make_shared<Data>(Data{.name = texture->Name(), .size = texture->Size(), .texture = texture}));
}

const std::string& Sprite::Name() const { return OrEmpty(data_).name; }

// Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
std::string_view Sprite::ShortName() const { return std::string_view(Name()).substr(Name().rfind('/') + 1); }

Vec2 Sprite::Size() const { return OrEmpty(data_).size; }

SpriteBorder Sprite::Border() const { return OrEmpty(data_).border; }

const TexturePtr& Sprite::GetTexture() const {
    if (data_ && !data_->texture) {
        data_->texture =
            data_->decoding.valid() ? data_->decoding.get() : Texture::Decode(std::exchange(data_->file, {}));
        if (data_->texture) {
            // The source holds only the path. Holding the record would close a ring, as the record
            // owns the texture and the texture owns its source.
            data_->texture->SetSource(
                [path = data_->path] { return Texture::Decode(Content::Read(path).value_or("")); });
        } else {
            Faults::Report("asset", fmt::format("the sprite \"{}\" cannot be decoded", Name()));
            // A transparent texel stands in, so callers get no null and the fault is reported once
            // for this record.
            data_->texture = Texture::Create(1, 1);
        }
        Texture& texture = *data_->texture;
        texture.SetName(Name());
        texture.SetScalable(true);
        const int64_t bytes = int64_t(sizeof(Texel)) * texture.Width() * texture.Height();
        LoadedObjects::Note(data_->texture, {LoadedKind::Texture, Name()},
                            [&texture, bytes] { return texture.HoldsTexels() ? bytes : int64_t(0); });
    }
    return OrEmpty(data_).texture;
}

void Sprite::Prepare() const {
    if (!data_ || data_->texture || data_->decoding.valid()) return;
    // The task owns the bytes and touches nothing of the record; naming the texture and reporting
    // a fault are left to the thread that calls GetTexture.
    data_->decoding = std::async(std::launch::async,
                                 [file = std::exchange(data_->file, {})] { return Texture::Decode(file); });
}

TexturePtr Texture::Load(std::string_view path) { return Sprite::Load(path).GetTexture(); }

void ParseField(std::string_view text, Sprite& sprite) {
    sprite = Sprite::Find(text);
    // The field is already set to the empty sprite when this throws.
    if (!sprite && !text.empty()) ThrowBadField(text, "a sprite that exists");
}

void ParseField(std::string_view text, TexturePtr& texture) {
    Sprite sprite;
    ParseField(text, sprite);
    texture = sprite.GetTexture();
}

}  // namespace pw
