#pragma once

#include <filesystem>

namespace pw {

/// Packs each subfolder of `source` as a bundle, and writes them and their configuration into `output`;
/// see docs/bundles.md. Throws, before it writes anything, for what the game would refuse.
void PackBundles(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace pw
