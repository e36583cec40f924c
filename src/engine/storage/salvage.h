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
    /// Of each file, and of each copy, this many set aside stay: the newest.
    static constexpr int kKeptAside = 3;

    explicit Salvage(std::filesystem::path file) : file_(std::move(file)) {}

    /// What the copy gives: all of it, or where it cannot be read whole, what a damaged file gives.
    struct Copy {
        StoredValues values;
        std::string damage;  // why it cannot be read whole; empty where it can, or there is none
    };
    Copy ReadCopy() const;

    /// Copies `sound`, the file once it has passed every check, beside it. Where the copy cannot be
    /// written, the previous one stays; a full disk is told at the commit.
    void KeepCopy(Database& sound) const;

    /// SQLite takes a missing or empty file for a new one. It is none where the copy has values: tells
    /// which it is.
    std::optional<std::string> LostItsValues(const Copy& copy) const;

    struct Kept {
        StoredValues values;
        size_t fromCopy = 0;
    };

    /// Every value that the damaged file still gives, of its whole pages where it was cut short, and
    /// from the copy those that it cannot. The copy only ever holds what the file held at a load, so the
    /// file's value is the newer where both give one.
    Kept Gather(const Copy& copy) const;

    /// What stands once a new file has taken the damaged one's place.
    struct Replaced {
        std::optional<std::string> movedTo;  // where the damaged file went; none where it was missing
        std::string unsynced;  // why the folder's renames may not be on the disk yet, where they may not
    };

    /// Puts a new file with the `changed` of `values` in the damaged one's place. Throws where the new
    /// file cannot be written in full, and the damaged one is then as it was.
    Replaced Replace(const StoredValues& values, const StoredKeys& changed) const;

    /// A finished draft takes the place of whatever stands at the file's path: a kill kept it from doing
    /// so before. Tells what it did, where there was a draft.
    std::optional<Replaced> FinishReplacing() const;

    /// Moves a copy that cannot be read whole aside, so that no copy is taken over it, and tells where;
    /// throws where it cannot.
    std::optional<std::string> SetCopyAside() const;

private:
    std::filesystem::path CopyPath() const;
    std::filesystem::path DraftPath() const;
    std::filesystem::path UnfinishedDraftPath() const;
    void WriteDraft(const StoredValues& values, const StoredKeys& changed, std::string& unsynced) const;

    std::filesystem::path file_;
};

}  // namespace pw
