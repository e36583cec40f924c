#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/database.h"
#include "engine/storage/salvage.h"

namespace pw {

/// A file of named values that changes only by whole transactions and is readable by its owner alone.
/// One object at a time, in all processes, has it open.
class SaveFile {
public:
    using Values = StoredValues;
    using Keys = StoredKeys;

    /// What keeps other processes from a file while it lives; parts of one process share it.
    class Claim;

    /// Claims the file for this process, as an object of it does, without opening it: for what belongs
    /// to the save and must be left alone by a second copy of the game. Throws as the constructor does.
    static std::shared_ptr<Claim> ClaimFor(const std::filesystem::path& path);

    /// Makes the folder where it is missing. Throws when it cannot be used, or the file is in use.
    explicit SaveFile(std::filesystem::path path);
    ~SaveFile();

    const std::filesystem::path& Path() const { return path_; }

    /// A file that cannot be read, or holds what the game does not store, gives way to a new one with
    /// every value that could still be read of it, or else of the copy kept at a sound load; the
    /// player is told. It is moved aside once the new one is whole on the disk.
    Values Load();

    /// Stores the `changed` ones of `values`, and deletes those that it lacks. Throws on failure,
    /// leaving the file as it was. Values that a load kept and could not yet write go with them.
    void Store(const Values& values, const Keys& changed);

    /// What a load kept of a damaged file and could not yet write.
    const Keys& Unwritten() const { return unwritten_; }

    /// Whether the damaged file that a load found still stands, so that a store writes the whole new file.
    bool Damaged() const { return damaged_; }

private:
    Database& Connected();
    Values Salvaged(const char* reason, const Salvage::Copy& copy);
    std::string ReplaceDamaged(const Values& values, const Keys& changed);
    std::string SetCopyAside();

    std::filesystem::path path_;
    std::shared_ptr<Claim> claim_;
    std::unique_ptr<Database> database_;
    Salvage salvage_;
    Keys unwritten_;          // kept from a damaged file
    bool damaged_ = false;    // and that file is still in its place
    std::string copyDamage_;  // why the copy cannot be read whole, while it stands
    bool newFile_ = false;    // at the load: its copy holds nothing until it is taken again after a commit
    bool copiedAfterCommit_ = false;
};

}  // namespace pw
