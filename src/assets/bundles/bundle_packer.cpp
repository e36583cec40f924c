#include "assets/bundles/bundle_packer.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "assets/bundles/asset_bundle.h"
#include "assets/bundles/bundle_config.h"
#include "assets/loading/asset_system.h"
#include "core/files/file_manager.h"
#include "core/utility/files.h"
#include "engine/base/strings.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDependencyFile = "dependencies.txt";

std::string FileNameOf(std::string_view folderName) {
    return fmt::format("{}{}{}", AssetBundle::kRoot, LowerCased(folderName), ABMgr::const_extension);
}

ZipFiles ReadFolder(const fs::path& folder) {
    ZipFiles files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::optional<std::string> bytes = Utility::ReadFile(entry);
        if (!bytes) throw std::runtime_error("cannot read " + entry.path().string());
        files[entry.path().lexically_relative(folder)] = std::move(*bytes);
    }
    return files;
}

/// Describes the folder's bundle in `item`, and gives its archive.
std::string PackFolder(const fs::path& folder, AbResItem& item) {
    item.filename = FileNameOf(folder.filename().string());
    item.fileHashName = LowerCased(CFileManager::GetMd5(item.filename));

    ZipFiles files = ReadFolder(folder);
    if (const auto list = files.extract(kDependencyFile))
        for (const std::string_view name : Words(list.mapped()))
            item.dependencyList.push_back(FileNameOf(name));
    for (const auto& [file, bytes] : files)
        if (const auto name = AssetBundle::AssetNameOf(file)) item.assetNames.push_back(*name);

    const std::string archive = Zip(files);
    if (archive.size() > AssetBundle::kLargestArchive)
        throw std::runtime_error(item.filename + " is too large");
    item.crc = Crc32(archive);
    AssetBundle::Unpack(archive, item.crc);
    return archive;
}

void RequireDependencies(const AbResConfig& config) {
    for (const AbResItem& item : config.abConfItems)
        for (const std::string& name : item.dependencyList)
            if (!config.GetConfigItemByAbName(name))
                throw std::runtime_error(fmt::format("{} needs {}, which is missing", item.filename, name));
}

void Write(const fs::path& file, std::string_view bytes) {
    if (!CFileManager::WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void PackBundles(const fs::path& source, const fs::path& output) {
    AbResConfig config;
    config.lastModify = DateTime::Now().Format();
    config.fileHashName = AbResConfig::kBundleName;

    std::vector<std::string> archives;
    for (const fs::path& folder :
         std::set<fs::path>(fs::directory_iterator(source), fs::directory_iterator()))
        if (fs::is_directory(folder))
            archives.push_back(PackFolder(folder, config.abConfItems.emplace_back()));
    config.Init();
    RequireDependencies(config);

    // The configuration goes last, so that it never names a bundle that is not there.
    fs::create_directories(output);
    for (size_t i = 0; i < archives.size(); ++i)
        Write(output / config.abConfItems[i].fileHashName, archives[i]);
    Write(output / config.fileHashName, config.Pack());
}

}  // namespace pw
