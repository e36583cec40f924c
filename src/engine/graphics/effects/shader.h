#pragma once

#include <string>
#include <string_view>

namespace pw {

/// The GLSL in `shaders/<name>.glsl`, which colours the pixels of a material; see docs/effects.md.
/// It is compiled when something is first drawn with it.
struct Shader {
    std::string name;
    std::string source;

    /// Valid until the run ends. Throws when there is no such file.
    static const Shader& Load(std::string_view name);
};

}  // namespace pw
