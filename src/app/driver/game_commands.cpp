#include "app/driver/game_commands.h"

#include "app/driver/game_robot.h"
#include "engine/bridge/java.h"
#include "engine/scene/fields.h"

namespace pw {
namespace {

constexpr std::string_view kClockPoll = "getNetTimeStamp";

/// A number with a point or an exponent is stored as a float, and null deletes.
std::optional<Preference> ToPreference(std::string_view text) {
    const Json value = Json::Parse(text);
    if (value.IsNull()) return std::nullopt;
    if (value.IsText()) return value.AsText();
    if (!value.IsNumber()) throw RobotError("a preference is a number or a text");
    if (text.find_first_of(".eE") == text.npos) return value.AsInt();
    return value.AsFloat();
}

Json ToJson(const std::optional<Preference>& preference) {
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

}  // namespace

Commands GameCommands(GameRobot& robot) {
    Commands commands;
    AddRobotCommands(commands, robot);
    commands.Add("get", [&](Arguments& arguments, Json& answer) {
        answer.Set("value", ToJson(robot.Stored(arguments.Rest())));
    });
    commands.Add("set", [&](Arguments& arguments, Json&) {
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
        robot.Boot();
        answer.Set("calls", TakeJavaCalls());
    });
    commands.Add("clock", [&](Arguments& arguments, Json&) { robot.ShiftClock(arguments.Number()); });
    return commands;
}

}  // namespace pw
