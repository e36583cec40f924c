/*
 * Runs the first-run tutorial as a chain of stored steps. GuideDO reads the stored step and starts
 * it, and GuideStepEnd stores the following one and calls GuideDO again, until GuideEnd closes the
 * tutorial. The welcome and the return to the start finish with a line on the tutorial form, whose
 * button calls GuideStepEnd. The car's step has no line and goes on by itself when the drive is
 * over.
 */
#include "gameplay/guide/tutorial/tutorial.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "gameplay/guide/tutorial/guide_character.h"
#include "gameplay/guide/tutorial/tutorial_form.h"
#include "gameplay/hud/car_entrance.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/level/mountain.h"
#include "gameplay/play/camera_ctrl.h"
#include "gameplay/play/player_ctrl.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr std::string_view kStepKey = "NewGuideStep";
constexpr int kTaskText = 171;

// The camera looks over the level, swoops down, closes in on the guide, and returns to the start.
constexpr Vec3 kOverview{8.49f, 16.4f, -5.31f}, kOverviewAngles{33.51f, -41.26f, 1.66f};
constexpr Vec3 kEndOfSwoop{0.75f, 8.04f, 3.68f};
constexpr Vec3 kCloseUp{1.04f, 3.98f, 3.34f}, kCloseUpAngles{19.5f, -40.72f, -1.47f};
constexpr Vec3 kPlayViewAngles{29.2f, -41.2f, 0};  // at kCameraStart
constexpr float kOverviewSeconds = 1.3f, kSwoopSeconds = 0.75f, kGlideSeconds = 1;
constexpr int kPauseBeforeTaskMillis = 500;

}  // namespace

PW_COMPONENT(NewGuideManager);

void NewGuideManager::Describe(Fields& fields) { fields("camera", cameraCtrl); }

// A stored number below NPC_GO is read as NPC_GO and one above END as END, so GuideStepEnd also
// counts on from a valid step.
NewGuuidStep NewGuideManager::GetGuideStep() {
    const auto stored = static_cast<NewGuuidStep>(Stored<int>(kStepKey).Get());
    return std::clamp(stored, NewGuuidStep::NPC_GO, NewGuuidStep::END);
}

Ref<Node> NewGuideManager::cameraTra() const { return cameraCtrl->GetNode(); }

void NewGuideManager::GuideDO() {
    if (IsFinished()) return GuideEnd();
    // The form must be open before the step runs, because Say drops a line that has no form to
    // show it.
    OpenForm(UIFormName::NewGuideForm);
    switch (GetGuideStep()) {
        case NewGuuidStep::NPC_GO: return NPC_GO_Step();
        case NewGuuidStep::GameStar: return GameStarStep();
        case NewGuuidStep::CarMove: return CarMove();
        default: return;
    }
}

void NewGuideManager::GuideStepEnd() {
    Stored<int>(kStepKey).Set(static_cast<int>(GetGuideStep()) + 1);
    GuideDO();
}

void NewGuideManager::NPC_GO_Step() {
    const LevelRun& run = PlayerData::Intance();
    // The car stays out of the camera's flight until LineCarUp shows it again.
    if (run.car) run.car->SetActive(false);
    npc = Templates::Instantiate(
        "NPC/NPC", run.SpwanMountainList.at(run.SpwanMountainList.size() - 1)->Child("NpcRoot"));
    npcCtr = npc->Get<NPCCtrl>();
    StartRoutine(SpeakIfTheGuideIsLost());

    pathRos = {kOverviewAngles, kCloseUpAngles};
    time = kSwoopSeconds;
    // Placed at once, because the move itself waits 1.3 seconds before it leaves this point.
    cameraTra()->SetPosition(kOverview);
    Tweens::MoveAlong(cameraTra(), {kOverview, kEndOfSwoop}, time)
        .Linear()
        .After(kOverviewSeconds)
        .Then({this, &NewGuideManager::ApproachGuide});
}

// A level that is built anew takes the guide with it, and only his line brings the button that leads on.
Routine NewGuideManager::SpeakIfTheGuideIsLost() {
    while (npc) co_await NextFrame();
    // GameStarStep destroys the guide too, but the next step is stored by then. This check keeps
    // the welcome from coming up over that step.
    if (GetGuideStep() == NewGuuidStep::NPC_GO) NewGuideFormCtrl::Say(NPCCtrl::kWelcomeText);
}

void NewGuideManager::ApproachGuide() {
    Tweens::Turn(cameraTra(), kCloseUpAngles, kGlideSeconds).Linear();
    // A guide lost during the glide is skipped here, and SpeakIfTheGuideIsLost says the line in
    // his place.
    Tweens::Move(cameraTra(), kCloseUp, kGlideSeconds).Linear().Then([guide = npcCtr] {
        if (guide) guide->MoveToCenter();
    });
}

void NewGuideManager::GameStarStep() {
    PlayerData& player = PlayerData::Intance();
    player.SetStrength(player.Strength() - 1);
    OpenLevel();
    if (npc) npc->Destroy();

    Tweens::Turn(cameraTra(), kPlayViewAngles, kGlideSeconds).Linear();
    Tweens::Move(cameraTra(), kCameraStart, kGlideSeconds).Then([] {
        AfterMillis(kPauseBeforeTaskMillis, [] { NewGuideFormCtrl::Say(kTaskText); });
    });
}

void NewGuideManager::OpenLevel() {
    // The screen comes first: it replaces the car as it opens and, while the tutorial is
    // unfinished, leaves the new one to be lined up here.
    OpenForm(UIFormName::GamePlayForm);
    LineCarUp();
}

void NewGuideManager::CarMove() {
    if (!GamePlayForm::Current()) OpenLevel();  // a launch that resumes here
    DriveCarIn(0).Then({this, [this] {
                            PlayerData::Intance().car->Child("jiantou")->SetActive(true);
                            GuideStepEnd();
                        }});
}

void NewGuideManager::GuideEnd() {
    CloseForm(UIFormName::NewGuideForm);
    // GamePlayForm::OnFrame leaves the banner alone until this key is `end`.
    SetGuideKey(GuideStep::end);
    PlayerCtrl::intance()->TouchEnable(0.1f);

    const auto& mountains = PlayerData::Intance().NowLeveMountainList;
    const Ref<MountainCtrl> last = mountains.at(mountains.size() - 1);
    last->hadSupplyBox = true;
    last->SpwanSupplyBox();

    const Stored<int> rulesShown{KeyName::hadShowGuidWatch};
    // GuideDO leads here again whenever it is called after the tutorial, so this flag keeps the
    // rules from opening a second time.
    if (rulesShown.Get() != 0) return;
    OpenForm(UIFormName::GuideWacth);
    rulesShown.Set(1);
}

// The counter rises before it is read, so entry 0 is skipped as the starting angle. With two
// entries, the first call turns to entry 1, and the call at the end of that turn stops.
void NewGuideManager::cameraRotion() {
    const int turns = static_cast<int>(pathRos.size());
    if (++rotionNum >= turns) return;
    Tweens::Turn(cameraTra(), pathRos[static_cast<size_t>(rotionNum)], static_cast<float>(turns) / time)
        .Linear()
        .Then({this, &NewGuideManager::cameraRotion});
}

}  // namespace pw
