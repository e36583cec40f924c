/*
 * Reads and writes files as raw bytes and empties folders, reporting trouble in reading or writing
 * through the result.
 */
#include "core/utility/files.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace pw::Utility {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::directory_entry& entry) { return fs::is_directory(entry.symlink_status()); }

std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    // The listing is complete before the caller deletes anything, so no iterator walks a folder
    // that is changing.
    return {fs::directory_iterator(folder), {}};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    char chunk[4096];
    while (file.read(chunk, sizeof chunk), file.gcount() > 0) bytes.append(chunk, file.gcount());
    // A file that could not be opened never reaches its end, which tells it from an empty file,
    // whose result is an empty string.
    if (!file.eof() || file.bad()) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so a late write error shows in the result.
    file.close();
    return file.good();
}

// Subfolders that hold only folders are spared, unless the folder itself goes: it cannot go while they stay.
void ClearDirectory(const fs::path& path, bool deleteDirSelf) {
    // An empty subfolder is spared too, since `all_of` is true for no entries.
    for (const auto& entry : EntriesOf(path))
        if (deleteDirSelf || !IsFolder(entry) || !std::ranges::all_of(EntriesOf(entry), IsFolder))
            fs::remove_all(entry);
    if (deleteDirSelf) fs::remove(path);
}

}  // namespace pw::Utility
