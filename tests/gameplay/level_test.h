#pragma once

#include "gameplay/level/mountain.h"
#include "gameplay/play/camera_ctrl.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"

namespace pw {

/// The real game, with a look at the level behind its screens.
class LevelTest : public GameTest {
protected:
    static PlayerData& Data() { return PlayerData::Intance(); }

    /// From 1.
    static MountainCtrl& Mountain(int number) { return *Data().NowLeveMountainList.at(number - 1); }
    static Vec3 PlaceOf(int number) { return Mountain(number).GetNode().Position(); }

    /// Lays the level out anew.
    static void Rebuild(int level) {
        Data().SetGameLevel(level);
        CameraCtrl::intance()->GameEndCamera();
    }

    /// Lays the current level out anew until it suits the test.
    template <class Suits>
    void RebuildUntil(Suits suits) {
        for (int tries = 0; !suits(); ++tries) {
            ASSERT_LT(tries, 200) << "no such level comes up";
            Rebuild(Data().GameLevel());
            robot.RunFrames(1);
        }
        if (!Data().car) Mountain(1).MySpwanCar();
        robot.Wait(1.1);  // the mountains rise
    }
};

}  // namespace pw
