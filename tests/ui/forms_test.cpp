/*
 * Drives the form manager, and the forms, toasts, timers and reward offers that work with it,
 * through a booted game. The fixture closes what the game itself opened, so the orders and taps
 * seen in a test come from its own forms. Open registers a template, opens it and returns the
 * script inside, whose counters tell what reached it. Much of what is asked for takes effect only
 * as frames run, so the tests act, let the robot run frames or seconds, and then read the
 * counters, the sorting orders or what the robot sees.
 */
#include <fmt/format.h>

#include "core/events/event_router.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "state/sdk/sdk_names.h"
#include "support/game/game_test.h"
#include "ui/common/loading_forms.h"
#include "ui/common/phone_opener.h"
#include "ui/common/progress_bar.h"
#include "ui/common/toasts.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/timers.h"
#include "ui/utility/ui_names.h"
#include "ui/utility/ui_utility.h"

namespace pw {
namespace {

/// Counts what reaches a screen.
struct TallyForm final : BaseUIForm {
    // Binds anew at each opening. A script that comes back after a close would count one tap or
    // ping twice if its earlier bindings were still in place.
    void OnOpen() override {
        BaseUIForm::OnOpen();
        ++opens;
        BindClick("Button", [this] { ++taps; });
        Listen("ping", &TallyForm::Ping);
    }
    void Ping() { ++pings; }
    void Watch() {
        // A watched advertisement is counted as a ping and a refused one as a decline, so a test
        // can tell the two outcomes apart.
        OfferRewardedAd(*this, eEntranceType::wheel_ad,
                        {.rewarded = {&TallyForm::Ping, 0.3f}, .declined = [this] { ++declines; }});
    }

    int opens = 0, taps = 0, pings = 0, declines = 0;
};
PW_COMPONENT(TallyForm);

class Forms : public GameTest {
protected:
    Forms() {
        robot.Boot();
        robot.Wait(5);
        CUIManager::Instance().CloseAllForm({}, true, true);
    }

    /// Opens a form of that name with a button at `x`, and gives its script, kept in memory.
    std::shared_ptr<TallyForm> Open(const std::string& name, std::string_view settings = "", int x = 0) {
        Content::Add("templates/" + name + ".xml",
                     fmt::format(R"(<Node use="UI/Kit/Form"><CUIForm {}/><TallyForm/>
                                    <Node name="Button" at="{} 0"/></Node>)",
                                 settings, x));
        const Ref<TallyForm> form = OpenForm<TallyForm>(name);
        robot.RunFrames(1);
        // Shares ownership of the script, so a test can still read its counters, or ask whether it
        // exists, after its form is gone.
        return std::static_pointer_cast<TallyForm>(form->shared_from_this());
    }
};

// An order is the priority times 1000 plus ten times the place in the stack: High is first at
// Priority5 and gets 5010, A is second at the default priority and gets 3020. The place part stays
// below 1000, so place 123 gives 230, not 1230, and cannot climb into the next priority.
TEST_F(Forms, StackByPriorityThenByOpeningAndCloseUp) {
    const auto high = Open("High", R"(priority="Priority5")");
    const auto a = Open("A"), b = Open("B");
    EXPECT_EQ(a->myForm->m_sortingOrder, 3020);
    EXPECT_EQ(CUIManager::Instance().GetMaxSortingOrder(false), 5010);

    CloseForm("A");
    // The manager gives up a closed form at once, but it stays on screen until the next frame.
    // Then B moves down from place 3 to place 2, from 3030 to 3020.
    EXPECT_FALSE(GetForm("A"));
    EXPECT_TRUE(robot.Sees("A"));
    robot.RunFrames(1);
    EXPECT_FALSE(a->Exists());
    EXPECT_EQ(b->myForm->m_sortingOrder, 3020);
    EXPECT_EQ(b->myForm->CalculateSortingOrder(enFormPriority::Priority0, 123), 230);
}

TEST_F(Forms, TheNewestStaysOnTopWhenOthersCloseInItsFrame) {
    Open("A"), Open("B"), Open("C");
    CloseForm("A");
    CloseForm("B");
    // D opens while A and B are still waiting to be closed, and after that frame just C and D are
    // left. E then takes place 3, so a D still numbered as the fourth form would cover it.
    const auto d = Open("D");
    const auto e = Open("E", "", 200);
    robot.Tap("E", "Button");
    EXPECT_EQ(e->taps, 1);
    EXPECT_THROW(robot.Tap("D", "Button"), RobotError);
}

TEST_F(Forms, InputStopsAtTheFirstModalForm) {
    const auto bottom = Open("Bottom", "", -200);
    const auto modal = Open("Modal");
    // A form is modal unless told otherwise, but one with its input disabled is passed over. A tap
    // on Modal therefore gets through both Open and Deaf, while Bottom is cut off by Modal.
    Open("Deaf", R"(disableInput="true")");
    const auto open = Open("Open", R"(modal="false")", 200);
    robot.Tap("Open", "Button");
    robot.Tap("Modal", "Button");
    EXPECT_THROW(robot.Tap("Bottom", "Button"), RobotError);

    modal->CloseSelf();
    robot.RunFrames(1);
    robot.Tap("Bottom", "Button");
    EXPECT_EQ(open->taps + modal->taps + bottom->taps, 3);
}

TEST_F(Forms, ACoveringFormHidesThoseUnderItUnlessHiddenItself) {
    Open("Under");
    Open("Stays", R"(alwaysKeepVisible="true")");
    const auto cover = Open("Cover", R"(hideUnderForms="true")");
    EXPECT_FALSE(robot.Sees("Under"));
    EXPECT_TRUE(robot.Sees("Stays"));

    cover->myForm->Hide(HideByCustom);
    // Works out again who hides whom. Cover still has its setting, but as a hidden form it no
    // longer counts, so Under comes back.
    CUIManager::Instance().ResetAllFormHideOrShowState();
    robot.RunFrames(1);
    EXPECT_TRUE(robot.Sees("Under"));
    EXPECT_FALSE(robot.Sees("Cover"));
}

TEST_F(Forms, AFormShownAgainTakesBackItsOwnDrawOrder) {
    const Ref<CUIForm> form = Open("Shy")->myForm;
    const int order = form->canvas->SortingOrder();
    form->Hide(HideByCustom);
    form->Hide(HideByOtherForm);
    // Changes the canvas behind the form's back, so that the last check proves the order is
    // restored and was not merely left alone.
    form->canvas->SetSortingOrder(order + 1);
    form->Appear(HideByCustom);
    // The reasons for hiding are kept apart: taking one back shows nothing while the other still
    // holds.
    EXPECT_TRUE(form->IsHided());
    form->Appear(HideByOtherForm);
    EXPECT_FALSE(form->IsHided());
    EXPECT_EQ(form->canvas->SortingOrder(), order);
}

TEST_F(Forms, AFormReorderedLatestDrawsOverOneOfTheSameOrder) {
    const Ref<CUIForm> first = Open("First")->myForm, second = Open("Second")->myForm;
    const auto firstOnTop = [&] {
        const std::vector<Ref<Canvas>> drawn = Canvas::Drawn();
        // The list runs from back to front, so the canvas found later is the one on top.
        return std::ranges::find(drawn, first->canvas) > std::ranges::find(drawn, second->canvas);
    };
    constexpr int kShared = 7;
    first->SetDisplayOrder(kShared);
    second->SetDisplayOrder(kShared);
    ASSERT_EQ(first->m_sortingOrder, second->m_sortingOrder);
    EXPECT_FALSE(firstOnTop());
    // Giving a form the order it already has is not without effect: it becomes the latest and
    // moves in front.
    first->SetDisplayOrder(kShared);
    EXPECT_TRUE(firstOnTop());
}

TEST_F(Forms, APooledFormComesBackWithFreshBindings) {
    std::vector<std::string> closed;
    EventRouter::Instance().AddEventHandler<std::string>(UIEventID::UI_FORM_CLOSED,
                                                         [&](std::string path) { closed.push_back(path); });
    const auto form = Open("Pooled", R"(group="2")");
    // The form is already open, so this does not run OnOpen again. The two opens counted at the
    // end are the first one and the return as "POOLED", which also shows that letter case in a
    // path is ignored.
    CUIManager::Instance().OpenForm("Pooled", true);
    Open("Rival", R"(group="2")");
    EventDispatcher::Dispatch("ping");
    EXPECT_THAT(closed, testing::ElementsAre("Pooled"));
    EXPECT_EQ(form->pings, 0);

    EXPECT_EQ(OpenForm<TallyForm>("POOLED").Get(), form.get());
    robot.RunFrames(1);
    robot.Tap("Pooled", "Button");
    EventDispatcher::Dispatch("ping");
    EXPECT_EQ(std::tuple(form->opens, form->taps, form->pings), std::tuple(2, 1, 1));
    // The handler refers to a local list, so it must be gone before the test returns.
    EventRouter::Instance().ClearAllEvents();
}

TEST_F(Forms, AMissingTemplateOpensNothing) {
    EXPECT_FALSE(OpenForm("Nowhere"));
    EXPECT_FALSE(UIBase::Instance().OpenUIFrome("Nowhere"));
    EXPECT_THAT(Faults::Take(), testing::Each(testing::Field(&Fault::kind, "asset")));
    // Failed openings use up no place: the first real form still gets 3010.
    EXPECT_EQ(Open("First")->myForm->m_sortingOrder, 3010);
}

TEST_F(Forms, ATimerOutlivesItsScreenAndAnAdvertisementPaysOnlyWhenWatched) {
    const auto form = Open("Offer");
    robot.Sdk().SetAdMode(AdMode::Skip);
    form->Watch();
    robot.Wait(1);
    robot.Sdk().SetAdMode(AdMode::Reward);
    form->Watch();
    robot.Wait(1);
    EXPECT_EQ(std::pair(form->declines, form->pings), std::pair(1, 1));

    // The form closes before the 200 milliseconds are over, yet the ping arrives. The shared
    // pointer held here keeps its target alive until then.
    AfterMillis(200, {form.get(), &TallyForm::Ping});
    form->CloseSelf();
    robot.Wait(1);
    EXPECT_EQ(form->pings, 2);
}

TEST_F(Forms, TheLoadingBarRunsForThreeSecondsAndNeverGoesBack) {
    const auto loading = OpenForm<LaunchLoadingForm>(UIFormName::LoadingForm);
    bool done = false;
    loading->StartLoading([&](bool success) { done = success; });
    loading->SetProgress(0.5f, false);
    // The bar keeps its highest value, but the text follows the latest call and is cut, not
    // rounded: 0.426 reads as 42 %.
    loading->SetProgress(0.426f, false);
    EXPECT_EQ(loading->Child<ProgressBar>("Bar")->Value(), 0.5f);
    EXPECT_EQ(robot.Text(UIFormName::LoadingForm, "Percentage"), "Loading...42 %");

    loading->StartProgress();
    robot.Wait(2.9);
    EXPECT_FALSE(done);
    robot.Wait(0.2);
    EXPECT_TRUE(done);
}

TEST_F(Forms, TheWaitFormGivesUpOnlyAtTheCashOutPath) {
    OpenForm("Form/Canvas_NetLoading");
    OpenForm(UIFormName::NetLoading);
    robot.Wait(5.9);
    EXPECT_TRUE(robot.Sees("Form/Canvas_NetLoading"));
    robot.Wait(0.5);
    EXPECT_FALSE(robot.Sees("Form/Canvas_NetLoading"));
    EXPECT_TRUE(robot.Sees(UIFormName::NetLoading));
}

TEST_F(Forms, ANewToastRunsInFullEvenWhileTimeStands) {
    Time::SetScale(0);
    ToastManager::Instance().ShowToast("first");
    robot.Wait(0.5);
    ToastManager::Instance().ShowToast("second");
    // The second toast is now 1.5 seconds old and the first would be 2.0. Since a toast is gone by
    // 1.7, one still seen here must have had its time started afresh.
    robot.Wait(1.5);
    EXPECT_TRUE(robot.Sees("Prefab/Item_Toast"));
    EXPECT_EQ(robot.Text("Prefab/Item_Toast", "Toast/Text"), "second");
    robot.Wait(0.2);
    EXPECT_FALSE(robot.Sees("Prefab/Item_Toast"));
}

TEST_F(Forms, PhoneToastsStackAndRemoveThemselves) {
    UIBase::Instance().ShowToast("one");
    UIBase::Instance().ShowToast("two");
    EXPECT_EQ(robot.Require(UIPathName::PhoneTost).Get<Canvas>()->SortingOrder(), 10002);
    robot.Wait(1.9);
    EXPECT_FALSE(robot.Find(UIPathName::PhoneTost));
}

TEST_F(Forms, TheViewSizeFollowsTheScaler) {
    const Ref<CUIForm> form = Open("Sized")->myForm;
    Screen::SetSize({1500, 2000});
    // Until the form is matched, the height is held at 1334, so the width is 1334 * 1500 / 2000 =
    // 1000.5. Matching holds the width at 750 instead: the scale is 1500 / 750 = 2, the height
    // 1000, and 10 units become 20 pixels.
    EXPECT_NEAR(CUIUtility::GetViewSize(*form).x, 1000.5f, 0.01f);
    form->MatchScreen();
    EXPECT_EQ(CUIUtility::GetViewSize(*form), Vec2(750, 1000));
    EXPECT_EQ(form->ChangeFormValueToScreen(10), 20);
}

TEST(UiUtility, RemoveEmojiAlsoDropsMarkup) {
    // The accented and the Chinese letter take several bytes, as emoji do, and must survive; the
    // bar, the tags and the tab go.
    EXPECT_EQ(CUIUtility::RemoveEmoji("a😀|<b>é</b>\t中🌍"), "aé中");
}

}  // namespace
}  // namespace pw
