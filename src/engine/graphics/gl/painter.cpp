/*
 * Gathers triangles in batch_ and draws them with as few GL calls as it can. Each Add method works
 * out the State it needs, calls Switch, which flushes the batch if that differs from the current
 * one, and then appends its vertices. Flush has Apply put state_, view_ and the beam into GL
 * before it draws, so these may change only once the batch is empty. What is gathered last stays
 * undrawn until something flushes it.
 */
#include "engine/graphics/gl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/faults.h"
#include "engine/base/time.h"

namespace pw::gl {
namespace {

using Vertex = DrawList::Vertex;

// GL copies of pictures that have not been drawn for this long are given back; they are made again,
// from pixels decoded again where need be, when next drawn.
constexpr double kSweepSeconds = 1, kIdleSeconds = 10;

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Everything but floats is normalised, so a colour byte of 255 reaches the shader as 1.
void DeclareAttribute(GLuint index, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

// Lit and unlit surfaces get the same state this way, and so can share a batch.
Shading WithoutLight(Shading shading) { return shading == Shading::Lit ? Shading::Unlit : shading; }

// The state holds the material by address, and two materials with shaders never share a batch. One
// without a shader gives null, so that it does not split batches. The material must live,
// unchanged, until the batch is drawn, for its values are read only then.
const Material* EffectOf(const Material* material) {
    return material && material->shader ? material : nullptr;
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& values, const std::string& name,
                                  typename Map::mapped_type otherwise) {
    const auto found = values.find(name);
    return found == values.end() ? otherwise : found->second;
}

// Coordinates beyond the picture would show its neighbours in the atlas. The small slack forgives
// rounding.
bool StaysInsideTexture(Painter::Vertices vertices) {
    constexpr float kLeast = -0.001f, kMost = 1.001f;
    return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& vertex) {
        return vertex.uv.x >= kLeast && vertex.uv.x <= kMost && vertex.uv.y >= kLeast && vertex.uv.y <= kMost;
    });
}

/// The level at which to keep a picture for a triangle. One that is drawn smaller is halved so that it
/// does not sparkle; one that may be scaled freely is kept about as large as it is drawn, and kept at a
/// level already placed while that shows it as well, so that a picture that grows or shrinks as it moves
/// does not make every level on its way.
Atlas::Levels LevelsFor(Painter::Vertices triangle, const Texture& texture, const Mat4& toClip,
                        Vec2 viewSize) {
    constexpr float kMostTexelsPerPixel = 2.2f;
    constexpr float kFewestTexelsPerPixel = 0.9f;  // of a level already placed; a new one has at least 1
    // Counted from the middle of the view, which does no harm, as only distances between points
    // are used.
    const auto pixel = [&](const Vertex& vertex) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        return Vec2(clip) / clip.w * viewSize / 2.f;
    };
    const auto texelsPerPixel = [&](const Vertex& from, const Vertex& to) {
        return glm::length((to.uv - from.uv) * texture.Size()) / glm::distance(pixel(from), pixel(to));
    };
    // Only the first triangle is measured, by two of its edges. The smaller ratio wins, so a
    // picture squeezed in one direction keeps its detail in the other.
    const float ratio =
        std::min(texelsPerPixel(triangle[0], triangle[1]), texelsPerPixel(triangle[1], triangle[2]));
    if (!texture.Scalable()) {
        int level = 0;
        // Two levels make one halving: a ratio of 6 goes to 3 at level 2 and to 1.5 at level 4,
        // where it stops.
        for (float left = ratio; level < Texture::kLastLevel && left > kMostTexelsPerPixel; left /= 2)
            level += 2;
        return {level, level, level};
    }
    // Written as a negation so that a ratio that is not a number also gets the full size.
    if (!(ratio > 1)) return {0, 0, 0};
    // Infinite when both edges have no length on the screen.
    if (!std::isfinite(ratio)) return {Texture::kLastLevel, Texture::kLastLevel, Texture::kLastLevel};
    // Each level is the square root of two smaller than the one before.
    const auto level = [&](float texelsPerPixel, float (*round)(float)) {
        const float steps = round(2 * std::log2(ratio / texelsPerPixel));
        return int(std::clamp(steps, 0.f, float(Texture::kLastLevel)));
    };
    // For a ratio of 4, level 4 is wanted, as 2 * log2(4) = 4. The limits give 1.7, rounded up to
    // 2, and 4.3, rounded down to 4, so levels 2 to 4 will do, as far as kLastLevel allows.
    const int wanted = level(1, std::floor);
    return {wanted, std::min(wanted, level(kMostTexelsPerPixel, std::ceil)),
            std::max(wanted, level(kFewestTexelsPerPixel, std::floor))};
}

// With colours multiplied by alpha, adding light is covering nothing.
void MakeAdditive(std::span<Vertex> vertices) {
    for (Vertex& vertex : vertices) vertex.color.a = 0;
}

}  // namespace

// Sets what stays the same for every batch. The vertex array and the buffer are left bound, and
// Flush relies on that.
Painter::Painter() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Colours are already multiplied by alpha: white at half cover is 0.5 with alpha 0.5, and over
    // 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so that a projection can be drawn over the very mesh it falls on.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void Painter::BeginFrame() {
    // Emptied before the sweep, since gathered triangles may need copies that a sweep gives back.
    batch_.clear();
    drawCalls_ = 0;
    const double now = Time::RealNow();
    if (now < nextSweep_) return;
    nextSweep_ = now + kSweepSeconds;
    textures_.Sweep(kIdleSeconds);
    atlas_.Sweep(kIdleSeconds);
}

void Painter::SetView(const View& view) {
    // The gathered triangles belong to the old view, which Apply reads only when they are drawn.
    Flush();
    view_ = view;
}

void Painter::AddMesh(Vertices vertices, const Material& material, bool solid) {
    if (vertices.empty()) return;
    // Switch comes before the insertion, or the new vertices would be drawn with the old state.
    // Solid meshes write depth and do not blend; the others blend and are only tested against it.
    Switch({.texture = material.texture ? textures_.Get(material.texture, true) : 0,
            .shading = WithoutLight(material.shading),
            .fog = view_.fog && material.fog,
            .blend = !solid,
            .depthTest = true,
            .depthWrite = solid,
            .cull = true,
            .effect = EffectOf(&material)});
    batch_.insert(batch_.end(), vertices.begin(), vertices.end());
    // Touches just the vertices added here. Additive blending lives in the vertices and not in the
    // state, so it can share a batch with ordinary blending.
    if (material.blending == Blending::Additive) MakeAdditive(std::span(batch_).last(vertices.size()));
}

void Painter::AddList(const DrawList& list, size_t firstRun, const Mat4& toWorld, bool inWorld) {
    for (const DrawList::Run& run : std::span(list.Runs()).subspan(firstRun))
        AddRun(run, Vertices(list.Vertices()).subspan(run.first, run.count), toWorld, inWorld);
}

void Painter::AddBackdrop(Vertices vertices, GLuint texture) {
    Switch({.texture = texture});
    batch_.insert(batch_.end(), vertices.begin(), vertices.end());
}

void Painter::SetBeam(const Mat4& worldToBeam) {
    Flush();
    worldToBeam_ = worldToBeam;
}

void Painter::AddProjection(Vertices vertices, const Material& material) {
    // The effect is set even without a shader, because ApplyEffect also passes on the beam's
    // matrix, tiling and offset. The mesh's own uv and colours are dropped.
    Switch({.texture = textures_.Get(material.texture ? material.texture : Texture::White(), true),
            .fog = view_.fog && material.fog,
            .blend = true,
            .depthTest = true,
            .cull = true,
            .projected = true,
            .effect = &material});
    const Texel color = Texel::Of(material.color);
    for (const Vertex& vertex : vertices) batch_.push_back({vertex.position, {}, color});
    if (material.blending == Blending::Additive) MakeAdditive(std::span(batch_).last(vertices.size()));
}

// Draws at once and leaves its own view in force, so SetView must be called before anything else
// is added.
void Painter::Cover(const Rect& pixels, GLuint texture, const Material& material) {
    SetView({.pixels = pixels});
    Switch({.texture = texture, .shading = WithoutLight(material.shading), .effect = EffectOf(&material)});
    const Texel color = Texel::Of(material.color);
    // One triangle that reaches past the square from -1 to 1 and so covers it all. Its uv runs to
    // 2 at x = 3, which makes it 1 at the right edge; at the top edge v is 0.
    batch_.insert(batch_.end(),
                  {{{-1, -1, 0}, {0, 1}, color}, {{-1, 3, 0}, {0, -1}, color}, {{3, -1, 0}, {2, 1}, color}});
    Flush();
}

void Painter::Cover(const Rect& pixels, const TexturePtr& texture, const Material& material) {
    Cover(pixels, textures_.Get(texture ? texture : Texture::White(), false), material);
}

void Painter::AddRun(const DrawList::Run& run, Vertices vertices, const Mat4& toWorld, bool inWorld) {
    State state{.shading = run.material ? WithoutLight(run.material->shading) : Shading::Unlit,
                .fog = inWorld && view_.fog && run.material && run.material->fog,
                .blend = true,
                .depthTest = inWorld,
                .effect = EffectOf(run.material.get())};
    Rect place = DrawList::kWholeTexture;
    // In the atlas the uv is rewritten to a part of the page, which a material's shader would get
    // in place of the picture's own. Such runs, blurs and repeating pictures use a texture of
    // their own.
    if (state.shading != Shading::Blur && !state.effect && StaysInsideTexture(vertices)) {
        Atlas::Levels levels =
            LevelsFor(vertices, *run.texture, view_.worldToClip * toWorld, view_.pixels.Size());
        // What is written to as it is drawn is not made smaller outside the atlas, where it would be again
        // and again. A large picture rather lies in the atlas at a level that shows it well enough.
        int kept = 0;
        if (run.texture->Scalable()) {
            while (levels.wanted < levels.last && !atlas_.Takes(run.texture->LevelSize(levels.wanted)))
                ++levels.wanted;
            kept = levels.wanted;
        }
        if (atlas_.Takes(run.texture->LevelSize(kept))) {
            const Atlas::Place placed = PlaceInAtlas(run.texture, levels);
            place = placed.rect;
            state.texture = placed.page;
        } else {
            state.texture = textures_.GetAtLevel(run.texture, kept);
            // The picture may end within its last texel: if it covers 2.5 of 3, a uv of 1 has to
            // become 0.833.
            const Vec2 covered = run.texture->LevelExtent(kept) / Vec2(run.texture->LevelSize(kept));
            place = {0, 0, covered.x, covered.y};
        }
    } else {
        state.texture = textures_.Get(run.texture, false);
    }

    // Not before the texture is placed: PlaceInAtlas may flush, and that batch still needs the old
    // state.
    Switch(state);
    // Positions are transformed here and not in the shader, so lists with different matrices can
    // share a batch.
    for (const Vertex& vertex : vertices)
        batch_.push_back({TransformPoint(toWorld, vertex.position),
                          {place.x + vertex.uv.x * place.width, place.y + vertex.uv.y * place.height},
                          vertex.color});
    if (run.material && run.material->blending == Blending::Additive)
        MakeAdditive(std::span(batch_).last(vertices.size()));
}

// What has been gathered may lie on the page that makes room.
Atlas::Place Painter::PlaceInAtlas(const TexturePtr& texture, Atlas::Levels levels) {
    if (const auto place = atlas_.Locate(texture, levels)) return *place;
    // The old batch is drawn before its page can be reused. Should the second try find no room
    // either, value() throws.
    Flush();
    atlas_.Recycle();
    return atlas_.Locate(texture, levels).value();
}

void Painter::Switch(const State& state) {
    // Flush draws with state_, so it has to run before the new state is stored.
    if (state != state_) Flush();
    state_ = state;
}

void Painter::Flush() {
    // A change of state with nothing gathered costs no draw call.
    if (batch_.empty()) return;
    Apply();
    // A new store for each batch spares the driver from waiting for draws that still read the last
    // one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    batch_.clear();
    ++drawCalls_;
}

// Sets every switch that a state holds, each time, so no batch depends on what the one before it
// left.
void Painter::Apply() {
    const Program& program = ProgramFor({state_.texture != 0, state_.fog, state_.shading, state_.projected,
                                         state_.effect ? state_.effect->shader : nullptr});
    program.Use();
    if (state_.effect) ApplyEffect(program, *state_.effect);
    glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &view_.worldToClip[0].x);
    if (state_.fog) {
        glUniform4fv(program.Uniform("fogPlanes"), GLsizei(view_.fogPlanes.size()), &view_.fogPlanes[0].x);
        glUniform3fv(program.Uniform("sky"), GLsizei(view_.sky.size()), &view_.sky[0].x);
    }
    glViewport(int(view_.pixels.x), int(view_.pixels.y), int(view_.pixels.width), int(view_.pixels.height));
    // Bound after ApplyEffect, which binds textures too and ends on unit 0, where the main one
    // belongs.
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    Enable(GL_BLEND, state_.blend);
    Enable(GL_DEPTH_TEST, state_.depthTest);
    Enable(GL_CULL_FACE, state_.cull);
    // The mask outlasts the batch and also governs glClear: while it is off, clearing the depth
    // does nothing.
    glDepthMask(state_.depthWrite);
}

// What has a shader that the driver refuses is drawn without it.
const Program& Painter::ProgramFor(Program::Features features) {
    const auto compile = [&]() -> const Program& {
        return programs_.try_emplace(features, features).first->second;
    };
    // A refused shader is remembered, so it is not compiled again for every batch. The exchange
    // also takes it out of the features, and the last call then finds or makes the plain program.
    if (features.shader && (refused_.contains(features.shader) || !Guarded("a shader", compile)))
        refused_.insert(std::exchange(features.shader, nullptr));
    return compile();
}

void Painter::ApplyEffect(const Program& program, const Material& material) {
    glUniform1f(program.Uniform("time"), float(Time::Now()));
    glUniformMatrix4fv(program.Uniform("worldToBeam"), 1, GL_FALSE, &worldToBeam_[0].x);
    glUniform4f(program.Uniform("beamLayout"), material.tiling.x, material.tiling.y, material.offset.x,
                material.offset.y);
    // Unit 0 is the main texture's, so the first of the material's own gets unit 1.
    int unit = 0;
    for (const auto& [name, type, location] : program.Properties()) {
        if (type == GL_FLOAT) glUniform1f(location, material.Number(name));
        if (type == GL_FLOAT_VEC4) {
            // A vector the material does not name is zero, and a missing texture is white.
            const Vec4 vector = ValueOr(material.vectors, name, Vec4(0));
            glUniform4fv(location, 1, &vector.x);
        }
        if (type == GL_SAMPLER_2D) {
            const TexturePtr texture = ValueOr(material.textures, name, nullptr);
            // The unit is chosen before Get, so that whatever Get may bind lands on this unit and
            // not on another.
            glActiveTexture(GL_TEXTURE0 + ++unit);
            glBindTexture(GL_TEXTURE_2D, textures_.Get(texture ? texture : Texture::White(), true));
            glUniform1i(location, unit);
        }
    }
    // Later binds and uploads act on the active unit and expect it to be 0.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace pw::gl
