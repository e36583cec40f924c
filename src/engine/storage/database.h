#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/preferences.h"

struct sqlite3;

namespace pw {

using StoredValues = std::map<std::string, Preference, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

/// The file's content is at fault, and not the disk or the moment.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One open file of the save folder: its table of named values, read whole, read in what parts can be
/// read, copied, or changed by a transaction.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit Database(const std::filesystem::path& path, Access access = Access::ReadWrite);

    /// A read-only database in memory, of the bytes of a file.
    static Database OfImage(const std::string& image);

    /// Throws Unreadable where the file is damaged, or holds what this game does not store.
    StoredValues Read();

    /// What a damaged file still gives: its rows are looked for from both ends, which reaches all but
    /// those of damaged pages when the damage is not in the pages that lead to the rest, and then by the
    /// keys of `known`, which reaches past it. A table of another shape gives nothing.
    StoredValues ReadWhatCan(const StoredKeys& known);

    /// An owner-only, compact copy of what the file holds now.
    void CopyTo(const std::filesystem::path& path);

    /// Moves every commit from the journal into the file itself.
    void Fold();

    /// Throws std::invalid_argument, before it changes anything, where a value is one that it refuses.
    void Write(const StoredValues& values, const StoredKeys& changed);

private:
    enum class Shape { New, Ours, Other };

    Database() = default;

    void Run(const char* sql);
    Shape TableShape();
    void Prepare();
    void FoldJournalOnClose(bool fold);

    struct Close {
        void operator()(sqlite3* connection) const;
    };
    std::unique_ptr<sqlite3, Close> connection_;
    bool ready_ = false;
};

/// Throws std::invalid_argument where the key or the text is not UTF-8 or holds a zero byte: the store
/// writes no such thing, so that a value read with one is known to be damaged.
void RefuseUnstorable(std::string_view key, const Preference& value);

/// Writes the file's changes to the disk, and those of the folder, as a rename, where `path` is one.
void SyncToDisk(const std::filesystem::path& path);

}  // namespace pw
