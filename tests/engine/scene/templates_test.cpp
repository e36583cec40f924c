#include "engine/content/templates.h"

#include "engine/content/content.h"
#include "engine/scene/components/fields.h"
#include "support/engine_test.h"

namespace pw {
namespace {

struct Dial final : Component {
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
        Content::Add("templates/Kit/Clock.xml", R"(<Node>
            <Dial speed="1" tint="#FF000080" hand="Hand"/>
            <Node name="Hand"/><Node name="Bell"/>
        </Node>)");
    }
};

TEST_F(Template, UsesAnotherAndOverridesIt) {
    const auto root = Build(R"(<Node><Node use="kit/CLOCK" name="Mine">
        <Dial speed="2"/>
        <Edit path="Hand" name="Needle"/>
        <Edit path="Bell" remove="true"/>
    </Node></Node>)");
    const auto dial = root->Child<Dial>("Mine");
    EXPECT_EQ(dial->speed, 2);
    EXPECT_EQ(dial->tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(dial->hand, root->Child("Mine/Needle"));
    EXPECT_EQ(root->Child("Mine")->ChildCount(), 1);
    EXPECT_EQ(Templates::Instantiate("Kit/Clock")->Get<Dial>()->speed, 1);
}

TEST_F(Template, ACloneKeepsReferencesThatLeadOutOfIt) {
    const auto root = Build(R"(<Node><Node name="a"><Dial hand="../b"/></Node><Node name="b"/></Node>)");
    EXPECT_EQ(root->Child("a")->Clone(root)->Get<Dial>()->hand, root->Child("b"));
}

TEST_F(Template, AMistakeFailsTheLoadWithFileAndLine) {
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
