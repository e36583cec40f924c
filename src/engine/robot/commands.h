#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace pw {

class Robot;

/// The rest of a command's line, read from the left. What is missing or malformed throws RobotError.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    std::string_view Word();
    double Number();

    /// All that is left, without the space round it; it may hold spaces.
    std::string_view Rest();

    /// All that is left after the one space that ends the word before, as it stands.
    std::string_view Verbatim();

    /// Takes the last word off if it is a number and not the only word.
    double LastNumberOr(double otherwise);

    /// Throws when anything is left.
    void End() const;

private:
    std::string_view rest_;
};

/// Commands of one line each, answered in JSON; docs/driver.md lists them.
class Commands {
public:
    /// Adds the fields of its answer to `answer`; fails by throwing.
    using Command = std::function<void(Arguments& arguments, Json& answer)>;

    void Add(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

    /// Never throws: the answer holds "ok", and "error" where that is false.
    Json Run(std::string_view line);

private:
    std::map<std::string, Command, std::less<>> commands_;
};

/// Adds the commands that need no game. The robot must outlive them.
void AddRobotCommands(Commands& commands, Robot& robot);

}  // namespace pw
