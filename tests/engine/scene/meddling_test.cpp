// Hooks that change the tree in the middle of the walk that called them.
#include "engine/base/lifetime/per_run.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

// One value for each hook that Meddler overrides, plus DelayedCall for its queued callback. The
// last test lists the values by hand, so a new one has to be added there too.
enum class Moment { Create, Enable, Start, Frame, Focus, DelayedCall, Disable, Destroy };

// Counts Meddler destructor runs, so a test can tell when the components are really gone and not
// just disabled.
RunValue<int> freed;

/// Does its deed once, at the moment chosen.
class Meddler final : public Component {
public:
    ~Meddler() override { ++*freed; }

    Moment moment{};
    std::function<void()> deed;

private:
    void At(Moment now) {
        // The deed is moved out before it is called. A deed that sets off the same hook again
        // finds nothing to run, and the callable lives in a temporary until the call ends, even if
        // this component does not.
        if (now == moment && deed) std::exchange(deed, nullptr)();
    }

    void OnCreate() override {
        // Queued ahead of the Create deed, which may itself load another scene.
        CallLater([this] { At(Moment::DelayedCall); }, 0);
        At(Moment::Create);
    }
    void OnEnable() override { At(Moment::Enable); }
    void OnStart() override { At(Moment::Start); }
    void OnFrame() override { At(Moment::Frame); }
    void OnFocus(bool) override { At(Moment::Focus); }
    void OnDisable() override { At(Moment::Disable); }
    void OnDestroy() override { At(Moment::Destroy); }
};
PW_COMPONENT(Meddler);

/// Takes a node of the scene that it came with under its wing.
class Adopter final : public Component {
    // In the template First precedes this node and Third follows it, so the orphan leaves a branch
    // still to come for one already passed. A walk in document order would miss it.
    void OnCreate() override { Scene::Current().Find("Orphan")->SetParent(Scene::Current().Find("First")); }
};
PW_COMPONENT(Adopter);

class Meddling : public EngineTest {
protected:
    static void Meddle(Node& node, Moment moment, std::function<void()> deed) {
        node.Get<Meddler>()->moment = moment;
        node.Get<Meddler>()->deed = std::move(deed);
    }

    // The root starts inactive so that a test can set deeds before SetActive(true) sets off the
    // hooks; the Create case depends on this.
    static Ref<Node> Family() {
        return Build(R"(<Node name="root" active="false"><Meddler/>
            <Node name="a"><Meddler/></Node><Node name="b"><Meddler/></Node></Node>)");
    }
};

TEST_F(Meddling, AChildHiddenOrPutAwayByItsParentsDisableHookStopsRunning) {
    const auto root = Family(), pool = Build(R"(<Node active="false"/>)");
    const auto a = root->Child<Meddler>("a"), b = root->Child<Meddler>("b");
    root->SetActive(true);
    // The two children leave the running tree in different ways: one is switched off itself, the
    // other goes under an inactive parent.
    Meddle(*root, Moment::Disable, [&] {
        a->GetNode().SetActive(false);
        b->GetNode().SetParent(pool);
    });
    root->SetActive(false);
    EXPECT_FALSE(a->IsRunning());
    EXPECT_FALSE(b->IsRunning());
}

TEST_F(Meddling, ANodeMovedByACreationHookOfItsSceneIsStillCreated) {
    Content::Add("templates/Next.xml", R"(<Node><Node name="First"/><Node name="Second"><Adopter/></Node>
        <Node name="Third"><Node name="Orphan"><Meddler/></Node></Node></Node>)");
    Scene::Current().Load("Next");
    EXPECT_TRUE(Scene::Current().Find("/First/Orphan")->Get<Meddler>()->IsRunning());
}

TEST_F(Meddling, AParentCanSaveItsChildFromDestructionButTheChildCannotSaveItself) {
    const auto root = Build(R"(<Node><Meddler/><Node name="saved"><Meddler/></Node>
        <Node name="fleeing"><Meddler/></Node><Node name="last"><Meddler/></Node></Node>)");
    const auto pool = Node::Create("pool"), saved = root->Child("saved"), fleeing = root->Child("fleeing");
    bool treeWasWhole = false;
    Meddle(*root, Moment::Destroy, [&] { saved->SetParent(pool); });
    Meddle(*fleeing, Moment::Disable, [&] { fleeing->SetParent(pool); });
    // Runs while the last child is being destroyed, and checks that the root and its component can
    // still be reached then.
    Meddle(*root->Child("last"), Moment::Destroy, [&] { treeWasWhole = root && root->Get<Meddler>(); });
    root->Destroy();
    RunFrames(1);
    EXPECT_THAT(pool->Children(), ElementsAre(saved));
    EXPECT_TRUE(saved->Get<Meddler>()->IsRunning());
    EXPECT_FALSE(fleeing);
    EXPECT_TRUE(treeWasWhole);
}

TEST_F(Meddling, AnyHookMayLoadAnotherSceneAndReturn) {
    Content::Add("templates/Next.xml", R"(<Node><Node name="Fresh"/></Node>)");
    for (const Moment moment : {Moment::Create, Moment::Enable, Moment::Start, Moment::Frame, Moment::Focus,
                                Moment::DelayedCall, Moment::Disable, Moment::Destroy}) {
        SCOPED_TRACE(static_cast<int>(moment));
        const auto root = Family();
        *freed = 0;
        Meddle(*root->Child("a"), moment, [] {
            Scene::Current().Load("Next");
            EXPECT_EQ(*freed, 0) << "the hook's own component, or a node being walked, is gone";
        });
        // From here each moment gets its turn: activation, frames, focus, then destruction. The
        // root is tested first because an earlier deed's load may already have removed it.
        root->SetActive(true);
        RunFrames(2);
        Scene::Current().SendFocus(true);
        if (root) root->Destroy();
        RunFrames(1);
        // Root, a and b, each freed exactly once, whether by the load or by Destroy.
        EXPECT_EQ(*freed, 3);
        EXPECT_THAT(Scene::Current().Stage().Children(), ElementsAre(Scene::Current().Find("Fresh")));
    }
}

}  // namespace
}  // namespace pw
