/*
 * Checks how asset handles are shared, filled and dropped. LoadImme gives its result at once,
 * while LoadAsync queues a request that later frames finish and answer through a callback. The
 * tests therefore count frames and seconds exactly, and a pool handle tells them whether an asset
 * is still alive. The last two tests cover the ways out: the timed unload pass and an explicit
 * collection.
 */
#include "assets/loading/asset_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/world/model/model.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using enum enResType;

class AssetSystem : public EngineTest {
protected:
    AssetSystem() {
        Node::Create("Assets")->Add<ABSystem>();
        Content::Add("templates/Test/Box.xml", "<Node/>");
    }

    AbWork& work = ABSystem::ui().bundle;
};

TEST_F(AssetSystem, ThereIsOneHandleForEachKindAndPathInAnyCase) {
    // The key joins the kind's name and the path in lower case, which is why Test/Box and test/box
    // share a handle, and why another kind of the same path gets its own.
    CAsset* box = work.LoadImme(AbTag::Null, ePrefab, "Test/Box");
    EXPECT_EQ(box->key(), "ePrefab_test/box");
    EXPECT_EQ(box->Instantiate()->Name(), "Box");
    EXPECT_FALSE(box->resSprite());
    EXPECT_EQ(work.LoadImme(AbTag::Null, ePrefab, "test/box"), box);

    CAsset* asObject = work.LoadImme(AbTag::Null, eObject, "Test/Box");
    EXPECT_NE(asObject, box);
    EXPECT_EQ(asObject->resPrefab(), box->resPrefab());
    EXPECT_TRUE(work.LoadImme(AbTag::Null, eAudio, "music/FinalTarget")->resAudioClip());
    EXPECT_THROW(work.LoadImme(AbTag::Null, eInvalid, "Test/Box"), std::out_of_range);
}

TEST_F(AssetSystem, AMissingResourceIsAnEmptyHandleAndAnUnbundledOneIsNone) {
    const CAsset* missing = work.LoadImme(AbTag::Null, ePrefab, "Test/Nothing");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->resPrefab());
    ExpectFault("test/nothing");

    std::vector<CAsset*> given;
    EXPECT_EQ(
        work.LoadAsync(AbTag::Game, ePrefab, "Assets/Box", [&](CAsset* asset) { given.push_back(asset); }),
        nullptr);
    // No frame has run since the request, so the callback was given its null inside LoadAsync
    // itself.
    EXPECT_THAT(given, testing::ElementsAre(nullptr));
}

TEST_F(AssetSystem, QueuedLoadsCallBackOnceInOrderButNotOnEverySixthFrame) {
    std::string calls;
    const auto load = [&](char name) {
        return work.LoadAsync(AbTag::Null, ePrefab, "Test/Box", [&, name](CAsset*) { calls += name; });
    };
    while (Time::FrameCount() % 6 != 4) RunFrames(1);
    // The frame count is now 4 past a multiple of six. Two frames take it to the next multiple,
    // where the loads are still waiting, and the third lets both call back.
    CAsset* box = load('a');
    load('b');
    EXPECT_EQ(work.LoadImme(AbTag::Null, ePrefab, "Test/Box"), box);

    RunFrames(2);
    EXPECT_FALSE(box->IsDone());
    RunFrames(1);
    EXPECT_EQ(calls, "ab");
    // The asset is done by now, so the callback runs inside LoadAsync and needs no frame.
    load('c');
    EXPECT_EQ(calls, "abc");
    RunFrames(3);
    EXPECT_EQ(calls, "abc");
}

TEST_F(AssetSystem, EightRequestsRunAtOnce) {
    int done = 0;
    for (char name = '1'; name <= '9'; ++name) {
        Content::Add({&name, 1}, "text");
        work.LoadAsync(AbTag::Null, eText, {&name, 1},
                       [&](CAsset* asset) { done += *asset->resTextAsset() == "text"; });
    }
    // Two frames finish the first eight; the ninth had to wait for a place and comes a frame
    // later.
    RunFrames(2);
    EXPECT_EQ(done, 8);
    RunFrames(1);
    EXPECT_EQ(done, 9);
}

TEST_F(AssetSystem, AHandleGoesAtTheFirstUnloadPassThatFindsItReleased) {
    const PoolItemHandle<CAsset> box = work.LoadImme(AbTag::Null, ePrefab, "Test/Box");
    box.handle()->Retain(this);
    box.handle()->Release(this);
    // Two loads under the Game tag add up to a single retain, which keeps the asset through the
    // six seconds below.
    for (int i = 0; i < 2; ++i) work.LoadImme(AbTag::Game, ePrefab, "Test/Box");
    RunSeconds(6);
    ASSERT_TRUE(box);
    EXPECT_EQ(box.handle()->retainCount(), 1);

    ABMgr::Instance().ClearAssetTag(std::string("Game"));
    box.handle()->Release(this);
    // A released asset stays until the next pass: it is there after 3.9 seconds and gone by 4.2.
    RunSeconds(3.9);
    EXPECT_TRUE(box);
    RunSeconds(0.3);
    EXPECT_FALSE(box);

    // Loading the path again fills a new asset, and the old pool handle does not come back to life
    // with it.
    EXPECT_TRUE(work.LoadImme(AbTag::Null, ePrefab, "Test/Box")->resPrefab());
    EXPECT_FALSE(box);
}

TEST_F(AssetSystem, ACollectionLetsGoAtOnceOfWhatOnlyTheEngineKeepsForReuse) {
    Content::Add("models/Test/Lump.xml", "<Model><Box/></Model>");
    const PoolItemHandle<CAsset> box = work.LoadImme(AbTag::Null, ePrefab, "Test/Box");
    box.handle()->Retain(this);
    box.handle()->Release(this);
    Content::Add("templates/Test/Crate.xml", "<Node/>");
    // The node is destroyed at once and the loads below drop their results, so the test itself
    // holds on to none of them.
    Templates::Instantiate("Test/Crate")->Destroy();
    Sprite::Load("Test/Flag");
    Models::Load("Test/Lump");
    AudioClip::Find("Effects/prize");
    // The test keeps this texture to the end, so the collection can free its texels but not the
    // texture.
    const TexturePtr copied = Texture::Create(2, 2);
    copied->SetSource([] { return Texture::Create(2, 2); });
    Texture::ForgetTexelsSoon(copied);  // as the renderer does once it has copied a picture
    RunFrames(1);

    const auto listed = [](LoadedKind kind, std::string_view name) {
        return std::ranges::any_of(LoadedObjects::List(), [&](const LoadedObject& object) {
            return object.kind == kind && object.name.find(name) != std::string::npos;
        });
    };
    const std::pair<LoadedKind, std::string_view> cached[] = {{LoadedKind::Template, "Test/Crate"},
                                                              {LoadedKind::Sprite, "Flag"},
                                                              {LoadedKind::Mesh, "Test/Lump"},
                                                              {LoadedKind::Sound, "prize"}};
    // Seen in the list first, since their absence after the collection would otherwise prove
    // nothing.
    for (const auto& [kind, name] : cached) EXPECT_TRUE(listed(kind, name)) << name;
    EXPECT_TRUE(copied->HoldsTexels());

    // No frame runs between this call and the checks, so all of it must go within GC.
    ABMgr::Instance().GC();
    EXPECT_FALSE(box);
    for (const auto& [kind, name] : cached) EXPECT_FALSE(listed(kind, name)) << name;
    EXPECT_FALSE(copied->HoldsTexels());
}

}  // namespace
}  // namespace pw
