/*
 * Reads, writes, deletes and lists files for the rest of the program. Most operations hand their
 * work to `Retry`, which repeats it and reports the final failure to the handler kept in `Shared`.
 * Reads pass through `ReadAtMost` and writes through `Replace`, which swaps in a finished file.
 * Both `ClearDirectory` forms walk a folder with `Sweep` and differ in what they do with each
 * entry.
 */
#include "core/files/file_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/android/android_helper.h"
#include "core/singleton.h"
#include "core/utility/files.h"
#include "engine/base/log.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"

namespace pw::CFileManager {
namespace {

namespace fs = std::filesystem;
using Operation = enFileOperation;

constexpr int kAttempts = 3;
constexpr size_t kTemporaryNameBytes = 6;

// The state behind the free functions: the failure handler and the one large buffer with its mark.
struct Shared final : Singleton<Shared> {
    DelegateOnOperateFileFail onFailure;
    std::vector<uint8_t> s_fileBuffer;
    bool s_isFileBufferLocked = false;
};

/// An attempt fails by throwing or by answering false.
bool Retry(const std::string& path, Operation operation, std::string_view call,
           const std::function<bool()>& attempt) {
    // Stays null if no attempt threw, which is how the handler can tell an answer of false from an
    // error.
    std::exception_ptr failure;
    for (int i = 0; i < kAttempts; ++i) {
        try {
            // The first success ends the loop, and the handler then hears nothing of earlier
            // failures. The attempts follow each other without a pause.
            if (attempt()) return true;
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    if (const DelegateOnOperateFileFail handler = s_delegateOnOperateFileFail())
        handler(path, fmt::format("{}() Exception, TryCount = {}", call, kAttempts), operation, failure);
    return false;
}

std::optional<std::string> ReadAtMost(const std::string& path, size_t limit) {
    std::optional<std::string> bytes;
    // A missing file is answered at once, without further attempts and without a call to the
    // handler.
    const bool read = IsFileExist(path) && Retry(path, Operation::ReadFile, "File.ReadAllBytes", [&] {
                          bytes = Utility::ReadFile(path);
                          if (!bytes) throw std::runtime_error("cannot read " + path);
                          // The limit is checked after the whole file has been loaded, so it
                          // protects the caller's buffer but does not bound the memory used here.
                          if (bytes->size() > limit)
                              throw std::length_error(path + " is longer than the buffer");
                          return !bytes->empty();
                      });
    // `bytes` may still hold an empty or overlong content after a failure, so the flag decides and
    // not the optional itself.
    return read ? bytes : std::nullopt;
}

bool Replace(const std::string& path, std::string_view data) {
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the target in one step. The random part gives each attempt its own name.
    const std::string beside = fmt::format("{}.{}.tmp", path, ToHex(SecureRandomBytes(kTemporaryNameBytes)));
    try {
        if (!Utility::WriteFile(beside, data)) throw std::runtime_error("cannot write " + path);
        fs::rename(beside, path);
        return true;
    } catch (const std::exception&) {
        std::error_code ignored;
        // Uses the overload that does not throw, so that a failed clean-up cannot take the place
        // of the exception passed on below, which `Retry` needs.
        fs::remove(beside, ignored);
        throw;
    }
}

// Plain, case-sensitive search anywhere in the text: ".txt" also matches "notes.txt.bak". An empty
// list matches nothing.
bool ContainsAny(const std::string& text, const std::vector<std::string>& filter) {
    return std::ranges::any_of(filter, [&](const std::string& part) { return text.find(part) != text.npos; });
}

/// Goes through what lies directly in the folder, the files first, for as long as `remove` succeeds.
bool Sweep(const std::string& folder, const std::function<bool(const std::string&, bool isFolder)>& remove) {
    try {
        // The listing is complete before anything is removed, because deleting during a directory
        // iteration may or may not affect what it still yields. A folder that cannot be opened
        // throws here and gives false.
        const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
        // One pass for the files and one for the folders. The status is that of the entry itself,
        // so a link to a folder belongs to the first pass.
        for (const bool folders : {false, true})
            for (const fs::directory_entry& entry : entries)
                if (fs::is_directory(entry.symlink_status()) == folders && !remove(entry.path(), folders))
                    return false;
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

}  // namespace

DelegateOnOperateFileFail& s_delegateOnOperateFileFail() { return Shared::Instance().onFailure; }

bool IsFileExist(const std::string& filePath) {
    // With an error code the query does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return fs::is_regular_file(filePath, ignored);
}

bool IsDirectoryExist(const std::string& directory) {
    std::error_code ignored;
    return fs::is_directory(directory, ignored);
}

bool CreateDirectory(const std::string& directory) {
    return IsDirectoryExist(directory) ||
           Retry(directory, Operation::CreateDirectory, "Directory.CreateDirectory", [&] {
               // Also creates missing parents. It returns false for a folder that already exists,
               // so its result is ignored and only an exception counts as failure.
               fs::create_directories(directory);
               return true;
           });
}

bool DeleteDirectory(const std::string& directory) {
    // A folder that is already gone counts as deleted.
    return !IsDirectoryExist(directory) ||
           Retry(directory, Operation::DeleteDirectory, "Directory.Delete", [&] {
               fs::remove_all(directory);
               return true;
           });
}

bool DeleteFile(const std::string& filePath) {
    return !IsFileExist(filePath) || Retry(filePath, Operation::DeleteFile, "File.Delete", [&] {
        fs::remove(filePath);
        return true;
    });
}

std::optional<std::string> ReadFile(const std::string& filePath) { return ReadAtMost(filePath, SIZE_MAX); }

size_t ReadFile(const std::string& filePath, std::span<uint8_t> buffer) {
    // A failure becomes an empty text, and an empty file is a failure too, so a count of 0 means
    // that nothing was read.
    const std::string bytes = ReadAtMost(filePath, buffer.size()).value_or("");
    std::ranges::copy(bytes, buffer.begin());
    return bytes.size();
}

bool WriteFile(const std::string& filePath, std::string_view data) {
    return Retry(filePath, Operation::WriteFile, "File.WriteAllBytes",
                 [&] { return Replace(filePath, data); });
}

bool WriteFile(const std::string& filePath, std::string_view data, size_t offset, size_t length) {
    return Retry(filePath, Operation::WriteFile, "FileStream.Write", [&] {
        // Checked inside the attempt, so that a bad range reaches the handler like any other
        // failure. With 10 bytes, offset 8 and length 3 fail, since only 2 remain.
        if (offset > data.size() || length > data.size() - offset)
            throw std::out_of_range("the range lies outside the data");
        return Replace(filePath, data.substr(offset, length));
    });
}

int64_t GetFileLength(const std::string& filePath) {
    if (!IsFileExist(filePath)) return 0;
    std::error_code error;
    // The first size obtained is returned; the log gets the error of the last try.
    for (int i = 0; i < kAttempts; ++i)
        if (const uintmax_t length = fs::file_size(filePath, error); !error)
            return static_cast<int64_t>(length);
    EngineLog::Info(fmt::format("Get FileLength of {} Error! Exception = {}", filePath, error.message()));
    return 0;
}

std::string ReadRawFile(std::string_view filePath) {
    const std::optional<JavaValue::Bytes> bytes = AndroidHelper::ReadAssetFileBytes(filePath);
    if (!bytes) throw std::runtime_error(fmt::format("there is no packaged file {}", filePath));
    return {bytes->begin(), bytes->end()};
}

void CopyFile(const std::string& srcFile, const std::string& dstFile) {
    fs::copy_file(srcFile, dstFile, fs::copy_options::overwrite_existing);
}

bool ClearDirectory(const std::string& fullPath) {
    // Always answers true, because `remove_all` reports a failure by throwing, which `Sweep` turns
    // into false. Neither `Retry` nor the handler takes part.
    return Sweep(fullPath, [](const std::string& path, bool) {
        fs::remove_all(path);
        return true;
    });
}

bool ClearDirectory(const std::string& fullPath, const std::vector<std::string>& fileExtensionFilter,
                    const std::vector<std::string>& folderFilter) {
    return Sweep(fullPath, [&](const std::string& path, bool isFolder) {
        // An entry that does not match answers true, so that the sweep goes on. The search covers
        // the parent folders in the path too. A matching folder goes with all its content, and one
        // that does not match is not entered.
        if (!ContainsAny(path, isFolder ? folderFilter : fileExtensionFilter)) return true;
        return isFolder ? DeleteDirectory(path) : DeleteFile(path);
    });
}

std::string GetMd5(std::string_view data) {
    std::string digits;
    // Two digits for each byte keep the leading zero: 0x0A gives "0A". The result has 32 digits.
    for (const unsigned char byte : Md5(data)) digits += fmt::format("{:02X}", byte);
    return digits;
}

std::string GetFileMd5(const std::string& filePath) {
    const std::optional<std::string> bytes = ReadFile(filePath);
    return bytes ? GetMd5(*bytes) : "";
}

std::span<uint8_t> LockFileBuffer() {
    Shared& shared = Shared::Instance();
    shared.s_isFileBufferLocked = true;
    // Only the first call allocates. Later ones return the same memory with whatever was last
    // written there.
    shared.s_fileBuffer.resize(c_fileBufferSize);
    return shared.s_fileBuffer;
}

void UnLockFileBuffer() { Shared::Instance().s_isFileBufferLocked = false; }

}  // namespace pw::CFileManager
