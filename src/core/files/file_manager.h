#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime/callback.h"

/// Files, folders and their paths. An operation that answers with a flag, a count or an optional tries
/// three times, and then tells the failure handler. For one thread at a time.
namespace pw::CFileManager {

inline constexpr size_t c_fileBufferSize = 4 << 20;

enum class enFileOperation { ReadFile, WriteFile, DeleteFile, CreateDirectory, DeleteDirectory };

/// The exception is that of the last attempt, and null where a file was merely empty.
using DelegateOnOperateFileFail =
    Callback<void(const std::string& path, const std::string& message, enFileOperation, std::exception_ptr)>;

/// This run's failure handler; at first there is none.
DelegateOnOperateFileFail& s_delegateOnOperateFileFail();

// Paths. A slash or a dot that stands first separates nothing.

/// The file's name with its ending.
std::string GetFullName(std::string_view fullPath);
std::string EraseExtension(std::string_view fullName);

/// With its dot.
std::string GetExtension(std::string_view fullName);
std::string GetFullDirectory(std::string_view fullPath);
std::string CombinePath(std::string_view path1, std::string_view path2);
std::string CombinePaths(const std::vector<std::string>& values);

/// Resolves "." and ".." without asking the file system.
std::string RelativeToAbsolutePath(std::string_view relativePath);

/// What follows "Assets/Resources/" or "Project/"; empty where that does not occur.
std::string GetFullPathInResources(std::string_view path);
std::string GetFullPathInProject(std::string_view path);

/// In the folder of the shipped content.
std::string GetStreamingAssetsPathWithHeader(std::string_view fileName);

/// The writable folder, as it was when first asked for.
const std::string& GetCachePath();
std::string GetCachePath(std::string_view fileName);
std::string GetCachePathWithHeader(std::string_view fileName);
inline std::string GetLocalPathHeader() { return "file://"; }
std::string GetIFSExtractPath();

// Folders and files.

bool IsFileExist(const std::string& filePath);
bool IsDirectoryExist(const std::string& directory);
bool CreateDirectory(const std::string& directory);
bool DeleteDirectory(const std::string& directory);
bool DeleteFile(const std::string& filePath);

/// An empty file counts as a failure, and so does one that is longer than the buffer.
std::optional<std::string> ReadFile(const std::string& filePath);
size_t ReadFile(const std::string& filePath, std::span<uint8_t> buffer);

/// All or nothing: a failure leaves the old content.
bool WriteFile(const std::string& filePath, std::string_view data);
bool WriteFile(const std::string& filePath, std::string_view data, size_t offset, size_t length);

/// 0 where there is no such file; a failure is only logged.
int64_t GetFileLength(const std::string& filePath);

// These two try once, and throw on a failure.
std::string ReadRawFile(std::string_view filePath);  // from the shipped content
void CopyFile(const std::string& srcFile, const std::string& dstFile);

/// Empties the folder, and stops at the first failure.
bool ClearDirectory(const std::string& fullPath);

/// Deletes only the files and subfolders whose full path contains a text of their filter.
bool ClearDirectory(const std::string& fullPath, const std::vector<std::string>& fileExtensionFilter,
                    const std::vector<std::string>& folderFilter);

/// In upper case.
std::string GetMd5(std::string_view data);

/// Empty where the file cannot be read.
std::string GetFileMd5(const std::string& filePath);

/// The shared buffer of `c_fileBufferSize` bytes. Locking only marks it as taken.
std::span<uint8_t> LockFileBuffer();
void UnLockFileBuffer();

}  // namespace pw::CFileManager
