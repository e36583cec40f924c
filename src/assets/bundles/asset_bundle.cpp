/*
 * Turns a zip archive into files of the engine's content and takes them out again. Unpack checks
 * and unzips the bytes, the constructor adds the files under their kind's folder, LoadAsset reads
 * an object from them by asset name, and Unload removes them. A bundle's file name, its content
 * path and its asset name are three different spellings, which the helpers below derive from one
 * another. Objects already read are cached by the engine, so they are forgotten separately.
 */
#include "assets/bundles/asset_bundle.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/files/file_manager.h"
#include "core/utility/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/graphics/pictures/sprite.h"

namespace pw {
namespace {

using CFileManager::EraseExtension;
using enum enResType;

constexpr std::string_view kBorders = "borders/";

/// A folder of content that the engine searches by itself.
struct Folder {
    std::string_view name;
    std::string_view assetEnding;  // empty where its files are no assets
    enResType kind = eInvalid;
    // Drops the object read from a path; null for folders that have no such cache to clear here.
    void (*forget)(std::string_view path) = nullptr;
};

constexpr Folder kFolders[] = {{"templates/", ".prefab", ePrefab, Templates::Unload},
                               {"art/", ".png", eSprite, Sprite::Unload},
                               {"sounds/", ".wav", eAudio, AudioClip::Unload},
                               {"models/"},
                               {"animations/"},
                               {"skeletons/"},
                               {kBorders}};

// Null means that the file lies in none of these folders; such files count as text.
const Folder* FolderOf(std::string_view file) {
    const auto found =
        std::ranges::find_if(kFolders, [&](const Folder& f) { return file.starts_with(f.name); });
    return found == std::end(kFolders) ? nullptr : found;
}

std::string_view FolderName(std::string_view file) { return FolderOf(file) ? FolderOf(file)->name : ""; }

// Puts the root in place of the kind's folder: "art/ui/a.png" gives "assets/bundle/ui/a.png", and
// ContentPath then gives "art/assets/bundle/ui/a.png".
std::string RootedPath(std::string_view file) {
    return fmt::format("{}{}", AssetBundle::kRoot, file.substr(FolderName(file).size()));
}

std::string ContentPath(std::string_view file) { return std::string(FolderName(file)) + RootedPath(file); }

void ForgetObject(std::string_view file) {
    const Folder* folder = FolderOf(file);
    if (folder && folder->forget) folder->forget(EraseExtension(RootedPath(file)));
}

enResType KindOf(std::string_view name) {
    // Folders without a kind have an empty ending, which would match any name, so the test for
    // eInvalid must come first.
    for (const Folder& folder : kFolders)
        if (folder.kind != eInvalid && name.ends_with(folder.assetEnding)) return folder.kind;
    return eText;
}

}  // namespace

ZipFiles AssetBundle::Unpack(std::string_view archive, uint32_t crc) {
    // Checking first keeps damaged bytes away from the unzipping.
    if (Crc32(archive) != crc) throw ZipError("the checksum is wrong");
    return Unzip(archive);
}

ZipFiles AssetBundle::UnpackFile(const std::string& path, uint32_t crc) {
    if (!CFileManager::IsFileExist(path)) throw ZipError("there is no file " + path);
    // The size is tested before the file is read, so that more than 64 MiB is not brought into
    // memory.
    if (CFileManager::GetFileLength(path) > static_cast<int64_t>(kLargestArchive))
        throw ZipError(path + " is too large");
    return Unpack(Utility::ReadFile(path).value_or(""), crc);
}

// The result is lower case: "art/ui/Shop.png" is asked for as "assets/bundle/ui/shop.png".
// LoadAsset compares exactly, so its callers must use that form.
std::optional<std::string> AssetBundle::AssetNameOf(std::string_view file) {
    const Folder* folder = FolderOf(file);
    if (!folder) return LowerCased(RootedPath(file));
    if (folder->assetEnding.empty()) return std::nullopt;
    return LowerCased(EraseExtension(RootedPath(file))) + std::string(folder->assetEnding);
}

AssetBundle::AssetBundle(ZipFiles files) {
    // All files are checked before any is added, so a refusal leaves the content unchanged.
    // Borders are exempt because they are merged into the sprites' data and not stored as files.
    for (const auto& [file, bytes] : files)
        if (!file.starts_with(kBorders) && Content::Exists(ContentPath(file)))
            throw ZipError(file + " is loaded already, from another bundle");

    for (auto& [file, bytes] : files) {
        if (file.starts_with(kBorders)) {
            // Borders do not enter files_, so Unload does not touch them.
            Sprite::AddBorders(kRoot, bytes);
            continue;
        }
        ForgetObject(file);  // of an earlier version
        Content::Add(ContentPath(file), std::move(bytes));
        files_.push_back(file);
    }
}

AssetObject AssetBundle::LoadAsset(enResType kind, std::string_view name) const {
    if (std::ranges::none_of(files_, [&](const std::string& file) { return AssetNameOf(file) == name; })) {
        Faults::Report("asset", fmt::format("{} is not in its bundle", name));
        return {};
    }
    // These kinds do not say how to read the file, so its ending decides: ".png" makes it a
    // sprite, and an unlisted ending makes it text.
    if (kind == eObject || kind == eAtlas || kind == eScene) kind = KindOf(name);
    // Text is found by its full name, the other kinds by their path without the extension.
    return Resources::Load(kind, kind == eText ? std::string(name) : EraseExtension(name));
}

void AssetBundle::Unload(bool unloadAll) {
    // The list is emptied first, so a second call finds nothing to do.
    for (const std::string& file : std::exchange(files_, {})) {
        if (unloadAll) ForgetObject(file);
        Content::Remove(ContentPath(file));
    }
}

}  // namespace pw
