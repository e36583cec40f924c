#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files of the device's file system.
namespace pw::Utility {

/// The file's bytes; nothing where there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the file or replaces what it held.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the folder's files and those of its subfolders that hold files directly; with
/// `deleteDirSelf`, the whole folder. Links are removed, never followed. Throws on a failure.
void ClearDirectory(const std::filesystem::path& path, bool deleteDirSelf);

}  // namespace pw::Utility
