#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/database.h"

namespace pw {

/// What a save file falls back on: the copy of it as it was at a sound load, and the salvage that puts a
/// new file, with every value that can still be kept, in the place of a damaged one.
class Salvage {
public:
    explicit Salvage(std::filesystem::path file) : file_(std::move(file)) {}

    /// Copies `sound`, the file once it has passed every check, beside it. Where the copy cannot be
    /// written, the previous one stays; a full disk is told at the commit.
    void KeepCopy(Database& sound) const;

    /// SQLite takes an empty file for a new one. It is none where the copy has values.
    bool LostItsValues() const;

    struct Kept {
        StoredValues values;
        size_t fromCopy = 0;
    };

    /// Every value that the damaged file still gives, of its whole pages where it was cut short, and
    /// from the copy those that it cannot.
    Kept Gather() const;

    /// Puts a new file with the `changed` of `values` in the damaged one's place, and tells where that
    /// moved. Throws where the new file cannot be written in full, and the damaged one is then as it was.
    std::string Replace(const StoredValues& values, const StoredKeys& changed) const;

    /// A finished draft takes the place of whatever stands at the file's path: a kill kept it from doing
    /// so before. Tells where that moved, where there was a draft.
    std::optional<std::string> FinishReplacing() const;

private:
    std::filesystem::path CopyPath() const;
    std::filesystem::path DraftPath() const;
    std::filesystem::path UnfinishedDraftPath() const;
    void WriteDraft(const StoredValues& values, const StoredKeys& changed) const;
    std::string MoveAside() const;

    std::filesystem::path file_;
};

}  // namespace pw
