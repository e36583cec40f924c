/*
 * Turns lines of text into calls on a GameRobot and gathers the results as JSON. GameCommands
 * starts from the general robot commands and adds the game's own; a handler takes its arguments in
 * order, acts through the robot and fills the answer if it has something to tell. The helpers
 * above it convert between JSON and the game's values. Reading or writing a preference leaves the
 * game unbooted, while the reports on calls and on the level boot it first.
 */
#include "app/driver/game_commands.h"

#include "app/driver/game_robot.h"
#include "engine/bridge/java.h"
#include "engine/robot/node_report.h"
#include "engine/scene/components/fields.h"
#include "gameplay/level/mountain.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

// Calls to this method are left out of the "calls" answer.
constexpr std::string_view kClockPoll = "getNetTimeStamp";

/// A number with a point or an exponent is stored as a float, and null deletes.
std::optional<Preference> ToPreference(std::string_view text) {
    const Json value = Json::Parse(text);
    if (value.IsNull()) return std::nullopt;
    // Comes before the search for a point below, so a quoted "1.5" stays a text.
    if (value.IsText()) return value.AsText();
    if (!value.IsNumber()) throw RobotError("a preference is a number or a text");
    // The spelling decides, not the value: 2 gives an integer, while 2.0 and 2e0 give a float.
    if (text.find_first_of(".eE") == text.npos) return value.AsInt();
    return value.AsFloat();
}

Json ToJson(const std::optional<Preference>& preference) {
    // A missing preference becomes JSON null, the same value that "set" takes to delete one.
    return preference ? std::visit([](const auto& value) { return Json(value); }, *preference) : Json();
}

Json TakeJavaCalls() {
    Json calls = Json::Array();
    for (const Java::RecordedCall& call : Java::TakeCalls()) {
        if (call.method == kClockPoll) continue;
        Json args = Json::Array();
        for (const JavaValue& argument : call.args) args.Add(argument.ToJson());
        calls.Add(Json::Object({{"class", call.className}, {"method", call.method}, {"args", args}}));
    }
    return calls;
}

// A null node gives JSON null, so a report can be made when there is no car or no plank.
Json PositionJson(Ref<Node> node) { return node ? PointJson(node->Position()) : Json(); }

void ReportLevel(GameRobot& robot, Json& answer) {
    robot.Boot();
    const PlayerData& data = PlayerData::Intance();
    Json mountains = Json::Array();
    for (const Ref<MountainCtrl>& mountain : data.NowLeveMountainList)
        mountains.Add(Json::Object({{"position", PositionJson(mountain->GetNode())},
                                    {"heading", mountain->Heading()},
                                    {"box", mountain->hadSupplyBox}}));
    const Ref<MountainCtrl> stop = MountainCtrl::Stop();
    // With no mountain to stop at there is no plank either: "hinge" is then null and "plank" is 0.
    const Ref<Node> plank = stop ? stop->roadTransform : nullptr;

    answer.Set("mountains", mountains);
    answer.Set("stop", data.NowCarStopMTId);
    answer.Set("car", PositionJson(data.car));
    answer.Set("hinge", PositionJson(plank));
    answer.Set("plank", plank ? plank->LocalScale().z : 0.f);
    answer.Set("ready", robot.IsReadyToPlay());
}

}  // namespace

Commands GameCommands(GameRobot& robot) {
    // The handlers below capture by reference but outlive this call. That works because they use
    // robot alone, which refers to the caller's object; a local of this function captured the same
    // way would dangle.
    Commands commands;
    AddRobotCommands(commands, robot);
    commands.Add("get", [&](Arguments& arguments, Json& answer) {
        answer.Set("value", ToJson(robot.Stored(arguments.Rest())));
    });
    commands.Add("set", [&](Arguments& arguments, Json&) {
        // The key must be taken first: what remains is the JSON value, which may hold spaces, as
        // in: set name "a b".
        const std::string_view key = arguments.Word();
        robot.Store(key, ToPreference(arguments.Rest()));
    });
    commands.Add("open", [&](Arguments& arguments, Json&) { robot.Open(arguments.Rest()); });
    commands.Add("ads", [&](Arguments& arguments, Json&) {
        AdMode mode{};
        ParseField(arguments.Rest(), mode);
        robot.Sdk().SetAdMode(mode);
    });
    commands.Add("calls", [&](Arguments&, Json& answer) {
        // Recording starts during the boot, so the calls of the first scene are in the answer too.
        robot.Boot();
        answer.Set("calls", TakeJavaCalls());
    });
    commands.Add("level", [&](Arguments&, Json& answer) { ReportLevel(robot, answer); });
    commands.Add("clock", [&](Arguments& arguments, Json&) { robot.ShiftClock(arguments.Number()); });
    commands.Add("zone", [&](Arguments& arguments, Json&) { robot.MoveZone(arguments.Word()); });
    return commands;
}

}  // namespace pw
