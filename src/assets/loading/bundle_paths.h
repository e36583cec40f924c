#pragma once

#include <string>
#include <string_view>

namespace pw {

/// Where bundles are found in this run, and how they are fetched.
struct AbUtility {
    enum class enLoadType { eFile, eWWW, eWeb };

    static AbUtility& Current();

    /// The folder of the bundles that ship with the game, and the one that bundles are built into.
    static std::string abReadonlyPath();
    static std::string AbBuildPath();

    /// Lower case, with forward slashes.
    static std::string NormalizerAbName(std::string_view name);
    static std::string NormalizerDir(std::string_view dir);

    enLoadType loadType = enLoadType::eWeb;
    std::string abUri;       // what every address on the bundle server starts with
    std::string resVersion;  // goes into the query of each bundle's address
};

}  // namespace pw
