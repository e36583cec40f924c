/*
 * Binds command names to calls on one Robot. The acting commands read their arguments and drive
 * the robot without touching the answer, while most of the looking commands fill the Json answer
 * with what the robot reports. Each handler holds the robot by reference, so the robot must live
 * for as long as a command can still be run.
 */
#include <algorithm>

#include "engine/robot/commands.h"
#include "engine/robot/node_report.h"
#include "engine/robot/robot.h"

namespace pw {
namespace {

double OnlyNumber(Arguments& arguments) {
    const double number = arguments.Number();
    arguments.End();
    return number;
}

// x is read first, then OnlyNumber reads y and ends the list, so the arguments "10 20" give {10,
// 20}.
Vec2 OnlyPoint(Arguments& arguments) {
    const double x = arguments.Number();
    return {x, OnlyNumber(arguments)};
}

// Keeps the order of the list. An empty list still gives an array, so the key that a caller sets
// with it is present either way.
template <class List, class Convert>
Json ArrayOf(const List& list, Convert convert) {
    Json array = Json::Array();
    for (const auto& item : list) array.Add(convert(item));
    return array;
}

void AddActing(Commands& commands, Robot& robot) {
    commands.Add("wait", [&](Arguments& arguments, Json&) { robot.Wait(OnlyNumber(arguments)); });
    commands.Add("until", [&](Arguments& arguments, Json&) {
        // The seconds come off the end before Rest takes what remains. The other way round, the
        // number would be swallowed as part of the text.
        const double seconds = arguments.LastNumberOr(Robot::kPatience);
        robot.Until(arguments.Rest(), seconds);
    });
    commands.Add("tap", [&](Arguments& arguments, Json&) { robot.Tap(arguments.Rest()); });
    commands.Add("press", [&](Arguments& arguments, Json&) { robot.Press(OnlyPoint(arguments)); });
    commands.Add("move", [&](Arguments& arguments, Json&) { robot.Move(OnlyPoint(arguments)); });
    commands.Add("release", [&](Arguments&, Json&) { robot.Release(); });
    commands.Add("type", [&](Arguments& arguments, Json&) { robot.Type(arguments.Verbatim()); });
    commands.Add("back", [&](Arguments&, Json&) { robot.Back(); });
    commands.Add("focus", [&](Arguments& arguments, Json&) {
        const std::string_view state = arguments.Rest();
        // Both words are checked because the comparison below would quietly treat a misspelling
        // such as "On" as off.
        if (state != "on" && state != "off") throw RobotError("the focus is on or off");
        robot.Focus(state == "on");
    });
}

void AddLooking(Commands& commands, Robot& robot) {
    commands.Add("screens", [&](Arguments&, Json& answer) {
        answer.Set("screens", ArrayOf(robot.Screens(), [](const std::string& path) { return Json(path); }));
    });
    commands.Add("node", [&](Arguments& arguments, Json& answer) {
        // The report's fields are copied one by one to the top level of the answer, not nested
        // under a key of their own.
        const Json report = ReportOn(robot.Require(arguments.Rest()), robot);
        for (const std::string& name : report.Names()) answer.Set(name, report.At(name));
    });
    commands.Add("targets", [&](Arguments&, Json& answer) {
        const auto describe = [](const Robot::Target& target) {
            const IVec2 point = target.point;
            return Json::Object({{"path", target.path}, {"x", point.x}, {"y", point.y}});
        };
        answer.Set("targets", ArrayOf(robot.Targets(), describe));
    });
    commands.Add("shot", [&](Arguments& arguments, Json&) { robot.Shot(arguments.Rest()); });
    commands.Add("draw", [&](Arguments& arguments, Json& answer) {
        constexpr double kMostFrames = 1e6;
        // Clamped before the cast, as converting a double beyond the range of int is undefined. So
        // -3 becomes 0, 2.7 becomes 2 and 1e9 becomes 1000000.
        const auto cost = robot.Draw(static_cast<int>(std::clamp(OnlyNumber(arguments), 0.0, kMostFrames)));
        answer.Set("ms", cost.milliseconds);
        answer.Set("draw_calls", cost.drawCalls);
    });
    commands.Add("faults", [&](Arguments&, Json& answer) {
        const auto describe = [](const Fault& fault) {
            return Json::Object({{"kind", fault.kind}, {"detail", fault.detail}});
        };
        answer.Set("faults", ArrayOf(robot.TakeFaults(), describe));
    });
}

}  // namespace

void AddRobotCommands(Commands& commands, Robot& robot) {
    AddActing(commands, robot);
    AddLooking(commands, robot);
}

}  // namespace pw
