/*
 * Reads shader sources once a run, under a key that ignores case; the map never moves its
 * elements, so references handed out stay valid as others load.
 */
#include "engine/graphics/effects/shader.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/content.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {
struct LoadedShaders : std::map<std::string, Shader> {};
}  // namespace

const Shader& Shader::Load(std::string_view name) {
    auto& loaded = PerRun<LoadedShaders>();
    const std::string key = LowerCased(name);
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    auto source = Content::Read(fmt::format("shaders/{}.glsl", name));
    // Thrown before anything is stored, so a later request looks for the file again.
    if (!source) ThrowBadField(name, "a shader that exists");
    return loaded[key] = {std::string(name), std::move(*source)};
}

}  // namespace pw
