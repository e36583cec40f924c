#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that the game ships with, found by a path such as "templates/UI/Canvas_Loading.xml"
/// whatever its letter case. Only indexed files can be reached, so no path leads outside.
/// Main thread only.
namespace pw::Content {

/// "share" beside the folder of the running program.
std::filesystem::path DefaultFolder();

/// Adds the files under a folder, over any of the same path. Throws when the folder is missing. Mounting the
/// folder mounted last again changes nothing.
void Mount(const std::filesystem::path& folder);

/// Adds a file held in memory, over any of the same path, until it is removed.
void Add(std::string_view path, std::string bytes);
void Remove(std::string_view path);

bool Exists(std::string_view path);

/// The path as the file spells it; empty when there is no such file.
std::string Spelling(std::string_view path);

std::optional<std::string> Read(std::string_view path);

/// Where the file lies on disk, for reading it bit by bit; empty when it is held in memory or missing.
std::filesystem::path OnDisk(std::string_view path);

/// The paths of all files under a folder, in order.
std::vector<std::string> List(std::string_view folder);

}  // namespace pw::Content
