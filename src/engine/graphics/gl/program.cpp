/*
 * Builds one variant of the renderer's shader from a set of features. The features become
 * `#define` lines in front of two fixed sources, and a material's own source, if there is one, is
 * appended to the fragment stage, where it supplies `Shade`. The constructor compiles, links and
 * reports the outcome to `LoadedObjects` before it either returns or throws, so a refused program
 * leaves a record but no object.
 */
#include "engine/graphics/gl/program.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/effects/shader.h"

#include "engine/base/lifetime/loaded_objects.h"

namespace pw::gl {
namespace {

// Fog has the sky's colour at that height of the picture, so what it swallows leaves no outline.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
invariant gl_Position;
out vec4 tint;
#if TEXTURED || SHADER
out vec2 at;
#endif
#if PROJECTED || SHADER
out vec3 world;
#endif
#if FOG
uniform vec4 fogPlanes[2];
uniform vec3 sky[3];
out vec3 fogColor;
out vec2 fog;
#endif

void main() {
    vec4 point = vec4(position, 1.0);
    gl_Position = worldToClip * point;
    tint = color;
#if TEXTURED || SHADER
    at = uv;
#endif
#if PROJECTED || SHADER
    world = position;
#endif
#if FOG
    float height = clamp(gl_Position.y / max(gl_Position.w, 0.001), -1.0, 1.0);
    fogColor = mix(sky[1], height > 0.0 ? sky[0] : sky[2], abs(height));
    fog = vec2(dot(fogPlanes[0], point), dot(fogPlanes[1], point));
#endif
})";

// In a projected pass the local `at` hides the varying of that name: the place in the picture
// comes from the beam with y turned over, so beam.xy / beam.w = (-1, 1) becomes (0, 0) before
// `beamLayout` scales and shifts it. The discard drops what lies outside the beam's clip volume,
// also points with a negative w. Fog is multiplied by alpha because colours are premultiplied; fog
// values of 0.5 and 0.5 leave a quarter of the colour.
constexpr const char* kFragmentSource = R"(
precision highp float;
in vec4 tint;
out vec4 result;
#if TEXTURED || SHADER
uniform highp sampler2D picture;
in vec2 at;
#endif
#if PROJECTED || SHADER
in vec3 world;
#endif
#if PROJECTED
uniform mat4 worldToBeam;
uniform vec4 beamLayout;
#endif
#if SHADER
uniform float time;
vec4 Shade(vec2 uv, vec4 color);
vec4 MainTexture(vec2 uv) { return TEXTURED == 1 ? texture(picture, uv) : vec4(1.0); }
#endif
#if FOG
in vec3 fogColor;
in vec2 fog;
#endif

void main() {
    vec4 color = tint;
#if PROJECTED
    vec4 beam = worldToBeam * vec4(world, 1.0);
    vec2 at = (0.5 + vec2(0.5, -0.5) * beam.xy / beam.w) * beamLayout.xy + beamLayout.zw;
#endif
#if SHADER
    color = Shade(at, color);
#elif TEXTURED && BLUR
    vec2 gap = 2.5 / vec2(textureSize(picture, 0));
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) sum += texture(picture, at + gap * vec2(x, y));
    color *= sum / 9.0;
#elif TEXTURED
    color *= texture(picture, at);
#endif
#if PROJECTED
    if (any(greaterThan(abs(beam.xyz), beam.www))) discard;
#endif
#if GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if FOG
    vec2 clear = 1.0 - clamp(fog, 0.0, 1.0);
    color.rgb = mix(fogColor * color.a, color.rgb, clear.x * clear.y);
#endif
    result = color;
})";

/// A refused program is listed too, so that the developer tools can tell what the renderer would not take.
void NoteLoaded(GLuint program, Program::Features features, bool linked) {
    constexpr int kWorldQueue = 2000, kFlatQueue = 3000;
    GLint bytes = 0;
    if (linked) glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &bytes);
    // A shader "Glow" with texture and fog gives "Glow/Textured/Fog". Projection is not part of
    // the name, so two variants can be listed alike.
    const std::string name = (features.shader ? features.shader->name : EnumName(features.shading)) +
                             (features.textured ? "/Textured" : "/Plain") + (features.fog ? "/Fog" : "");
    LoadedObjects::Note({LoadedKind::Shader, name, bytes, HideFlags::Internal,
                         features.fog ? kWorldQueue : kFlatQueue, linked});
}

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& preamble, const char* source,
                   const Shader* extra = nullptr) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {preamble.c_str(), source, "\n#line 1\n", extra ? extra->source.c_str() : ""};
    glShaderSource(shader, GLsizei(std::size(pieces)), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A failed compile is not acted on here: it makes the link fail, and the constructor then
    // throws with this text, cut to 255 characters.
    char complaints[256] = "";
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    // An attached shader is merely marked for deletion and goes with the program.
    glDeleteShader(shader);
    return complaints;
}

}  // namespace

Program::Program(Features features) : id_(glCreateProgram()) {
    // `{:d}` prints a bool as 0 or 1. Each macro has to be defined even when off, since GLSL ES
    // does not take an unknown name in `#if` as 0.
    const std::string preamble = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define FOG {:d}\n#define GREY {:d}\n#define BLUR {:d}\n"
        "#define PROJECTED {:d}\n#define SHADER {:d}\n",
        features.textured, features.fog, features.shading == Shading::Grey, features.shading == Shading::Blur,
        features.projected, features.shader != nullptr);
    Attach(id_, GL_VERTEX_SHADER, preamble, kVertexSource);
    const std::string complaints =
        Attach(id_, GL_FRAGMENT_SHADER, preamble, kFragmentSource, features.shader);
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    NoteLoaded(id_, features, linked);
    if (linked) {
        if (features.shader) ListProperties();
        return;
    }
    char reason[256] = "";
    glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
    // The destructor does not run when a constructor throws, so the program is deleted by hand,
    // after its log was read.
    glDeleteProgram(id_);
    throw std::runtime_error(fmt::format("cannot draw: the driver refuses {}: {}{}",
                                         features.shader ? features.shader->name : "a shader", complaints,
                                         reason));
}

void Program::ListProperties() {
    // GL reports an array under the name of its first element, hence the `[0]`.
    constexpr std::string_view kOwn[] = {"picture", "time", "beamLayout", "fogPlanes[0]"};
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    // Uniforms that the linker dropped as unused are not active, so they never become properties.
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, i, sizeof name, nullptr, &length, &type, name);
        if (std::ranges::count(kOwn, name) == 0) properties_.push_back({name, type, Uniform(name)});
    }
}

}  // namespace pw::gl
