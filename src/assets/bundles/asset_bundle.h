#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/loading/kinds/resources.h"
#include "engine/content/zip.h"

namespace pw {

/// An unpacked bundle, whose files are part of the content until it is unloaded. They all lie under
/// "assets/bundle/" within their kind's folder, so no bundle can replace what the game ships with.
class AssetBundle {
public:
    static constexpr std::string_view kRoot = "assets/bundle/";
    static constexpr size_t kLargestArchive = 64 << 20;

    /// The files of an archive with that checksum. Throws ZipError. Safe on any thread.
    static ZipFiles Unpack(std::string_view archive, uint32_t crc);

    /// The same for the archive in a file.
    static ZipFiles UnpackFile(const std::string& path, uint32_t crc);

    /// The name by which a file of a bundle is asked for; nothing for one that only other files use.
    static std::optional<std::string> AssetNameOf(std::string_view file);

    /// Throws ZipError where a loaded bundle has one of the files.
    explicit AssetBundle(ZipFiles files);
    AssetBundle(const AssetBundle&) = delete;

    /// Nothing, with a fault, where it has no such asset of that kind.
    AssetObject LoadAsset(enResType kind, std::string_view name) const;

    /// Takes its files away; with `unloadAll`, the templates and sprites read from them too.
    void Unload(bool unloadAll);

private:
    std::vector<std::string> files_;
};

}  // namespace pw
