/*
 * Checks the effects laid over forms by what reaches the screen: most tests open a form made of
 * inline XML, let some frames run, and then read pixels, sorting orders or nodes. The fixture
 * boots the game and clears its forms away, so that the form under test is what the pixels show.
 * Faults that a test provokes are taken with ExpectFault, since one left behind fails the test at
 * its end. The legacy frame needs no game and runs on the bare engine instead.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "assets/atlases/atlas_manager.h"
#include "assets/atlases/grey.h"
#include "assets/loading/asset_system.h"
#include "assets/resource_manager.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "engine/world/particle_emitter.h"
#include "support/engine_test.h"
#include "support/game/game_test.h"
#include "ui/effects/depth.h"
#include "ui/effects/flip_book.h"
#include "ui/effects/flying_icons.h"
#include "ui/effects/object_view.h"
#include "ui/effects/particle_scripts.h"
#include "ui/effects/touch_effect.h"
#include "ui/forms/form_manager.h"
#include "ui/legacy/frame.h"
#include "ui/legacy/scene_scripts.h"

namespace pw {
namespace {

// Opens each test's form on an emptied screen, and gives it "Spark" as an effect with a known
// look.
class Effects : public GameTest {
protected:
    Effects() {
        robot.Boot();
        robot.Wait(5);
        CUIManager::Instance().CloseAllForm({}, true, true);
        // One red particle that neither moves nor varies and lives for 99 s, so a pixel within it
        // reads the same whenever a test looks.
        AddTemplate("Spark", R"(<Node><ParticleEmitter burst="1" speed="0" size="300" lifetime="99"
                                      variety="0" colors="#FF0000"/></Node>)");
    }

    static void AddTemplate(std::string_view path, std::string xml) {
        Content::Add(fmt::format("templates/{}.xml", path), std::move(xml));
    }

    /// Opens the form "Host" with these children.
    Node& Host(std::string_view children) {
        // The children go in as an argument and not as part of the format, so braces in them would
        // do no harm.
        AddTemplate("Host", fmt::format(R"(<Node use="UI/Kit/Form">{}</Node>)", children));
        Node& form = robot.Open("Host");
        robot.RunFrames(2);
        return form;
    }

    /// Draws the screen, leaves it to be looked at, and gives it.
    TexturePtr Look(std::string_view name) {
        robot.Shot(PictureFile(folder, fmt::format("{}.png", name)));
        return Graphics::Capture();
    }

    // The centre of a screen of 750 by 1334. A test that changes the screen's size has to pick its
    // own point.
    static Color Middle() { return Graphics::Capture()->Pixel(375, 667); }
    // The gap between the strongest and the weakest channel: 1 for pure red, 0 for any grey.
    static float Colourfulness(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
};

TEST_F(Effects, ALoadedEffectIsDrawnOverItsFormAndFollowsItsOrder) {
    // The blue cover is a later sibling that fills the form, so red in the middle means that the
    // effect is drawn above it.
    Node& form =
        Host(R"(<Node name="Fx"><Framework.CUIParticleScript resPath="Spark" addSortingOrder="2"/></Node>
                         <Node name="Cover" anchor="stretch"><Image color="#0000FF"/></Node>)");
    const Ref<ParticleEmitter> spark = form.GetInTree<ParticleEmitter>();
    // The form's own order is 3010, and addSortingOrder adds 2. Priority5 lifts the form to 5010,
    // and the effect has to follow to 5012.
    EXPECT_EQ(spark->sortingOrder, 3012);
    EXPECT_GT(Middle().r, 0.9f);

    form.Get<CUIForm>()->SetPriority(enFormPriority::Priority5);
    EXPECT_EQ(spark->sortingOrder, 5012);
    // An order of -1 puts the effect just below its form, so the blue cover hides it.
    form.Child<UIDepth>("Fx")->order = -1;
    form.Child<UIDepth>("Fx")->ResetOrder();
    EXPECT_GT(Middle().b, 0.9f);
}

TEST_F(Effects, AFormsEffectIsReplacedByPathAndHiddenWithIt) {
    Node& form = Host(R"(<Node name="Fx"><CUIParticleScript/><Node name="Old"/></Node>
                         <Node name="Brief"><CUIParticleScript endlessPlay="false"/></Node>)");
    // The effect is loaded while the form is hidden, so the new node has to take on the hidden
    // state by itself: it is expected on layer 31 at once.
    form.Get<CUIForm>()->Hide(HideByCustom);
    form.Child<CUIParticleScript>("Fx")->LoadRes("Spark");
    EXPECT_FALSE(form.Find("Fx/Old"));
    EXPECT_EQ(form.Child("Fx/Spark")->Layer(), 31);
    EXPECT_EQ(form.GetInTree<ParticleEmitter>()->sortingOrder, 3010);
    // With endlessPlay off, the node is switched off while its form is hidden, and comes back on
    // with the form.
    EXPECT_FALSE(form.Child("Brief")->Active());

    form.Get<CUIForm>()->Appear(HideByCustom);
    robot.RunFrames(2);
    EXPECT_TRUE(form.Child("Brief")->Active());
    EXPECT_LT(Middle().g, 0.1f);

    // A path that cannot be loaded still removes the effect before it, and leaves one fault that
    // names the path in lower case.
    form.Child<CUIParticleScript>("Fx")->LoadRes("Nowhere");
    ExpectFault("nowhere");
    EXPECT_EQ(form.Child("Fx")->ChildCount(), 0);
}

TEST_F(Effects, AFormsEffectIsScaledToItsFormAndStillDrawn) {
    // A width of 600 in place of 750 gives a scale of 0.8, as match="0" goes by the width alone.
    // The particle's size of 300 thus becomes 240.
    Screen::SetSize({600, 1334});
    robot.RunFrames(2);
    Node& form = Host(R"(<CanvasScaler match="0"/>
                         <Node name="Fitted" at="0 400"><CUIParticleScript resPath="Spark" fixScaleToParticleSystem="true"/></Node>
                         <Node name="Unscaled"><CUIParticleScript fixScaleToForm="true"/>
                           <Node use="Spark"><ParticleEmitter size="1"/></Node></Node>)");
    const auto sparkSize = [&] { return form.Child<ParticleEmitter>("Fitted/Spark")->startSize; };
    EXPECT_NEAR(sparkSize(), 240, 0.1);
    // Loading again must start from the template's 300. Scaling the last result once more would
    // give 192.
    form.Child<CUIParticleScript>("Fitted")->LoadRes("Spark");
    EXPECT_NEAR(sparkSize(), 240, 0.1) << "a new effect is scaled once too";

    // The node's scale has to cancel the form's: 1.25 against 0.8 makes 1.
    EXPECT_NEAR(form.Child("Unscaled")->LocalScale().x * form.LocalScale().x, 1, 1e-4);
    // The middle of this screen is at x = 300, so the point lies 20 pixels beside it: inside a
    // particle some hundred pixels wide, but outside one that was a single pixel wide.
    const Color aside = Look("scaled_effects")->Pixel(320, 667);
    EXPECT_GT(aside.r - aside.g, 0.8f) << "one world unit is some hundred pixels";
}

TEST_F(Effects, ADepthLiftsGraphicsOverTheirLaterSiblings) {
    // Without the depth, the blue sibling would be drawn later and cover the red image.
    Node& form = Host(R"(<Node name="Lifted"><Image color="#FF0000"/><UIDepth isUI="true" order="3"/></Node>
                         <Node anchor="stretch"><Image color="#0000FF"/></Node>)");
    EXPECT_GT(Middle().r, 0.9f);
    form.Get<CUIForm>()->SetPriority(enFormPriority::Priority5);
    // Again the form's 5010, with the depth's order of 3 on top.
    EXPECT_EQ(form.Child<Canvas>("Lifted")->SortingOrder(), 5013);
}

TEST_F(Effects, ShadersAreFoundByNameAndTheSharedMaterialsGreyAndBlur) {
    // A found shader is either a built-in shading or has source of its own. An unknown name gives
    // an empty result and must not leave a fault.
    EXPECT_EQ(ABMgr::FindShader("ui/default_grey").value().shading, Shading::Grey);
    EXPECT_TRUE(ABMgr::FindShader("Game/UI/Effect/Wave").value().source);
    EXPECT_FALSE(ABMgr::FindShader("Nothing"));
    EXPECT_EQ(ABMgr::Instance().LoadImme(AbTag::Null, enResType::eMaterial, "Scenery/Sea")->resMaterial(),
              Material::Load("Scenery/Sea"));

    const Ref<Image> heart =
        Host(R"(<Node size="600"><Image sprite="UI/Icons/heart"/></Node>)").GetInTree<Image>();
    // Taken before the blur, as the picture to compare with. The blur has to change it and yet
    // keep the heart's colour, which only the grey material takes away.
    const TexturePtr sharp = Graphics::Capture();
    heart->SetMaterial(ShaderUtil::BlurEffevtMaterial());
    EXPECT_FALSE(std::ranges::equal(Look("blurred")->Texels(), sharp->Texels()));
    EXPECT_GT(Colourfulness(Middle()), 0.4f);
    heart->SetMaterial(ShaderUtil::GrayMaterial());
    EXPECT_LT(Colourfulness(Middle()), 0.01f);
}

TEST_F(Effects, TouchEffectsGoRoundAndEndAfterASecond) {
    const Ref<UITouchEffect> ring = Host(R"(<UITouchEffect effectTemplate="Model" maxEffectNum="2"/>
                                            <Node name="Model" use="Spark" active="false"/>)")
                                        .Get<UITouchEffect>();
    // These two use up maxEffectNum, so the third request has to take the oldest one again.
    const Ref<ParticleEmitter> first = ring->GetEffect(), second = ring->GetEffect();
    robot.Wait(0.6);
    EXPECT_EQ(ring->GetEffect(), first);
    // Now 1.2 s have passed. The first effect was started again at 0.6 s and has run for only 0.6
    // s, while the second is past its one second.
    robot.Wait(0.6);
    EXPECT_TRUE(first->IsRunning());
    EXPECT_FALSE(second->IsRunning());
    // Disabling the script ends what is still running, without waiting for its second to pass.
    ring->SetEnabled(false);
    EXPECT_FALSE(first->IsRunning());

    // A script without a template gives no effect, and its fault names the attribute that is
    // lacking.
    EXPECT_FALSE(ring->GetNode().Add<UITouchEffect>()->GetEffect());
    ExpectFault("effectTemplate");
}

TEST_F(Effects, ObjectsAreShownInAFormEachThroughItsOwnCamera) {
    AddTemplate("Posed", R"(<Node euler="-12 140 -10"><MeshRenderer model="Cars/Taxi"/></Node>)");
    Node& form = Host(R"(<Node use="UI/Kit/Mask"/><Node use="UI/Kit/Dialog"/>
                         <Node name="Car" size="512 512"><RawImage/><Obj3D2UI/></Node>
                         <Node name="Other" at="0 -500"><RawImage/><Obj3D2UI pixel="64"/></Node>
                         <Node name="Bad" at="0 500" size="0 0"><RawImage/><Obj3D2UI pixel="0 -4"/></Node>)");
    robot.Wait(0.5);
    // The car's picture is 512 wide around x = 375, so it begins at 119. A point at x = 100 shows
    // the bare dialog, whose colour the later checks compare with.
    const Color card = Graphics::Capture()->Pixel(100, 667);
    const Ref<Obj3D2UI> car = form.Child<Obj3D2UI>("Car"), other = form.Child<Obj3D2UI>("Other");
    for (const auto& view : {car, other}) view->SetData(Templates::Load("Posed"), 0.6f, 10, {0, -0.2f, 3});
    // The two objects stand 1000 units apart in the world, which keeps each out of the other
    // camera's picture.
    EXPECT_EQ(car->renderObj()->Position().x, 21000);
    EXPECT_EQ(other->renderObj()->Position().x, 22000);
    const TexturePtr picture = Look("object_in_form");
    EXPECT_NE(picture->Pixel(375, 667), card);
    // This point is inside the car's picture, which spans 119 to 631 across and 411 to 923 down,
    // but in a corner that the model leaves free.
    EXPECT_EQ(picture->Pixel(140, 900), card) << "the background is see-through";

    // The same view changes from a model to a particle effect, whose red then fills the middle.
    car->SetData(Templates::Load("Spark"), 600, 10, {0, 0, 3}, enUI3DType::eParticle);
    robot.RunFrames(2);
    EXPECT_GT(Middle().r - Middle().g, 0.8f);

    // No template empties the view, so the dialog behind it shows again.
    car->SetData(nullptr, 1, 10, {});
    robot.RunFrames(1);
    EXPECT_EQ(Middle(), card);
    // A view without any area cannot have a picture. It has to report a fault with its node's
    // name.
    form.Child<Obj3D2UI>("Bad")->SetData(Templates::Load("Posed"), 1, 10, {});
    ExpectFault("Bad");

    // A Ref reads as false once its node is destroyed, so this one tells whether the shown object
    // goes with the form.
    const Ref<Node> shown = other->renderObj();
    CloseForm("Host");
    robot.RunFrames(3);
    EXPECT_FALSE(shown);
}

TEST_F(Effects, AFormTurnsGreyAndBack) {
    Node& form = Host(R"(<Node use="UI/Kit/Mask"/>
                         <Node use="UI/Kit/Dialog"><Label on="Title/Text" text="Greyed"/></Node>
                         <Node name="A" size="240 240"><Image sprite="UI/Icons/heart"/></Node>
                         <Node name="B" use="UI/Kit/Button" at="0 -220"><Label on="Text" text="Go"/></Node>)");
    robot.Wait(0.5);
    const Color red = Middle();
    ASSERT_GT(Colourfulness(red), 0.4f);
    // Greying twice must not take the grey look for the original one: a single call with false has
    // to bring the exact colour back.
    for (int twice = 0; twice < 2; ++twice) AbAtlasMgr::Instance().SetGrey(form, true);
    EXPECT_LT(Colourfulness(Look("grey_form")->Pixel(375, 667)), 0.01f);
    // Both images share one grey material instead of having a copy each.
    EXPECT_EQ(form.Child<Image>("A")->GetMaterial(), form.Child<Image>("B")->GetMaterial());
    AbAtlasMgr::Instance().SetGrey(form, false);
    EXPECT_EQ(Middle(), red);
}

TEST_F(Effects, AFlipBookPlaysOnceAtAReleaseAndIsNotRestarted) {
    Node& form = Host(R"(<Node name="Book"><Image/><UIBookTween isLoop="false"
                           frames="UI/Icons/star, UI/Icons/key, UI/Icons/coin"/></Node>)");
    const auto frame = [&] { return form.Child<Image>("Book")->GetSprite().ShortName(); };
    // The second tap comes in the middle of the run. If it started the book again, 0.35 s later
    // the frame would be "key" once more; "coin" shows that the first run went on to 0.7 s.
    for (const char* expected : {"key", "coin"}) {
        robot.Press({375, 667});
        robot.Release();
        robot.Wait(0.35);
        EXPECT_EQ(frame(), expected);
    }
    robot.Wait(1);
    // Without a loop, the book stays on its last frame and reports that it has stopped.
    EXPECT_EQ(frame(), "coin");
    EXPECT_FALSE(form.Child<UIBookTween>("Book")->isPlaying);
}

TEST_F(Effects, ALoopingFlipBookHoldsItsLastFrameForThePauseAlone) {
    Node& form = Host(R"(<Node name="Book"><Image/><UIBookTween playOnAwake="true" tweenCD="1"
                           frames="UI/Icons/star, UI/Icons/key"/></Node>)");
    // The waits add up to 0.1, 0.35, 1.1 and 1.45 s. The last frame is still held at 1.1 s by the
    // pause of one second, and the first is back by 1.45 s.
    const std::pair<double, const char*> steps[] = {
        {0.1, "star"}, {0.25, "key"}, {0.75, "key"}, {0.35, "star"}};
    for (const auto& [wait, name] : steps) {
        robot.Wait(wait);
        EXPECT_EQ(form.Child<Image>("Book")->GetSprite().ShortName(), name) << wait;
    }
    EXPECT_TRUE(form.Child<UIBookTween>("Book")->isPlaying);
}

TEST_F(Effects, IconsFlyInAndThenTheLabelCounts) {
    Node& form = Host(R"(<Node name="Icon"><Image/></Node><Node name="Count"><Label text="5"/></Node>)");
    bool done = false;
    UITween::AddDiamond(form.Child<Image>("Icon"), form.Child<Label>("Count"), 5, 45, [&] { done = true; });
    robot.Wait(0.9);
    // The form has two children of its own, so the others are icons in flight. The label has to
    // keep its old number until they arrive.
    EXPECT_GT(form.ChildCount(), 3);
    EXPECT_EQ(robot.Text("Host:Count"), "5");
    robot.Wait(1.2);
    // After 2.1 s the icons are gone again, the label has counted from 5 to 45, and the callback
    // has run.
    EXPECT_EQ(form.ChildCount(), 2);
    EXPECT_EQ(robot.Text("Host:Count"), "45");
    EXPECT_TRUE(done);
}

TEST_F(Effects, SheetsGiveTheirSpritesByKeyAndByName) {
    AddTemplate("UI/Atlas/Shop", R"(<Node><AbAtlas spriteSheet="UI/Icons/apple, , fruitUI/apple"/></Node>)");
    const Sprite apple = Sprite::Load("UI/Icons/apple");
    EXPECT_EQ(ResourceManager::Instance().GetUISprite("Shop/apple"), apple);
    // A sprite is asked for as sheet and name together. A name alone, or a sheet that does not
    // exist, gives nothing and leaves no fault.
    EXPECT_FALSE(ResourceManager::Instance().GetUISprite("apple"));
    EXPECT_FALSE(ResourceManager::Instance().GetUIAtlas("Unbundled", "apple"));

    AbAtlasMgr& sheets = AbAtlasMgr::Instance();
    const Ref<Image> image = Host(R"(<Node><Image/></Node>)").GetInTree<Image>();
    // The sheet has no path yet, so there is nothing to get. The next line enters the path that
    // SetSprite loads from.
    EXPECT_FALSE(sheets.Get(enAtlas::Shop));
    sheets.m_atlasNameMap[enAtlas::Shop] = "UI/Atlas/Shop";
    sheets.SetSprite(image, enAtlas::Shop, "apple", false, true);
    // The sheet is loaded in the background, so the image is still empty right after the call and
    // has its sprite a moment later.
    EXPECT_FALSE(image->GetSprite());
    robot.Wait(0.2);
    EXPECT_EQ(image->GetSprite(), apple);
    EXPECT_EQ(image->GetNode().Rect().Size(), Vec2(192));
    // Sizes are kept as whole thousandths: 192 becomes 192000, and below, 12.5 becomes 12500 while
    // 0.0004 comes out as 0.
    EXPECT_EQ(sheets.Get(enAtlas::Shop)->GetUV("apple").width, 192000);

    const UVDetail detail = UVDetail::Create("", {12.5f, 1}, {0.0004f, 0}, {{0.5f, 0.25f}, {0.25f, 0.75f}});
    EXPECT_EQ(IVec2(detail.width, detail.x), IVec2(12500, 0));
    // The top left corner has the smaller x and the larger y of the given points, here 0.25 and
    // 0.75.
    EXPECT_EQ(detail.uvTL, Vec2(0.25f, 0.75f));
}

// Writes each call it gets into one shared string, so that a single comparison checks both the
// calls and their order across states.
struct TracedState final : UIState {
    TracedState(std::string& trace, char name) : trace(trace), name(name) {}
    void Note(const char* step) { trace += fmt::format("{}{} ", step, name); }
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnRemove() override { Note("remove"); }

    // Belongs to the test and is written to until the frame is destroyed, so it has to outlive the
    // frame.
    std::string& trace;
    char name;
};

struct PlainFrame final : UIFrame {};

using LegacyFrame = EngineTest;

TEST_F(LegacyFrame, StacksItsStatesAndUnwindsThemWhenDestroyed) {
    std::string trace;
    const Ref<Node> node = Build(R"(<Node><Node name="Panel"><Node name="Ok"/></Node></Node>)");
    const Ref<PlainFrame> frame = node->Add<PlainFrame>();
    for (const char name : {'A', 'B'}) frame->RegisterState(name, std::make_shared<TracedState>(trace, name));
    // A name can be registered once. The refused state is called C, so it would show up in the
    // trace if it had been taken after all.
    EXPECT_THROW(frame->RegisterState('A', std::make_shared<TracedState>(trace, 'C')), std::invalid_argument);
    // The unknown '?' changes nothing, not even pausing B. The second push of A pauses B and
    // resumes A instead of entering it again, as A is still on the stack.
    for (const char name : {'A', 'B', '?', 'A'}) frame->PushState(name);
    EXPECT_EQ(std::exchange(trace, ""), "enterA pauseA enterB pauseB resumeA ");

    UIConfigLegacy lookup(node, "Panel");
    // The part of the path before "Panel" is dropped, so the lookup works with any prefix. A path
    // without "Panel" finds nothing.
    EXPECT_EQ(lookup["Form/Panel/Ok"], node->Child("Panel/Ok"));
    EXPECT_FALSE(lookup["Ok"]);

    node->Destroy();
    RunFrames(1);
    // The stack of A, B, A is popped from the top, and each state uncovered is resumed before it
    // exits in its turn. Then each state is removed once, though A was on the stack twice.
    EXPECT_EQ(trace, "exitA resumeB exitB resumeA exitA removeA removeB ");
}

TEST_F(Effects, SceneScriptsWorkFromATemplate) {
    Node& form = Host(R"(<GlobalForm touchEffect="Touch"/><findChild/>
                         <Node name="Touch"/><Node name="Stand"><RoleCtrl/></Node>)");
    EXPECT_FALSE(form.Child("Touch")->Active());
    EventDispatcher::Dispatch(RoleCtrl::kLoadEvent, 7);
    // No frame runs between the event and this check, so the model has to be in place when the
    // dispatch returns.
    EXPECT_EQ(form.Child("Stand/Orc")->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace pw
