#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "gameplay/guide/guide_keys.h"

namespace pw {

class CameraCtrl;
class NPCCtrl;

/// Plays the first-run tutorial: the guide's welcome, the way back to the start and the car's arrival.
/// Each step is stored before it runs, so that the next launch resumes there.
class NewGuideManager final : public CMonoSingleton<NewGuideManager> {
public:
    static NewGuuidStep GetGuideStep();
    static bool IsFinished() { return GetGuideStep() == NewGuuidStep::END; }

    /// Runs the stored step. The level must be built.
    void GuideDO();

    /// Goes on to the next step.
    void GuideStepEnd();

    /// Turns the camera through the rest of `pathRos`.
    void cameraRotion();

    void Describe(Fields& fields) override;

private:
    void NPC_GO_Step();
    Routine SpeakIfTheGuideIsLost();
    void ApproachGuide();
    void GameStarStep();
    void OpenLevel();
    void CarMove();
    void GuideEnd();
    Ref<Node> cameraTra() const;

    Ref<CameraCtrl> cameraCtrl;
    Ref<Node> npc;
    Ref<NPCCtrl> npcCtr;
    std::vector<Vec3> pathRos;  // the camera's angles on its way to the guide
    float time = 0;             // how long that way takes
    int rotionNum = 0;
};

}  // namespace pw
