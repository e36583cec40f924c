#pragma once

#include <algorithm>
#include <string>

#include "engine/bridge/java.h"
#include "engine/ui/pictures/image.h"
#include "prize/phone/phone_page.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/game_test.h"
#include "ui/common/phone_opener.h"
#include "ui/forms/form_paths.h"

namespace pw {

/// Plays the phone prize page. Unless a test says otherwise, the guide and all sign-ins are behind the
/// player.
class PhonePageTest : public GameTest {
protected:
    static constexpr std::string_view kPage = UIPathName::PhoneUIFrom;
    static constexpr std::string_view kResult = UIPathName::PhoneReward;
    static constexpr std::string_view kSignIn = UIPathName::PhoneSign;
    static constexpr std::string_view kSpinButton = "ChoujiangBg/RewardItems/StartButton";

    PhonePageTest() {
        SaveAtLevel(5);
        robot.Store("PhoneGuide", 1);
        robot.Store("HadSignDay", 7);
    }

    static std::string OnPage(std::string_view child) {
        return Robot::Join(kPage, std::string(PhonePageWidgets::RootStr).append(child));
    }
    static int Saved(std::string_view key) { return Stored<int>(key).Get(); }

    /// Uses up today's grants of a reward scene.
    static void Exhaust(const std::string& scene) {
        for (const RewardTier& tier : PlayerDataManger::Instance().RewardMap.at(scene)) tier->dayLimit = 0;
    }

    /// Whether the analytics event was sent since the last question.
    static bool WasReported(std::string_view event) {
        return std::ranges::any_of(Java::TakeCalls(), [&](const Java::RecordedCall& call) {
            return call.method == "statEvent" && call.args.at(0).As<std::string>() == event;
        });
    }

    PhoneModuieCtrl& OpenPage() {
        AwaitFirstScreen();
        Java::RecordCalls();
        const Ref<Node> page = UIBase::Instance().OpenUIFrome(kPage);
        robot.RunFrames(1);
        return *page->Get<PhoneModuieCtrl>();
    }

    /// Presses the back key, and tells whether that closed the page.
    bool GoBack() {
        robot.Back();
        robot.RunFrames(2);
        return !robot.Find(kPage);
    }

    /// Taps once the click debounce has passed.
    void TapLater(std::string_view path) {
        robot.Wait(1.05);
        robot.Tap(path);
    }

    void Acknowledge() { TapLater(Robot::Join(kResult, "Bg/Btn")); }

    std::string SpriteAt(std::string_view path) {
        return std::string(robot.Require(path).Get<Image>()->GetSprite().ShortName());
    }
};

}  // namespace pw
