#pragma once

#include <array>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/gl/textures/atlas.h"
#include "engine/graphics/gl/textures/texture_store.h"

namespace pw::gl {

/// How the triangles of a pass reach the picture.
struct View {
    Mat4 worldToClip{1};
    Rect pixels;
    bool fog = false;
    std::array<Vec4, 2> fogPlanes{};  // the fog at a point is its product with each
    std::array<Vec3, 3> sky{};        // top, middle, bottom
};

/// Gathers triangles into as few draw calls as their order allows.
class Painter {
public:
    using Vertices = std::span<const DrawList::Vertex>;

    Painter();

    void BeginFrame();
    void SetView(const View& view);

    /// Triangles in the world, seen from their front. Solid ones hide what is behind them.
    void AddMesh(Vertices vertices, const Material& material, bool solid);

    /// The runs of a list from `firstRun` on; `inWorld` lets meshes and fog hide them.
    void AddList(const DrawList& list, size_t firstRun, const Mat4& toWorld, bool inWorld);

    /// Triangles that replace what is there. `texture` may be 0.
    void AddBackdrop(Vertices vertices, GLuint texture);

    /// Lays a projector's material over triangles that were drawn as solid, where the beam meets them.
    void SetBeam(const Mat4& worldToBeam);
    void AddProjection(Vertices vertices, const Material& material);

    /// Replaces those pixels, at once, by the texture seen through the material. Changes the view.
    void Cover(const Rect& pixels, GLuint texture, const Material& material);
    void Cover(const Rect& pixels, const TexturePtr& texture, const Material& material);

    void Flush();

    int DrawCalls() const { return drawCalls_; }

private:
    struct State {
        GLuint texture = 0;
        Shading shading = Shading::Unlit;
        bool fog = false, blend = false, depthTest = false, depthWrite = false, cull = false;
        bool projected = false;
        const Material* effect = nullptr;  // set where it has a shader or is projected

        bool operator==(const State&) const = default;
    };

    void Switch(const State& state);
    void Apply();
    const Program& ProgramFor(Program::Features features);
    void ApplyEffect(const Program& program, const Material& material);
    void AddRun(const DrawList::Run& run, Vertices vertices, const Mat4& toWorld, bool inWorld);
    Atlas::Place PlaceInAtlas(const TexturePtr& texture, Atlas::Levels levels);

    Atlas atlas_;
    TextureStore textures_;
    std::map<Program::Features, Program> programs_;
    std::set<const Shader*> refused_;
    VertexArray layout_;
    Buffer buffer_;
    View view_;
    Mat4 worldToBeam_{1};
    State state_;
    std::vector<DrawList::Vertex> batch_;
    int drawCalls_ = 0;
    double nextSweep_ = 0;
};

}  // namespace pw::gl
