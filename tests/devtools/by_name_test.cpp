/*
 * Builds toolkit components from markup by their element names and puts them through the life of a
 * form. Each case is shown, copied, dragged across and closed, and passes if the engine reports no
 * fault on the way. A second test scrolls the table demo and closes it by its own button.
 */
#include <fmt/format.h>

#include "ui/form_test.h"

namespace pw {
namespace {

using ByName = FormTest;

TEST_F(ByName, EveryToolkitComponentLivesOnAFormIsCopiedPressedAndDestroyedWithoutAFault) {
    // The element is left open on purpose, so that a case can put children into the scroll view
    // before closing it.
    const std::string view = "<Node name='V' use='UI/Kit/ScrollView'>";
    const std::string cases[] = {
        "<AbAtlas/><AbBookRes objs='a, b'/><AtlasTest/><TableTest/><findChild/><RoleCtrl/><SceneBGAdapter/>",
        "<CUIGrey/><UIDepth "
        "autoSetOrder='true'/><UITouchEffect/><ParticleScaler/><ParticleSystemPoolComponent/>",
        "<CUIParticleScript/><Framework.CUIParticleScript/>",
        "<CUIInputHandler/><EventTriggerListener/><CUIRepeatButton/><UIButtonTween/><EmptySelectable/>",
        "<CUIEventScript/><CUIToggle/><UIDoubleScrollRect/><SelectOnClick/><EmptySelectable/>",
        "<Canvas/><KarstGraphicRaycaster mode='Karst_tile'/><Image/><CUIEventScript/>",
        "<Canvas/><GameGraphicRaycaster mode='Game_tile'/><Image/><CUIEventScript/>",
        "<Image/><UIGif/><UIBookTween playOnAwake='true'/>",
        "<Image/><LocalMneyautoRect/><Node name='Text'><Label/><CUILocalization key='a'/></Node>",
        "<RawImage/><Obj3D2UI/>",
        "<ScrollViewPage/><ScrollViewPageBar playInterval='0.1'/><EmptySelectable/>",
        "<CUIList count='3' template='Row'/>" + view + "</Node><Node name='Row'><CUIListElement/></Node>",
        "<CUIListView count='3' template='Row' viewMask='V/Viewport' content='V/Viewport/Content'/>" + view +
            "</Node><Node name='Row'><CUIListCell/></Node>",
        view + "<CUITableView on='Viewport/Content'/></Node>",
        "<HttpTest/><GlobalForm/><StartRoutineTool/><ScreenShotManager/>"};
    for (const std::string& components : cases) {
        // Names the case in a failure, since all cases share the same checks.
        SCOPED_TRACE(components);
        Node& host = Show(fmt::format("<Node name='It' size='300'>{}</Node>", components));
        // The copy joins the original on the same form, so both live, take input and are destroyed
        // together.
        host.Child("It")->Clone(host);
        robot.Wait(0.2);
        robot.Drag({375, 667}, {320, 600}, 0.1);
        form->Close();
        // Gives the closed form some frames to be destroyed, so that faults raised at that point
        // are caught within the case that caused them.
        robot.RunFrames(3);
        ExpectNoFaults();
    }
}

TEST_F(ByName, TheTableDemoScrollsAndCloses) {
    constexpr std::string_view kDemo = "Debug/Canvas_TableDemo";
    robot.Open(kDemo);
    robot.Wait(0.5);
    robot.Drag({375, 1000}, {375, 400}, 0.3);
    // After a drag of 600 units the first row is gone from the tree, not merely out of view,
    // because the table gives up rows that leave the viewport.
    EXPECT_FALSE(robot.Find(Robot::Join(kDemo, "Mask/Bg/Table/Viewport/Content/Item_0")));
    robot.Tap(kDemo, "Mask/Bg/Close");
    robot.RunFrames(2);
    EXPECT_FALSE(GetForm(kDemo));
}

}  // namespace
}  // namespace pw
