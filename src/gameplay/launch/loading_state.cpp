/*
 * Prepares the game behind the loading form, then builds the level if need be and opens the first
 * screen. OnStateEnter sets up the shared data, settles where the reward configuration comes from
 * and starts the form, whose callback OnLoadFinish ends the launch. The configuration takes a path
 * of its own: a local load, a server reply or a time-out all end in StartLoadResource, which acts
 * once.
 */
#include "gameplay/launch/loading_state.h"

#include <cmath>

#include "assets/audio/audio_manager.h"
#include "assets/game_data.h"
#include "core/states/game_state_manager.h"
#include "core/timing/main_thread_handler.h"
#include "engine/base/time.h"
#include "engine/content/templates.h"
#include "engine/platform/application.h"
#include "gameplay/guide/tutorial/tutorial.h"
#include "gameplay/level/game_manage.h"
#include "gameplay/play/player_ctrl.h"
#include "state/cashout/cash_out_data.h"
#include "state/device/device_record.h"
#include "state/net/reply.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "state/sdk/base_sdk.h"
#include "state/sdk/push_messaging.h"
#include "ui/common/loading_forms.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/held_prizes.h"
#include "ui/moves/timers.h"

namespace pw {

PW_GAME_STATE(CLoadingState);

namespace {

constexpr int kFrameRate = 60;
constexpr int kLingerMillis = 1000;  // the loading form covers the first screen for this long
constexpr int kLastDirectLevel = 3;  // up to here a launch goes straight into the level
constexpr float kTouchDelay = 0.1f;
constexpr std::string_view kReplyLabel = "UserRewardConfigCallback";

/// True the first time that it is asked for a key, in the life of the save.
bool FirstTime(std::string_view key) {
    const Stored<int> done(key);
    if (done.Get() != 0) return false;
    done.Set(1);
    return true;
}

void LoadDeveloperTools() {
    Templates::Instantiate("Debug/Console");
    CUIManager::Instance().OpenForm(UIFormName::Canvas_Debug, true, false, false);
}

void OpenFirstScreen() {
    PlayerData& data = PlayerData::Intance();
    // An unfinished tutorial takes over the launch at any level. Otherwise level 3 still starts
    // directly and level 4 opens the main form.
    if (!NewGuideManager::IsFinished()) {
        NewGuideManager::Instance().GuideDO();
    } else if (data.GameLevel() > kLastDirectLevel) {
        OpenForm(UIFormName::MainForm);
    } else {
        // Going straight into the level costs one strength.
        data.SetStrength(data.Strength() - 1);
        OpenForm(UIFormName::GamePlayForm);
        PlayerCtrl::intance()->TouchEnable(kTouchDelay);
    }
}

}  // namespace

void CLoadingState::OnStateEnter() {
    GameStateBase::OnStateEnter();
    Application::Settings().targetFrameRate = kFrameRate;
    GameDataMgr::Instance().BaseResLoadFinish = false;
    PlayerDataManger::Instance().Utile = std::make_shared<Utile>();
    if (PlayerDataManger::isDebug()) LoadDeveloperTools();

    // What the last run won before it was killed lands first, so that the launch treats it as a quit's
    // payment: its keys, say, are cleared with the rest.
    PayHeldPrizes();
    PlayerData& data = PlayerData::Intance();
    // Added to what is there rather than set, and only once in the life of the save.
    if (FirstTime("strengthInit")) data.SetStrength(data.Strength() + PlayerData::FistGetStrength);
    data.SetRaffleCardNumber(0);

    // Set before CheckVersion, since TimeOut and the reply's timing depend on this flag and on
    // `st`.
    UserInfoTimeOut = true;
    st = Time::RealNow();
    CheckVersion();

    PushMessagingUtils::InitPushMessaging();
    // A stored 0 means full volume and anything else means silence, the reverse of what the key's
    // name suggests.
    PhoneModuieData::Instance().phoneMusicVolume = Stored<int>(KeyName::soundOn).Get() == 0 ? 1 : 0;
    if (CashOutData::Instance().EverGotUserData()) CashOutData::Instance().GetCashoutUserData();

    loadingForm = OpenForm<LaunchLoadingForm>(UIFormName::LoadingForm);
    // Started last, because OnLoadFinish relies on the data set up above.
    loadingForm->StartLoading([this](bool success) { OnLoadFinish(success); });
    loadingForm->StartProgress();
}

// The result is ignored, so the launch goes on after a failed load too.
void CLoadingState::OnLoadFinish(bool) {
    Application::Settings().targetFrameRate = kFrameRate;
    // Only the timer starts here: the form stays up while the level and the first screen appear
    // beneath it.
    AfterMillis(kLingerMillis, [] { CloseForm(UIFormName::LoadingForm); });
    AudioManager::Instance().PlayBGM(GameManage::intance()->bgClip);

    // Long frames slow game time, so the builder's own call may be yet to come.
    if (!PlayerData::Intance().LeveSpwanComple) GameManage::intance()->SpwanLeve();
    OpenFirstScreen();
}

void CLoadingState::CheckVersion() {
    if (RizadUdevEza::UserRewardUseLocal())
        LoadUserRewardFromLocal();
    else
        UserInfoComple = true;
}

void CLoadingState::LoadUserRewardFromLocal() {
    LoadConigDataMrg::LoadUserRewardFromLocal();
    StartLoadResource();
}

void CLoadingState::StartLoadResource() {
    // A reply can follow a time-out, or the other way round. Whichever comes second stops here, so
    // the toast form is opened once.
    if (std::exchange(UserRewardConfigComple, true)) return;
    UserInfoComple = true;
    OpenForm(UIFormName::ToastForm);
}

void CLoadingState::UserRewardConfigCallback(const std::string& arg) {
    // The wait is reported in whole milliseconds: from 10.0 to 11.25 seconds gives 1250. Only the
    // first reply in the life of the save is reported.
    if (FirstTime("getConfig"))
        RizadUdevEza::DataAPI("get_reward_config",
                              std::to_string(std::lround((Time::RealNow() - st) * 1000)));
    if (arg == "error") return StartLoadResource();
    // The reply is captured by copy, because the reference may be gone when the main thread gets
    // to it.
    MainThreadHandler::Enqueue([this, arg] { ReadServerConfiguration(arg); });
}

void CLoadingState::ReadServerConfiguration(const std::string& reply) {
    // A reply that cannot be read leaves the earlier configuration in place, and the launch goes
    // on all the same.
    if (auto config = ReadReply<UserRewardConfigDTO>(kReplyLabel, reply)) {
        UserInfoTimeOut = false;
        PlayerDataManger& rewards = PlayerDataManger::Instance();
        rewards.userRewardConfigDTO = std::move(config);
        // Read through the member, since `config` was moved from on the line before.
        rewards.SaveRewardMap(*rewards.userRewardConfigDTO);
        if (PlayerDataManger::isDebug())
            rewards.userRewardConfigDTOBeifeng =
                ReceiveAnalysis::GetConten(kReplyLabel, *SuccessfulContent(reply));
    }
    StartLoadResource();
}

void CLoadingState::TimeOut() {
    // Does nothing once a reply has been read or the time has run out before. After an "error"
    // reply the flag is still set, but StartLoadResource then returns at once.
    if (std::exchange(UserInfoTimeOut, false)) StartLoadResource();
}

}  // namespace pw
