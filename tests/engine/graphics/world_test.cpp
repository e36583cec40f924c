/*
 * Builds models from short pieces of markup and checks their geometry, parameters and faults, then
 * runs a particle emitter through its whole life. The fixture's Model wraps the shapes in a file
 * of their own and loads it, giving null when the markup is refused. Shapes are judged mainly by
 * their enclosed volume, which goes wrong if a triangle is missing or turned.
 */
#include <set>

#include "engine/content/content.h"
#include "engine/world/model/model.h"
#include "engine/world/particle_emitter.h"
#include "support/engine_test.h"

namespace pw {
namespace {

class World : public EngineTest {
protected:
    MeshPtr Model(const std::string& shapes) {
        const std::string name = "Model" + std::to_string(++models_);
        Content::Add("models/" + name + ".xml", "<Model>\n" + shapes + "</Model>");
        return Models::Load(name);
    }

private:
    int models_ = 0;
};

/// Right only when the mesh is closed and every triangle faces outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    const auto at = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    // Adds the signed volume of the tetrahedron between the origin and each triangle. Triangles
    // facing the origin count as negative, so what lies outside the mesh cancels, wherever the
    // mesh stands.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

TEST_F(World, ShapesAreClosedAndFaceOutwards) {
    // Few sides keep the volumes exact. Four sides of radius 1 make a square of area 2, so a cone
    // of height 3 holds 2 * 3 / 3 = 2. The bevelled box is a middle slab of 4 and two cut pyramids
    // of 7 / 6. The mirrored box makes four copies, whose triangles must be turned back after each
    // reflection.
    const struct {
        const char* shapes;
        float volume;
    } cases[] = {{"<Box size='1 2 3' at='4 5 6'/>", 6},
                 {"<Box taper='0 1'/>", 0.5f},
                 {"<Box size='2' bevel='0.5'/>", 4 + 7 / 3.f},
                 {"<Box at='2 0 2' mirror='x z' scale='-1 1 1'/>", 4},
                 {"<Box count='3' step='2 0 0'/>", 3},
                 {"<Cylinder radius='1' sides='4' axis='x'/>", 2},
                 {"<Cone radius='1' sides='4' height='3' axis='z'/>", 2},
                 {"<Sphere radius='1' sides='4' rings='2'/>", 4 / 3.f},
                 {"<Torus radius='2' thickness='1' sides='4' rings='4'/>",
                  0.5f * 8 * std::sqrt(2.f) * std::sqrt(0.5f)},
                 {"<Extrude points='0 0, 0 2, 1 2, 1 1, 2 1, 2 0' height='2' at='1 1 1'/>", 6}};
    for (const auto& [shapes, volume] : cases) EXPECT_NEAR(Volume(*Model(shapes)), volume, 1e-3f) << shapes;
}

// A model is kept while anything shows it, so corners that are alike in every respect are kept once.
TEST_F(World, AModelKeepsEachCornerOnce) {
    const MeshPtr box = Model("<Box/>");
    // Lists every value of a corner, so two corners count as alike only when all twelve numbers
    // agree.
    const auto fields = [](const MeshVertex& v) {
        return std::array{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z,
                          v.uv.x,       v.uv.y,       v.color.r,    v.color.g,  v.color.b,  v.color.a};
    };
    std::set<std::array<float, 12>> distinct;
    for (const MeshVertex& vertex : box->vertices) distinct.insert(fields(vertex));
    EXPECT_EQ(distinct.size(), box->vertices.size());
    // Six faces of four corners; faces cannot share them because their normals differ.
    EXPECT_EQ(box->vertices.size(), 24u) << "the two triangles of a face share corners";
    EXPECT_EQ(box->indices.size(), 36u);
    // No spare room is kept from building the list.
    EXPECT_EQ(box->vertices.capacity(), box->vertices.size());
}

TEST_F(World, AnOutlineIsASideViewAlongXAndAFrontViewAlongZ) {
    // The outline's first coordinate runs along Z here and along X below; the depth of 1 is
    // centred, hence 0.5.
    EXPECT_EQ(Model("<Extrude axis='x' points='0 0, 3 0, 0 2'/>")->GetBounds().max, Vec3(0.5f, 2, 3));
    EXPECT_EQ(Model("<Extrude axis='z' points='0 0, 3 0, 0 2'/>")->GetBounds().max, Vec3(3, 2, 0.5f));
}

TEST_F(World, ParametersHaveDefaultsAndCanBeGiven) {
    Content::Add("models/Painted.xml", "<Model paint='#FF0000'><Box color='$paint'/></Model>");
    EXPECT_EQ(Models::Load("Painted")->vertices[0].color, (Color{1, 0, 0}));
    EXPECT_EQ(Models::Load("Painted paint=#00FF00")->vertices[0].color, (Color{0, 1, 0}));
    EXPECT_EQ(Model("<Use model='Painted' paint='#0000FF' at='1'/>")->vertices[0].color, (Color{0, 0, 1}));
}

TEST_F(World, ABadModelFailsWithItsLine) {
    // The first case is itself loaded as Model1, so it is a model that uses itself.
    for (const char* shapes :
         {"<Use model='Model1'/>", "<Blob/>", "<Box radius='1'/>", "<Box color='$paint'/>",
          "<Sphere sides='2'/>", "<Extrude points='0 0, 1 1'/>", "<Use model='Nothing'/>",
          "<Box mirror='w'/>", "<Use model='Test/Car' wings='2'/>"}) {
        EXPECT_EQ(Model(shapes), nullptr) << shapes;
        ExpectFault(".xml:2");
    }
}

TEST_F(World, AnEmitterMakesItsBurstAndRateThenEnds) {
    const auto emitter =
        Build(
            "<Node><ParticleEmitter burst='5' rate='10' duration='1.05' delay='0.5' lifetime='2' variety='0' "
            "spread='0' speed='3' gravity='2'/></Node>")
            ->Get<ParticleEmitter>();
    RunSeconds(0.4);
    EXPECT_TRUE(emitter->particles.empty());
    RunSeconds(1.6);
    // At 2 seconds the burst of 5 is 1.5 seconds old, and 1.05 seconds at 10 a second have added
    // 10 more; none has reached its lifetime of 2.
    ASSERT_EQ(emitter->particles.size(), 15u);
    // Height is speed * t - gravity * t * t / 2, with a gravity of 2.
    EXPECT_NEAR(emitter->particles[0].position.y, 3 * 1.5 - 1.5 * 1.5, 0.05);
    RunSeconds(1.6);
    // The last particle is made by 0.5 + 1.05 = 1.55 seconds and gone by 3.55; the clock is at
    // 3.6.
    EXPECT_FALSE(emitter->IsPlaying());

    emitter->maxParticles = 2;
    emitter->Play();
    RunSeconds(1);
    EXPECT_EQ(emitter->particles.size(), 2u);
}

}  // namespace
}  // namespace pw
