/*
 * Counts heap requests over stretches of play, one frame at a time, through the thread's
 * allocation counter. Holding leaves the plank released, and Driving picks up from there, so they
 * must run in that order.
 */
#include "bench/quiet_frames.h"

#include "bench/allocations.h"
#include "engine/platform/display/screen.h"
#include "gameplay/level/mountain.h"
#include "gameplay/play/plank_rules.h"
#include "state/player/player_data.h"

namespace pw::bench {
namespace {

template <class Condition>
Stretch RunWhile(GameRobot& robot, Condition holds) {
    Stretch stretch;
    // The condition is tested before each frame, so a stretch may be empty. Whatever `holds`
    // allocates between frames is counted too, so it should allocate nothing.
    for (const int64_t before = AllocationCount(); holds(stretch.frames); ++stretch.frames) {
        robot.RunFrames(1);
        stretch.allocations = AllocationCount() - before;
    }
    return stretch;
}

}  // namespace

Stretch Waiting(GameRobot& robot) {
    constexpr int kFrames = 600;
    return RunWhile(robot, [](int frames) { return frames < kFrames; });
}

Stretch Holding(GameRobot& robot) {
    const Ref<MountainCtrl> from = MountainCtrl::Stop();
    robot.Press(Vec2(Screen::Size()) / 2.f);
    // Lets the work that the press sets off pass before counting begins.
    robot.RunFrames(2);
    const Stretch stretch = RunWhile(robot, [&](int) {
        // With a spawnSpeed of 0.2 and a length of 5, holding ends once the scale reaches 4.9.
        return from->roadTransform->LocalScale().z + spawnSpeed / 2 < from->LengthToNext();
    });
    robot.Release();
    return stretch;
}

Stretch Driving(GameRobot& robot) {
    constexpr float kTop = 1;  // from a mountain's centre: beyond this, the car is on the plank
    const Ref<MountainCtrl> from = MountainCtrl::Stop();
    const Vec3 start = from->GetNode().Position(), end = from->Next()->GetNode().Position();
    const auto onPlank = [&] {
        const Vec3 car = PlayerData::Intance().car->Position();
        return glm::distance(car, start) > kTop && glm::distance(car, end) > kTop;
    };
    // The frames before the car sets out are run here, uncounted.
    if (!robot.RunUntil(onPlank)) throw RobotError("the car does not set out");
    return RunWhile(robot, [&](int) { return onPlank(); });
}

}  // namespace pw::bench
