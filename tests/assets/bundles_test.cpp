/*
 * Packs small source folders into bundles, serves them from a local HTTP server and checks how the
 * asset system downloads, retries, caches, verifies and preloads them. The fixture's constructor
 * boots the game, writes the sources and packs them; a test then calls Configure, which fetches
 * the listing, before it loads anything or asks for a hashed file name. Serve counts the requests
 * for each file, and these counts tell a download from a cache hit. The last tests cover scene
 * callbacks and the zip reader.
 */
#include <mutex>

#include "assets/atlases/atlas_manager.h"
#include "assets/bundles/bundle.h"
#include "assets/bundles/bundle_objects.h"
#include "assets/bundles/bundle_packer.h"
#include "assets/loading/asset_system.h"
#include "assets/resource_manager.h"
#include "assets/scenes/scene_manager.h"
#include "core/files/file_manager.h"
#include "core/utility/values/text_helpers.h"
#include "engine/content/content.h"
#include "engine/net/http_server.h"
#include "engine/ui/pictures/image.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/legacy/scene_scripts.h"

namespace pw {
namespace {

using enum enResType;
using enum AbUtility::enLoadType;

constexpr const char* kForm = "assets/bundle/shop/form.prefab";

/// The bundle "shop" needs "frames", which needs "art".
class Bundles : public GameTest {
protected:
    // The border 1 2 3 4 passes through all three bundles: art holds the sprite, frames a template
    // that shows it, and shop a form that uses the template. Finding this border on an open form
    // thus proves that the whole chain was loaded.
    Bundles() {
        SaveAtLevel(2);
        robot.Boot();
        Source("art/art/Badge.png", Texture::White()->EncodePng());
        Source("art/borders/art.txt", "Badge:1 2 3 4\n");
        Source("frames/dependencies.txt", "art");
        Source("frames/templates/Frame.xml",
               R"(<Node size="90 90"><Image sprite="assets/bundle/Badge"/></Node>)");
        Source("shop/dependencies.txt", "frames");
        Source("shop/templates/Shop/Form.xml",
               R"(<Node use="UI/Kit/Form"><Node name="Frame" use="assets/bundle/Frame"/></Node>)");
        Source("shop/templates/Scenes/Shop.xml",
               R"(<Node><Node name="Stall" use="assets/bundle/Frame"/></Node>)");
        Pack();
        AbUtility::Current().abUri = web.Url() + "/";
    }

    void Source(const std::string& path, std::string_view bytes) {
        CFileManager::CreateDirectory((source / path).parent_path());
        CFileManager::WriteFile(source / path, bytes);
    }
    void Pack() { PackBundles(source, served / "ui"); }

    // Fails a file's first requests by turns: odd tries get a 503, even ones a 200 reply marked
    // "cut". With failures at 4, tries 1 to 4 fail and the fifth brings the whole body. The lock
    // is needed because the handler and the test both use the counts.
    HttpReply Serve(const HttpServer::Request& request) {
        const std::lock_guard lock(mutex);
        const int tries = ++requests[CFileManager::GetFullName(request.path)];
        std::string body = CFileManager::ReadFile(served.string() + request.path).value_or("");
        if (tries <= failures) return tries % 2 ? HttpReply{.status = 503} : HttpReply{200, {}, body, "cut"};
        return {.status = 200, .body = body};
    }
    int Requests(std::string_view name) {
        const std::lock_guard lock(mutex);
        return requests[std::string(name)];
    }

    bool Configure() {
        // The optional tells a callback that reported failure from one that has not come yet, so a
        // refused configuration ends the wait and returns false.
        std::optional<bool> installed;
        Ui().LoadBundleConfig([&](bool success) { installed = success; });
        EXPECT_TRUE(robot.RunUntil([&] { return installed.has_value(); }));
        return installed.value_or(false);
    }
    // Loads under the tag Game, the one that UnloadAll clears. The caller does not own the asset
    // and should read it before UnloadAll.
    CAsset& Load(std::string_view path = kForm) {
        CAsset* loaded = nullptr;
        Ui().bundle.LoadAsync(AbTag::Game, ePrefab, path, [&](CAsset* asset) { loaded = asset; });
        if (!robot.RunUntil([&] { return loaded; })) throw std::runtime_error("nothing was loaded");
        return *loaded;
    }
    void UnloadAll() {
        robot.RunFrames(2);  // a bundle leaves the load list a step after it is done
        ABMgr::Instance().ClearAssetTag(AbTag::Game);
        Ui().UnloadPass();
    }

    static AbUISystem& Ui() { return ABSystem::ui(); }
    static std::string Hashed(const std::string& name) {
        return Ui().bundle.resConfig->GetConfigItemByAbName("assets/bundle/" + name + ".ab")->fileHashName;
    }

    const std::filesystem::path source = folder.Path() / "source", served = folder.Path() / "served";
    std::mutex mutex;
    std::map<std::string, int> requests;
    std::atomic<int> failures = 0;  // of each file's first requests
    // Declared last, so that it is created after the mutex and the counts that its handler uses,
    // and destroyed before them.
    HttpServer web{[this](const HttpServer::Request& request) { return Serve(request); }};
};

TEST_F(Bundles, AFormOpensFromADownloadedChainThroughAServerThatFailsAtFirst) {
    failures = 4;
    ASSERT_TRUE(Configure());
    EXPECT_THROW(Ui().bundle.LoadImme(AbTag::Null, ePrefab, kForm), std::logic_error);
    EXPECT_EQ(Load().strError, "");
    EXPECT_EQ(Requests(Hashed("art")), 5);

    const Ref<CUIForm> form = OpenForm(kForm);
    ASSERT_TRUE(form);
    robot.RunFrames(2);
    EXPECT_TRUE(robot.Sees("assets/bundle/Shop/Form:Frame"));
    EXPECT_EQ(form->Child<Image>("Frame")->GetSprite().Border(), (SpriteBorder{1, 2, 3, 4}));
}

TEST_F(Bundles, ABundleWaitsForItsWholeChainAndOnlyFourLoadAtOnce) {
    for (const std::string name : {"a", "b"}) Source(name + "/" + name + ".txt", name);
    Pack();
    ASSERT_TRUE(Configure());
    failures = 4;
    {
        const std::lock_guard lock(mutex);
        // Shop and frames count as having used up their failures, so their first request succeeds,
        // while art at the end of the chain still fails four times. A form that did not wait for
        // art would be taken for ready too early.
        requests[Hashed("shop")] = requests[Hashed("frames")] = failures;
    }
    Ui().PreLoadBundle("Assets\\Bundle\\A.ab");
    Ui().PreLoadAsset(eText, "assets/bundle/b.txt");
    Ui().PreLoadAsset(ePrefab, kForm);
    Ui().PreLoadBookBanner();
    int most = 0;
    EXPECT_TRUE(robot.RunUntil([&] {
        most = std::max(most, PerRun<AbTask::Running>().cur_bundle_async_num);
        return Ui().IsPreLoadDone();
    }));
    // Shop, frames, art, a and b make five bundles, enough to pass the limit if it were not kept.
    EXPECT_EQ(most, 4);
    EXPECT_EQ(Ui().GetPreLoadProgress(), 1);
    EXPECT_TRUE(Ui().GetGameObject(AbTag::Null, kForm));
    EXPECT_EQ(*Ui().bundle.LoadImme(AbTag::Null, eText, "assets/bundle/b.txt")->resTextAsset(), "b");
}

TEST_F(Bundles, ThePreloadsBringSheetsScriptsAndTheCharacterWithinImmediateReach) {
    for (const char* sheet : {"atlas/LoadSprite", "tujiPrefeb/datu"})
        Source(std::string("resident/templates/") + sheet + ".xml",
               R"(<Node><AbAtlas spriteSheet="assets/bundle/Badge"/></Node>)");
    Source("resident/dependencies.txt", "art");
    Source("resident/templates/BookPreview.xml",
           R"(<Node><AbBookRes objs="assets/bundle/cover.png"/></Node>)");
    Source("books/art/Cover.png", Texture::White()->EncodePng());
    Source("role/templates/Prefabs/Role/Role.xml", R"(<Node name="Hero"/>)");
    Source("music/tracks.txt", "none");
    Source("data/scripts.json", R"({"keys": ["main"], "scripts": ["go"]})");
    Pack();
    ASSERT_TRUE(Configure());
    Ui().PreLoad();
    EXPECT_LT(Ui().GetPreLoadProgress(), 1);
    Ui().PreLoadBookBanner();
    ASSERT_TRUE(robot.RunUntil([] { return Ui().IsPreLoadDone(); }));
    EXPECT_EQ(Ui().confiDataBundle.handle()->strError, "");
    EXPECT_TRUE(Ui().GetUITexture(AbTag::Null, "assets/bundle/cover.png"));

    // The last part of a template's path names its atlas, so the two sheets above answer to
    // LoadSprite and datu. Whichever manager is asked, the sprite must equal the one loaded by its
    // path.
    const Sprite badge = Sprite::Load("assets/bundle/Badge");
    EXPECT_EQ(Ui().GetAtlasSprite("LoadSprite", "Badge"), badge);
    EXPECT_EQ(ResourceManager::Instance().GetUIAtlas("datu", "Badge"), badge);
    EXPECT_EQ(AbAtlasMgr::Instance().GetUIAtlas("LoadSprite")->GetSprite("Badge"), badge);

    LuaBundle scripts;
    ReadJson(*Ui().bundle.LoadImme(AbTag::Null, eScriptableObject, "assets/bundle/scripts.json")
                  ->resScriptableObject(),
             scripts);
    EXPECT_EQ(scripts.Pop("main"), "go");
    EXPECT_FALSE(scripts.Pop("main"));

    const Ref<Node> stand = Node::Create("Stand");
    stand->Add<RoleCtrl>();
    robot.RunFrames(1);
    EventDispatcher::Dispatch(RoleCtrl::kLoadEvent, 1);
    EXPECT_TRUE(stand->Find("Hero"));
}

TEST_F(Bundles, TheCacheSparesADownloadUntilItsCopyIsBadOrOld) {
    ASSERT_TRUE(Configure());
    const std::string shop = Hashed("shop");
    int downloads = 0;
    for (const auto type : {eWWW, eWeb}) {
        AbUtility::Current().loadType = type;
        // The first round downloads and the second must use the stored copy, so two loads raise
        // the count by one. Over both types it goes 1, 2 for eWWW and 3, 4 for eWeb: the second
        // type downloads once for itself before it uses a copy.
        for (int time = 0; time < 2; ++time, UnloadAll()) EXPECT_TRUE(Load().resPrefab());
        EXPECT_EQ(Requests(shop), ++downloads);
        EXPECT_FALSE(Content::Exists("templates/assets/bundle/shop/form.xml"));

        // The iterator stands on the first entry of the bundle's cache folder. Once that file is
        // damaged, the next load has to notice it and download again.
        const std::filesystem::directory_iterator copy(CFileManager::GetCachePath("BundleCache/" + shop));
        CFileManager::WriteFile(copy->path(), "damaged");
        EXPECT_TRUE(Load().resPrefab());
        EXPECT_EQ(Requests(shop), ++downloads);
        UnloadAll();
    }
    Source("shop/templates/Shop/Form.xml", R"(<Node name="Second"/>)");
    Pack();
    ASSERT_TRUE(Configure());
    EXPECT_EQ(Load().resPrefab()->Name(), "Second");
}

TEST_F(Bundles, FilesLoadAtOnceOrInTheBackground) {
    AbUtility::Current() = {.loadType = eFile, .abUri = "file://" + served.string() + "/"};
    ASSERT_TRUE(Configure());
    EXPECT_TRUE(Ui().GetGameObject(AbTag::Game, kForm));
    UnloadAll();
    EXPECT_TRUE(Load().resPrefab());
    EXPECT_EQ(Ui().bundle.LoadImme(AbTag::Null, ePrefab, "assets/bundle/nothing.prefab"), nullptr);
}

TEST_F(Bundles, EveryLoaderRefusesAWrongChecksum) {
    ASSERT_TRUE(Configure());
    // The replacement is a well-formed archive with a form in it, so only the checksum can tell it
    // from the real one.
    CFileManager::WriteFile(served / "ui" / Hashed("shop"), Zip({{"templates/Shop/Form.xml", "<Node/>"}}));
    for (const auto type : {eWWW, eWeb, eFile}) {
        if (type == eFile) AbUtility::Current().abUri = served / "";
        AbUtility::Current().loadType = type;
        ASSERT_TRUE(Configure());
        const CAsset& form = Load();
        EXPECT_EQ(form.strError, "加载bundle失败");
        EXPECT_EQ(form.bundle()->strError, "加载bundle为空");
        UnloadAll();
    }
    // All 20 come from the two loaders that use the network; eFile reads the served folder and
    // adds none.
    EXPECT_EQ(Requests(Hashed("shop")), 20);
    EXPECT_FALSE(CFileManager::IsDirectoryExist(CFileManager::GetCachePath("BundleCache/" + Hashed("shop"))));
}

TEST_F(Bundles, ABadConfigurationIsNotInstalled) {
    const auto listing = [](const std::string& items) {
        return Zip({{"config.json", R"({"abConfItems": [)" + items + "]}"}});
    };
    // In order: an archive cut at 40 bytes, one without config.json, a listing without
    // abConfItems, three names with parent folders in them, two bundles that share a file name,
    // and two that depend on each other.
    const std::string cases[] = {
        listing("").substr(0, 40),
        Zip({{"other.json", "{}"}}),
        Zip({{"config.json", "{}"}}),
        listing(R"({"filename": "a", "fileHashName": "../a"})"),
        listing(R"({"filename": "a", "fileHashName": ".."})"),
        listing(R"({"filename": "a", "fileHashName": "a", "assetNames": ["assets/../b"]})"),
        listing(R"({"filename": "a", "fileHashName": "a"}, {"filename": "b", "fileHashName": "a"})"),
        listing(R"({"filename": "a", "fileHashName": "a", "dependencyList": ["b"]},
                   {"filename": "b", "fileHashName": "b", "dependencyList": ["a"]})")};
    for (const std::string& archive : cases) {
        CFileManager::WriteFile(served / "ui" / AbResConfig::kBundleName, archive);
        EXPECT_FALSE(Configure()) << &archive - cases;
    }
    EXPECT_FALSE(Ui().bundle.resConfig);
    // A bad archive is fetched five times before it is given up, which makes 40 requests for the
    // eight cases.
    EXPECT_EQ(Requests(AbResConfig::kBundleName), 5 * std::ssize(cases));
    CFileManager::WriteFile(served / "ui" / AbResConfig::kBundleName,
                            listing(R"({"filename": "a", "fileHashName": "a"})"));
    EXPECT_TRUE(Configure());
}

TEST_F(Bundles, ASceneArrivesFromItsBundleWithRisingProgress) {
    AwaitFirstScreen();
    ASSERT_TRUE(Configure());
    SceneLoader& loader = PortalSceneMgr::Instance().loader();
    loader.Load("", "Some/Folder/Shop.scene", Ui().PreLoadBundle("assets/bundle/shop.ab"));
    std::vector<int> progress;
    EXPECT_TRUE(robot.RunUntil([&] { return progress.emplace_back(loader.nProgress()) == 100; }));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // The figures fit one half for the bundle and four steps of 12.5 for the rest, rounded down:
    // 62.5 shows as 62 and 87.5 as 87.
    EXPECT_THAT(progress, testing::IsSupersetOf({0, 50, 62, 75, 87}));  // a sprite, two templates, the swap
    EXPECT_TRUE(robot.Find("/Stall"));
    EXPECT_FALSE(robot.Find("/LevelRoot"));
}

using Scenes = GameTest;

TEST_F(Scenes, EachCallbackRunsOnceForTheNextScene) {
    SaveAtLevel(2);
    AwaitFirstScreen();
    Content::Add("templates/Scenes/A.xml", R"(<Node><Node name="InA"/></Node>)");
    PortalSceneMgr& scenes = PortalSceneMgr::Instance();
    std::string heard;
    const auto hear = [&](const std::string& scene, LoadSceneMode) { heard += scene + " "; };
    scenes.LoadSceneSync("A", hear);
    scenes.LoadSceneSync("A", hear);
    EXPECT_EQ(scenes.loader().nProgress(), 50);
    const Ref<Node> first = robot.Until("/InA");
    // Scene A already stands, and asking for it again must leave its nodes alive; the reference
    // turns empty once its node is destroyed.
    scenes.LoadSceneSync("A");
    robot.RunFrames(10);
    EXPECT_TRUE(first);

    // Replaces the scene within the call, without waiting for a frame. The two earlier callbacks
    // are spent by now, so only the new one adds a third name.
    scenes.LoadSceneImme("A", hear);
    EXPECT_FALSE(first);
    EXPECT_EQ(heard, "Scenes/A Scenes/A Scenes/A ");
}

TEST(Archives, HostileOnesAreRefused) {
    const ZipFiles files{{"aa/b", std::string(1000, 'x')}, {"empty", ""}};
    const std::string good = Zip(files);
    EXPECT_EQ(Unzip(good), files);
    EXPECT_THROW(Unzip(good, {.bytes = 999}), ZipError);
    EXPECT_THROW(Unzip(good, {.files = 1}), ZipError);
    // Each path is as long as aa/b, so the sizes and offsets in the archive stay right and the
    // name alone is wrong.
    for (const char* path : {"../b", "/a/b", "a\\/b", "c:/b"})
        EXPECT_THROW(Unzip(ReplaceAll(good, "aa/b", path)), ZipError) << path;
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(Unzip(good.substr(0, length)), ZipError);

    // These four bytes are 1000 in little-endian order, the true size of aa/b; with 8 in their
    // place the archive states less than it unpacks to. The lengths are given because the strings
    // hold zero bytes.
    const std::string statedSize("\xE8\x03\0\0", 4), smaller("\x08\0\0\0", 4);
    EXPECT_THROW(Unzip(ReplaceAll(good, statedSize, smaller)), ZipError);
}

}  // namespace
}  // namespace pw
