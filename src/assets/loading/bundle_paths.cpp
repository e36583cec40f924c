/*
 * Builds the folder paths for bundles and brings bundle names into one spelling, so that lookups
 * by name agree. The load settings themselves live in one AbUtility per run, reached through
 * Current.
 */
#include "assets/loading/bundle_paths.h"

#include <fmt/format.h>

#include "core/device/game_utility.h"
#include "core/utility/values/text_helpers.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"

namespace pw {

AbUtility& AbUtility::Current() { return PerRun<AbUtility>(); }

std::string AbUtility::abReadonlyPath() {
    // The base path is joined without a separator, so it must end in one: "root/" and platform "p"
    // give "root/ab/p/".
    return fmt::format("{}ab/{}/", GameUtility::ReadonlyPath(), GameUtility::Platform);
}

std::string AbUtility::AbBuildPath() {
    return fmt::format("{}abbuild/{}/", GameUtility::WritablePath(), GameUtility::Platform);
}

// Turns "Assets\Bundle\Role.ab" into "assets/bundle/role.ab".
std::string AbUtility::NormalizerAbName(std::string_view name) { return LowerCased(NormalizerDir(name)); }

std::string AbUtility::NormalizerDir(std::string_view dir) { return ReplaceAll(std::string(dir), "\\", "/"); }

}  // namespace pw
