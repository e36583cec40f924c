#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/loading/kinds/resources.h"
#include "engine/data/record.h"

namespace pw {

class AbResConfig;
class AbWork;

/// What a configuration says about one bundle.
class AbResItem {
public:
    /// Where it is fetched from, by the server's address as it was when first asked for.
    const std::string& abFilePath() const;
    const std::string& ToString() const { return filename; }

    std::string filename;      // such as "assets/bundle/resident.ab"
    std::string fileHashName;  // its name on the server and in the caches
    enResType abType = enResType::eObject;
    int64_t crc = 0;  // the CRC-32 of its archive
    std::vector<std::string> assetNames;
    std::vector<std::string> dependencyList;  // file names
    PW_JSON(filename, fileHashName, abType, crc, assetNames, dependencyList);

    const AbResConfig* config = nullptr;

private:
    mutable std::string _abFilePath;
};

/// The list of a server's bundles, which itself comes as a bundle with one JSON file.
class AbResConfig : public std::enable_shared_from_this<AbResConfig> {
public:
    static constexpr std::string_view kBundleName = "b6097241";
    static constexpr size_t kLargestArchive = 4 << 20;

    AbResConfig() = default;
    AbResConfig(const AbResConfig&) = delete;

    /// Throws where the archive holds no configuration, or one that `Init` refuses.
    static std::shared_ptr<AbResConfig> Unpack(std::string_view archive);
    std::string Pack() const;

    /// Builds the maps. Throws `std::invalid_argument` for a name that would leave its root, two bundles
    /// of one name, or dependencies that run in a circle.
    void Init();

    // Null, with a line in the error log, where there is none.
    const AbResItem* GetConfigItemByAssetName(std::string_view name) const;
    const AbResItem* GetConfigItemByAbName(std::string_view file) const;

    std::string lastModify;
    std::string fileHashName;
    std::vector<AbResItem> abConfItems;
    PW_JSON(lastModify, fileHashName, abConfItems);

    AbWork* bundleContext = nullptr;  // the one that installed it

private:
    using ItemMap = std::map<std::string, const AbResItem*, std::less<>>;

    void RefuseCycles() const;

    ItemMap AbConfigItemMap, AbFileMap;  // by asset name, and by file name
};

}  // namespace pw
