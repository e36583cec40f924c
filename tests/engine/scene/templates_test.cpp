/*
 * Builds node trees from XML placed in the content store and checks how templates are reused,
 * overridden, cloned, forgotten and refused. Dial supplies a number, a colour and a node
 * reference, three kinds of field that an attribute can set. The fixture registers a Clock
 * template before each test, and the tests either wrap it in inline XML through Build or go to
 * Templates directly.
 */
#include "engine/content/templates.h"

#include "engine/base/lifetime/idle_sweep.h"
#include "engine/content/content.h"
#include "engine/scene/components/fields.h"
#include "engine/world/model/model.h"
#include "engine/world/renderers/mesh_renderer.h"
#include "support/engine_test.h"

namespace pw {
namespace {

struct Dial final : Component {
    // The names given here are the attributes that XML may set on a Dial. One that is not listed,
    // such as sped, fails the load.
    void Describe(Fields& fields) override {
        fields("speed", speed);
        fields("tint", tint);
        fields("hand", hand);
    }

    float speed = 0;
    Color tint;
    Ref<Node> hand;
};
PW_COMPONENT(Dial);

class Template : public EngineTest {
protected:
    Template() {
        // The hand attribute names a node that appears only further down, so the reference can be
        // settled only once the children exist.
        Content::Add("templates/Kit/Clock.xml", R"(<Node>
            <Dial speed="1" tint="#FF000080" hand="Hand"/>
            <Node name="Hand"/><Node name="Bell"/>
        </Node>)");
    }
};

TEST_F(Template, UsesAnotherAndOverridesIt) {
    // The path is found whatever its case. The Dial inside changes the one that the template
    // brings and does not add a second, so only speed differs and the tint stays.
    const auto root = Build(R"(<Node><Node use="kit/CLOCK" name="Mine">
        <Dial speed="2"/>
        <Edit path="Hand" name="Needle"/>
        <Edit path="Bell" remove="true"/>
    </Node></Node>)");
    const auto dial = root->Child<Dial>("Mine");
    EXPECT_EQ(dial->speed, 2);
    EXPECT_EQ(dial->tint, Color::FromBytes(255, 0, 0, 128));
    // The reference follows the node, not its name: it was written as Hand and still leads there
    // after the renaming.
    EXPECT_EQ(dial->hand, root->Child("Mine/Needle"));
    EXPECT_EQ(root->Child("Mine")->ChildCount(), 1);
    // A fresh instance has speed 1 again, so the overrides above never reached the shared
    // prototype.
    EXPECT_EQ(Templates::Instantiate("Kit/Clock")->Get<Dial>()->speed, 1);
}

// Prototypes held only by the library keep what they show, a model say, until they are forgotten; one
// handed out, or used by another template, may be held anywhere and stays.
TEST_F(Template, APrototypeThatOnlyMakesInstancesGoesWhenLongUnused) {
    Content::Add("models/Box.xml", "<Model><Box/></Model>");
    Content::Add("models/Ball.xml", "<Model><Sphere/></Model>");
    Content::Add("templates/Kit/Car.xml", R"(<Node><MeshRenderer model="Box"/></Node>)");
    Content::Add("templates/Kit/Sign.xml", R"(<Node><MeshRenderer model="Ball"/></Node>)");
    // Load hands out the prototype itself, where Instantiate gives a copy. This is what must keep
    // Sign, and its mesh, through the sweeps below.
    const Ref<Node> sign = Templates::Load("Kit/Sign");
    // A weak pointer watches the mesh without keeping it alive, which a shared one would do.
    const std::weak_ptr<const Mesh> ball = sign->Get<MeshRenderer>()->GetMesh();
    const auto meshOf = [this](const Ref<Node>& instance) {
        const std::weak_ptr<const Mesh> mesh = instance->Get<MeshRenderer>()->GetMesh();
        // The instance holds the mesh too, so it has to be gone, which takes a frame, before the
        // sweeps can say anything about the prototype.
        instance->Destroy();
        RunFrames(1);
        return mesh;
    };
    const std::weak_ptr<const Mesh> box = meshOf(Templates::Instantiate("Kit/Car"));
    const auto sweep = [](int times) {
        // Templates go first in each round, because a prototype that is still there keeps its
        // model in use.
        for (int i = 0; i < times; ++i) Templates::ForgetUnused(), Models::ForgetUnused();
    };

    // One sweep short of the limit. The new instance then counts as a use and starts the count
    // again, so as many sweeps once more still leave the mesh.
    sweep(IdleSweep::kSweepsKept - 1);
    EXPECT_EQ(meshOf(Templates::Instantiate("kit/car")).lock(), box.lock()) << "an instance keeps it";
    sweep(IdleSweep::kSweepsKept - 1);
    EXPECT_FALSE(box.expired());
    // With the sweeps just before, this makes 2 * kSweepsKept since the last use: enough for the
    // prototype to go and then for the model it showed.
    sweep(IdleSweep::kSweepsKept + 1);
    EXPECT_TRUE(box.expired());
    EXPECT_FALSE(ball.expired());
    EXPECT_TRUE(sign);
    EXPECT_NE(meshOf(Templates::Instantiate("Kit/Car")).lock(), nullptr) << "read again";
}

TEST_F(Template, ACloneKeepsReferencesThatLeadOutOfIt) {
    const auto root = Build(R"(<Node><Node name="a"><Dial hand="../b"/></Node><Node name="b"/></Node>)");
    // The reference leads out of the cloned part, so the copy points at the same b. Only nodes
    // inside the clone would have copies to point at.
    EXPECT_EQ(root->Child("a")->Clone(root)->Get<Dial>()->hand, root->Child("b"));
}

TEST_F(Template, AMistakeFailsTheLoadWithFileAndLine) {
    // Each element is paired with the complaint expected after the file name and line.
    const struct {
        const char *element, *complaint;
    } cases[] = {{"<Dail/>", "unknown component Dail"},
                 {R"(<Dial sped="1"/>)", "Dial has no field sped"},
                 {R"(<Dial speed="fast"/>)", "speed: \"fast\" is not a number"},
                 {R"(<Dial hand="Foot"/>)", "hand: \"Foot\" is not a path"},
                 {R"(<Node anchor="up"/>)", "anchor: \"up\" is not an anchor"},
                 {R"(<Node colour="red"/>)", "Node has no attribute colour"},
                 {R"(<Edit path="Gone"/>)", "Inline has no child Gone"},
                 {R"(<Node use="Inline"/>)", "use: Inline uses itself"},
                 {R"(<Node use="../../etc/passwd"/>)", "use: templates/../../etc/passwd.xml: no such file"},
                 {"<Node></Dial>", "Start-end tags mismatch"}};
    for (const auto& [element, complaint] : cases) {
        EXPECT_FALSE(Build(std::string("<Node>\n\n") + element + "</Node>")) << element;
        ExpectFault(std::string("templates/Inline.xml:3: ") + complaint);
    }
}

}  // namespace
}  // namespace pw
