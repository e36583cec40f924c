#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pw {

using Preference = std::variant<int, float, std::string>;

/// The player's stored values. Reads come from memory; one of another type gives the fallback,
/// except that an int serves as a float. Main thread only.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Preference> Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Throws std::invalid_argument where the key or the text is not UTF-8 or holds a zero byte.
void Set(std::string_view key, Preference value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// The file that keeps the preferences of `folder`.
std::filesystem::path FileIn(const std::filesystem::path& folder);

/// Keeps the preferences in `folder` until the run ends; without it they last for the run only.
/// Throws when the folder cannot be used or another copy of the game has it. Opening the same
/// folder again does nothing.
void Open(const std::filesystem::path& folder);

/// Writes all changes as one transaction, as the engine does at the end of each frame. After a
/// failure, the first of a row of which the player is told, the changes stay pending for the next commit;
/// a damaged file, which each try writes anew, is tried at most once a second of real time.
bool Commit();

/// How many commits of this run have written to the file: a phone's flash and battery pay for each.
int Writes();

/// Why the last commit failed, though it was the one that ended a run; empty where it did not.
std::string LastFailure();

}  // namespace Preferences
}  // namespace pw
