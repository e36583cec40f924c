#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/preferences.h"

namespace pw {

/// A file of named values that changes only by whole transactions and is readable by its owner alone.
/// One object at a time, in all processes, has it open.
class SaveFile {
public:
    using Values = std::map<std::string, Preference, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Makes the folder where it is missing. Throws when it cannot be used, or the file is in use.
    explicit SaveFile(std::filesystem::path path);
    ~SaveFile();

    const std::filesystem::path& Path() const { return path_; }

    /// A file that cannot be read is reported and moved aside, and an empty one takes its place.
    Values Load();

    /// Stores the `changed` ones of `values`, and deletes those that it lacks. Throws on failure,
    /// leaving the file as it was.
    void Store(const Values& values, const Keys& changed);

private:
    class Lock;
    class Database;

    Database& Connected();
    void MoveAside(const char* reason);

    std::filesystem::path path_;
    std::unique_ptr<Lock> lock_;
    std::unique_ptr<Database> database_;
};

}  // namespace pw
