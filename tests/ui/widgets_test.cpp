/*
 * Drives the paged view, nested scrolling and several small widgets in real forms, then reads back
 * positions, sizes and sprites. The paging tests share one view, which ShowPages must set before
 * Dots or Pull is of use. Timing matters throughout: the waits add up from step to step, and each
 * expected value holds only at that moment.
 */
#include "core/utility/values/text_helpers.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "ui/form_test.h"
#include "ui/paging/page_bar.h"
#include "ui/paging/paged_view.h"
#include "ui/utility/text_manager.h"
#include "ui/widgets/backdrop_adapter.h"
#include "ui/widgets/keyed_label.h"
#include "ui/widgets/money_badge.h"

namespace pw {
namespace {

// Holds the page view of the form shown last, so a test calls ShowPages before it uses the other
// helpers.
class Widgets : public FormTest {
protected:
    void ShowPages() { pages = Show("", "Test/Toolkit").GetInTree<ScrollViewPage>(); }

    /// The dots from the left, once the view has come to rest, which must be on its page.
    std::string Dots() {
        // Pages are 640 wide, so page 2 rests at -1280. The wait counts towards the timing of the
        // tests that call this.
        robot.Wait(0.6);
        EXPECT_EQ(pages->Content()->Rect().AnchoredPosition().x, -640 * pages->Index());
        std::string dots;
        for (const Ref<Node>& dot : pages->Child("Dots")->Children())
            if (dot->Active()) dots += dot->Get<Toggle>()->IsOn() ? 'O' : '.';
        return dots;
    }

    /// Drags, and rests before it lets go.
    void Pull(Vec2 from, Vec2 to, double rest) {
        // The frame after the press lets the view see the finger down before it moves. The rest
        // decides how the release is read: 0.1 seconds still counts as a swipe, 0.3 as a slow
        // pull.
        robot.Press(from);
        robot.RunFrames(1);
        robot.Move(to);
        robot.Wait(rest);
        robot.Release();
    }

    Ref<ScrollViewPage> pages;
};

TEST_F(Widgets, ASwipeTurnsOnePageAndASlowPullSettlesOnTheNearest) {
    ShowPages();
    EXPECT_EQ(Dots(), "O..");
    // Each pull starts from the page the one before left. A quick 50 turns a page, a slow 250
    // falls back because it is less than half of 640, and a slow 400 goes on. Swipes past either
    // end change nothing.
    const struct {
        float from, to;
        double rest;
        const char* dots;
    } pulls[] = {{400, 450, 0.1, "O.."}, {400, 350, 0.1, ".O."}, {400, 150, 0.3, ".O."},
                 {600, 200, 0.3, "..O"}, {400, 350, 0.1, "..O"}, {400, 450, 0.1, ".O."}};
    for (const auto& [from, to, rest, dots] : pulls) {
        Pull({from, 150}, {to, 150}, rest);
        EXPECT_EQ(Dots(), dots) << from << " to " << to;
    }
    Pull({400, 100}, {360, 200}, 0.1);
    EXPECT_EQ(Dots(), ".O.") << "more down than sideways";
}

TEST_F(Widgets, PagesTurnByThemselvesExceptUnderAFinger) {
    ShowPages();
    const auto bar = pages->GetNode().Get<ScrollViewPageBar>();
    bar->SetTipsCount(3);
    // Going left from the first page wraps round to the last.
    pages->MoveToL();
    EXPECT_EQ(Dots(), "..O");
    bar->Play();
    robot.Wait(2);
    // The finger rests for 4 seconds and no page turns. The count then starts afresh: had the 2
    // seconds before the pull still counted, the page would turn too early for the next check.
    Pull({400, 150}, {420, 150}, 4);
    robot.Wait(2);
    EXPECT_EQ(Dots(), "..O");
    robot.Wait(0.5);
    EXPECT_EQ(Dots(), "O..");

    // A negative count shows no dots, and an index of 99 is held to the last page, 2.
    bar->SetTipsCount(-1);
    pages->MoveToIndex(99);
    EXPECT_EQ(Dots(), "");
    EXPECT_EQ(pages->Index(), 2);
    // With no pages left the turning goes on without harm and the index returns to 0.
    pages->Content()->DestroyChildren();
    robot.Wait(4);
    EXPECT_EQ(pages->Index(), 0);
}

TEST_F(Widgets, ADragThatTurnsACornerMovesBothNestedViews) {
    // The paths start at the inner content: three levels up is H, one level up is V. Inertia is
    // off so that the views stop exactly where the drag leaves them.
    Node& root = Show(R"(
        <Node name="H" size="600"><ScrollView horizontal="true" vertical="false" inertia="false"/>
          <Node name="Content" size="2000 600">
            <Node name="V" size="600"><ScrollView inertia="false"/>
              <Node name="Content" size="600 2000"><Graphic/><UIDoubleScrollRect hScroll="../../.." vScroll=".."/></Node>
            </Node>
          </Node>
        </Node>)");
    robot.Press({375, 667});
    // Each step moves only the view of its larger direction. The steps are 50 left and 5 up, 5
    // left and 100 up, then 30 left, so H moves by 50 + 30 = 80 and V by 100.
    for (const Vec2& point : {Vec2(325, 662), Vec2(320, 562), Vec2(290, 562)}) {
        robot.Move(point);
        robot.RunFrames(1);
    }
    robot.Release();
    robot.RunFrames(1);
    EXPECT_NEAR(root.Child("H/Content")->Rect().AnchoredPosition().x, -80, 0.1f);
    EXPECT_NEAR(root.Child("H/Content/V/Content")->Rect().AnchoredPosition().y, 100, 0.1f);
    EXPECT_TRUE(root.Child<ScrollView>("H/Content/V")->Enabled());
}

TEST_F(Widgets, AMoneyBadgeFitsItsTextUntilHalfASecondAfterTheFirstCall) {
    const Ref<Node> badge =
        Show("<Node name='B'><Image/><LocalMneyautoRect/><Node name='Text' size='100 40'/></Node>")
            .Child("B");
    const auto sizeFor = [&](float textWidth) {
        badge->Child("Text")->Rect().SetSizeDelta({textWidth, 40});
        robot.Wait(0.3);
        return badge->Rect().Size();
    };
    // The badge is the text's width plus 24. At 0.3 seconds a width of 150 is still followed, at
    // 0.6 a width of 200 is not: the explicit call in between does not renew the half second, or
    // it would last until 0.8.
    EXPECT_EQ(sizeFor(100), Vec2(124, 54));
    badge->Get<LocalMneyautoRect>()->AutoRect();
    EXPECT_EQ(sizeFor(150), Vec2(174, 54));
    EXPECT_EQ(sizeFor(200), Vec2(174, 54));
}

TEST_F(Widgets, FramesPlayInOrderAndPauseOnTheLast) {
    const auto image = Show(
                           "<Node><Image/><UIGif frames='UI/Icons/star, UI/Icons/key' pause='1'/></Node>"
                           "<Node><UIGif/></Node>")
                           .GetInTree<Image>();
    // The waits add up to 0.1, 0.35, 1.35 and 1.65 seconds, so the last frame stays for its pause
    // of 1 before the first returns.
    const std::pair<double, const char*> steps[] = {{0.1, "star"}, {0.25, "key"}, {1, "key"}, {0.3, "star"}};
    for (const auto& [wait, name] : steps) {
        robot.Wait(wait);
        EXPECT_EQ(image->GetSprite().ShortName(), name);
    }
    Show("<Node><UIGif frames='UI/Icons/star'/></Node>");
    ExpectFault("Image");
}

TEST_F(Widgets, ABackdropGrowsWithATallScreenAndAKeyedLabelWaitsForTexts) {
    Node& root = Show(R"(<Node anchor="stretch"><Image sprite="UI/Icons/star"/><SceneBGAdapter/></Node>
                         <Node size="400 80"><Label text="own"/><CUILocalization key="hello"/></Node>)");
    // The label keeps its own text while there is no text map. Texts are stored under the Java
    // hash of their key, so the entry must be added by that hash for SetKey to find it.
    EXPECT_EQ(root.GetInTree<Label>()->Text(), "own");
    CTextManager::Instance().m_textMap.emplace().Add(StringExtension::JavaHashCode("bye"), "Goodbye");
    root.GetInTree<CUILocalization>()->SetKey("bye");
    EXPECT_EQ(root.GetInTree<Label>()->Text(), "Goodbye");

    Screen::SetSize({375, 1334});
    SceneBGAdapter::ChangeBGSize(root.GetInTree<Image>());
    // The picture is 192 each way and doubles to 384 on this narrow screen.
    EXPECT_EQ(root.ChildAt(0).Rect().Size(), Vec2(2 * 192));
}

}  // namespace
}  // namespace pw
