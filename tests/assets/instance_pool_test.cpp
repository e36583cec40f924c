/*
 * Checks the pool that hands out instances of templates and takes them back for reuse. The tests
 * take an instance by its template's name, return it at once or after a delay, and then look at
 * its object, its particles and trail, or the asset's retain count. Delayed returns and the
 * destruction of cleared objects happen in the pool's Update, so a test lets their time pass with
 * Run; RunFrames alone does not move them.
 */
#include "assets/instances/instance_pool.h"

#include "assets/instances/particle_scaler.h"
#include "assets/loading/asset_system.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/world/particle_emitter.h"
#include "engine/world/renderers/line_renderer.h"
#include "support/engine_test.h"

namespace pw {
namespace {

class InstancePool : public EngineTest {
protected:
    InstancePool() {
        Node::Create("Assets")->Add<ABSystem>();
        // With scale 2 applied, the emitter's 5, 1 and 10 become 10, 2 and 20, and the trail's end
        // width 4 becomes 8. The tests below rely on these products.
        Content::Add("templates/Puff.xml", R"(<Node scale="3">
            <ParticleScaler scale="2" scriptGenerated="true" alsoScaleNode="false"/>
            <Node tag="keep"><ParticleEmitter speed="5" size="1" gravity="10"/><TrailRenderer end-width="4"/></Node>
        </Node>)");
        CInstancePool::CreateInstance();
    }

    static CInstancePool& Pool() { return CInstancePool::Instance(); }

    // Updates the pool once before each frame of 10 ms, so Run(9) covers 90 ms of delay.
    void Run(int frames) {
        for (; frames > 0; --frames) {
            Pool().Update();
            RunFrames(1, 0.01);
        }
    }
};

TEST_F(InstancePool, AnInstanceIsReusedAsNewAndNeverHandedOutTwice) {
    bool isInit = false;
    const auto puff = Pool().GetPooledInstance("Puff", {}, &isInit);
    const Ref<Node> object = puff->sceneObject;
    EXPECT_TRUE(isInit);
    object->SetLocalScale(9);
    Pool().RecycleInstance(puff);
    // The second return must change nothing. If it made the instance idle twice, both requests
    // below would get the same one.
    Pool().RecycleInstance(puff);
    EXPECT_EQ(object->Path(), "/Pool/Puff");
    EXPECT_FALSE(object->Active());

    EXPECT_EQ(Pool().GetPooledInstance("PUFF", {.position = {1, 2, 3}}, &isInit), puff);
    EXPECT_FALSE(isInit);
    EXPECT_TRUE(object->ActiveInHierarchy() && !object->Parent());
    EXPECT_EQ(object->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    EXPECT_EQ(puff->Particles.at(0)->startSpeed, 10) << "scaled once, not at each use";
    EXPECT_EQ(Pool().GetPooledGameScript(object->InstanceId()), puff);
    EXPECT_NE(Pool().GetPooledInstance("Puff"), puff);

    Pool().RecycleInstance(puff);
    // An idle instance whose object was destroyed from outside must not be handed out as it is.
    object->Destroy();
    Run(1);
    EXPECT_TRUE(Pool().GetPooledInstance("Puff")->sceneObject);
}

TEST_F(InstancePool, TheAnimatorKeptIsTheObjectsOwnNotAPartsBelowIt) {
    Content::Add("templates/Walker.xml", R"(<Node><Node name="Arm"><Animator/></Node><Animator/></Node>)");
    Content::Add("templates/Crate.xml", R"(<Node><Node name="Lid"><Animator/></Node></Node>)");
    const auto walker = Pool().GetPooledInstance("Walker");
    ASSERT_TRUE(walker->mecAnim);
    EXPECT_EQ(walker->mecAnim, walker->sceneObject->Get<Animator>());
    EXPECT_FALSE(Pool().GetPooledInstance("Crate")->mecAnim);
}

TEST_F(InstancePool, AMissingTemplateGivesNoneOrAnIdleReserve) {
    EXPECT_FALSE(Pool().GetPooledInstance(""));
    Pool().PrepareInstance("Puff", enResType::ePrefab, -1);
    Pool().PrepareInstance("Puff", enResType::ePrefab, 1);
    Pool().PrepareInstance("Nothing", enResType::ePrefab, 1'000'000);
    ExpectFault("nothing");
    EXPECT_FALSE(Pool().GetPooledInstance("Nothing", {.reservePath = "Puff"}));
    Pool().UseLODObjects = true;
    // The reserve lends idle instances and makes none. Of the two orders for Puff, -1 added
    // nothing and 1 added one, so this request empties it and the next gets none.
    EXPECT_TRUE(Pool().GetPooledInstance("Nothing", {.reservePath = "Puff"}));
    EXPECT_FALSE(Pool().GetPooledInstance("Nothing", {.reservePath = "Puff"}));
}

TEST_F(InstancePool, DelayedReturnsRunByTimeAndAmongEqualsTheLatestFirst) {
    std::vector<float> order;
    for (const auto& [name, delay] : {std::pair(1.f, 200), {2.f, 100}, {3.f, 100}, {4.f, 900}})
        Pool().RecycleInstanceDelay(
            Pool().GetPooledInstance("Puff"), delay,
            [&](CPooledInstance& instance, const std::vector<float>& sizes, const std::vector<Vec3>&) {
                // The callback comes before the instance is marked as returned.
                EXPECT_TRUE(instance.m_inUse);
                order.push_back(sizes.at(0));
            },
            {name});
    Run(9);
    EXPECT_TRUE(order.empty());
    Run(20);
    // After 290 ms both returns of 100 ms have run, the later one first, and then the one of 200.
    // This call drops the one of 900, which the following second would otherwise have reached.
    Pool().ClearDelayRecycleObjectsSync();
    Run(100);
    EXPECT_THAT(order, testing::ElementsAre(3, 2, 1));
}

TEST_F(InstancePool, AClearDestroysTheIdleAndTheDelayedAndReleasesTheirAsset) {
    const auto used = Pool().GetPooledInstance("Puff"), idle = Pool().GetPooledInstance("Puff"),
               delayed = Pool().GetPooledInstance("Puff");
    const CAsset* asset = ABSystem::ui().bundle.LoadImme(AbTag::Null, enResType::ePrefab, "Puff");
    // One count for each instance; the lookup itself adds none.
    EXPECT_EQ(asset->retainCount(), 3);
    Pool().RecycleInstance(idle);
    Pool().RecycleInstanceDelay(delayed, 5000);
    Pool().ClearPooledObjects();
    RunFrames(1);
    EXPECT_TRUE(idle->sceneObject);
    Run(1);
    EXPECT_TRUE(used->sceneObject && !idle->sceneObject && !delayed->sceneObject);
    EXPECT_EQ(asset->retainCount(), 1);
}

TEST_F(InstancePool, TheScalerScalesParticlesAndTrailsAndGoesBack) {
    const auto puff = Pool().GetPooledInstance("Puff");
    const auto scaler = puff->GetCachedComponentByType<ParticleScaler>();
    const auto figures = [&] {
        const ParticleEmitter& emitter = *puff->Particles.at(0);
        return Vec4(emitter.startSpeed, emitter.startSize, emitter.gravity,
                    puff->sceneObject->GetInTree<TrailRenderer>()->endWidth);
    };
    // Zero and negative scales count as 1, which gives the template's own figures.
    for (const float scale : {1.f, 0.f, -2.f}) {
        scaler->particleScale = scale;
        scaler->CheckAndApplyScale();
        EXPECT_EQ(figures(), Vec4(5, 1, 10, 4));
    }
    scaler->RevertApplyScale();
    EXPECT_EQ(figures(), Vec4(10, 2, 20, 8));
}

TEST_F(InstancePool, ATrailFadesWithTimeAndDoesNotSurviveReuse) {
    const auto puff = Pool().GetPooledInstance("Puff");
    const auto trail = puff->sceneObject->GetInTree<TrailRenderer>();
    const auto length = [&] { return trail->WorldBounds().Size().x - trail->endWidth; };
    for (int x = 0; x < 300; ++x) {
        puff->sceneObject->SetPosition({x, 0, 0});
        Run(1);
    }
    // One unit in 10 ms is 100 units in a second, so a length of 100 means that the trail's points
    // last one second.
    EXPECT_NEAR(length(), 100, 1.5f);
    Pool().RecycleInstance(puff);
    Pool().GetPooledInstance("Puff");
    EXPECT_EQ(length(), 0);
}

}  // namespace
}  // namespace pw
