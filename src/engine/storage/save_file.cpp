#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/base/faults.h"
#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

/// The file's content is at fault, and not the disk or the moment.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The library's words, and the system's where they tell more, as which disk error it was.
void Check(int status, sqlite3* connection) {
    switch (status) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: throw Unreadable(sqlite3_errstr(status));
        default: break;
    }
    const int error = connection ? sqlite3_system_errno(connection) : 0;
    if (error == 0) throw std::runtime_error(sqlite3_errstr(status));
    throw std::runtime_error(fmt::format("{} ({})", sqlite3_errstr(status), std::strerror(error)));
}

/// SQLite would make a file readable by all. Its journal takes the file's mode.
void MakeOwnerOnly(const fs::path& path) {
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly); file >= 0)
        close(file);
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::system_error(error, "cannot save in " + folder.string());
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }

    template <class... Values>
    Statement& With(const Values&... values) {
        sqlite3_reset(handle_);
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, values)), ...);
        return *this;
    }

    bool NextRow() {
        const int status = sqlite3_step(handle_);
        Check(status);
        return status == SQLITE_ROW;
    }

    template <class... Values>
    void Run(const Values&... values) {
        With(values...);
        while (NextRow()) {
        }
        sqlite3_reset(handle_);
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
        return text ? std::string(text, sqlite3_column_bytes(handle_, column)) : std::string();
    }

    Preference Value(int column) {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle_, column));
            case SQLITE_NULL: return NAN;  // which SQLite stores as null
            default: return Text(column);
        }
    }

    /// The value, unless it is text that cannot have been stored as it is: a damaged page of its own,
    /// past the one that holds its row, is read without a word, and its bytes are seldom UTF-8.
    std::optional<Preference> SoundValue(int column) {
        Preference value = Value(column);
        const auto* text = std::get_if<std::string>(&value);
        if (text && (!sqlite3_column_text(handle_, column) || !Unicode::IsValidUtf8(*text))) return {};
        return value;
    }

private:
    void Check(int status) { pw::Check(status, connection_); }

    int Bind(int index, int value) { return sqlite3_bind_int(handle_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle_, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* connection_;
    sqlite3_stmt* handle_ = nullptr;
};

}  // namespace

/// Held while any part of the process needs it, or until the process ends, however that comes about.
class SaveFile::Claim {
public:
    explicit Claim(const fs::path& path)
        : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly)) {
        // errno is read before anything else may call the library and change it.
        int error = errno;
        if (file_ < 0) throw std::system_error(error, std::generic_category(), "cannot use " + path.string());
        if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
        error = errno;
        close(file_);
        const std::string folder = path.parent_path().string();
        if (error != EWOULDBLOCK)
            throw std::system_error(error, std::generic_category(), "cannot lock the save in " + folder);
        throw std::runtime_error("another copy of the game is using the save in " + folder);
    }
    Claim(const Claim&) = delete;
    ~Claim() { close(file_); }

    bool opened = false;  // by an object of SaveFile

private:
    int file_;
};

class SaveFile::Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit Database(const fs::path& path, Access access = Access::ReadWrite) {
        if (access == Access::ReadWrite) MakeOwnerOnly(path);
        sqlite3* connection = nullptr;
        const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        const int status = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
        connection_.reset(connection);
        Check(status, connection);
        FoldJournalOnClose(false);
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }

    Values Read() {
        Statement check(connection_.get(), "PRAGMA quick_check");
        if (!check.NextRow() || check.Text(0) != "ok") throw Unreadable("the file is damaged");

        Values values;
        if (HasTable()) {
            Statement rows(connection_.get(), "SELECT key, value FROM preferences");
            while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
        }
        FoldJournalOnClose(true);
        return values;
    }

    /// What a damaged file still gives: its rows are looked for from both ends, which reaches all but
    /// those of damaged pages when the damage is not in the pages that lead to the rest, and then by the
    /// keys of `known`, which reaches past it.
    Values ReadWhatCan(const Keys& known) {
        Values values;
        Collect(values, [&](auto collect) {
            for (const char* order : {"ASC", "DESC"}) {
                Statement rows(
                    connection_.get(),
                    fmt::format("SELECT key, value FROM preferences ORDER BY key {}", order).c_str());
                collect(rows);
            }
        });
        Collect(values, [&](auto collect) {
            Statement row(connection_.get(), "SELECT key, value FROM preferences WHERE key = ?");
            for (const std::string& key : known)
                if (!values.contains(key)) collect(row.With(key));
        });
        return values;
    }

    /// An owner-only, compact copy of what the file holds now, made without a journal of its own.
    void CopyTo(const fs::path& path) {
        MakeOwnerOnly(path);
        Statement(connection_.get(), "VACUUM INTO ?").Run(path.string());
    }

    /// Moves every commit from the journal into the file itself.
    void Fold() {
        Statement fold(connection_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
        if (!fold.NextRow() || fold.Value(0) != Preference(0))
            throw std::runtime_error("the journal cannot be folded into the file");
    }

    void Write(const Values& values, const Keys& changed) {
        if (!ready_) Prepare();
        Run("BEGIN");
        Statement put(connection_.get(), "REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(connection_.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end())
                std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
            else
                remove.Run(key);
        }
        Run("COMMIT");
    }

private:
    void Run(const char* sql) { Statement(connection_.get(), sql).Run(); }

    bool HasTable() { return Statement(connection_.get(), "SELECT 1 FROM sqlite_schema").NextRow(); }

    /// Gives `read` a way to take the sound rows of a statement until its first error, past which
    /// the statement reads no further; an error before any row, as of a damaged schema, ends nothing.
    template <class Read>
    static void Collect(Values& into, Read read) {
        const auto collect = [&](Statement& rows) {
            try {
                while (rows.NextRow())
                    if (auto value = rows.SoundValue(1); value && Unicode::IsValidUtf8(rows.Text(0)))
                        into.emplace(rows.Text(0), std::move(*value));
            } catch (const std::runtime_error&) {
                // the rest is beyond the damage
            }
        };
        try {
            read(collect);
        } catch (const std::runtime_error&) {
            // nothing of it can be read
        }
    }

    /// With a write-ahead log a commit survives a kill without waiting for the disk in every frame.
    void Prepare() {
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        FoldJournalOnClose(true);
        ready_ = true;
    }

    /// Off until the file is known to be sound: a damaged one is never written to.
    void FoldJournalOnClose(bool fold) {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
    bool ready_ = false;
};

std::shared_ptr<SaveFile::Claim> SaveFile::ClaimFor(const fs::path& path) {
    // Of the process and not the run, since the log keeps its claim from the start to the end.
    static std::mutex mutex;
    static std::map<fs::path, std::weak_ptr<Claim>> claims;

    const std::lock_guard lock(mutex);
    std::erase_if(claims, [](const auto& claim) { return claim.second.expired(); });
    const fs::path file = fs::absolute(path).lexically_normal();
    std::weak_ptr<Claim>& claim = claims[file];
    if (auto held = claim.lock()) return held;
    MakeFolder(file.parent_path());
    auto made = std::make_shared<Claim>(fs::path(file).replace_extension("lock"));
    claim = made;
    return made;
}

SaveFile::SaveFile(fs::path path) : path_(std::move(path)), claim_(ClaimFor(path_)) {
    if (std::exchange(claim_->opened, true))
        throw std::runtime_error("another copy of the game is using the save in " +
                                 path_.parent_path().string());
}

SaveFile::~SaveFile() {
    database_.reset();
    claim_->opened = false;
}

SaveFile::Database& SaveFile::Connected() {
    if (!database_) database_ = std::make_unique<Database>(path_);
    return *database_;
}

fs::path SaveFile::CopyPath() const { return fs::path(path_) += ".last-good"; }

SaveFile::Values SaveFile::Load() {
    try {
        FinishSalvage();
        if (LostItsValues()) throw Unreadable("the file is empty");
        Values values = Connected().Read();
        KeepCopy();
        return values;
    } catch (const Unreadable& error) {
        return Salvage(error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path_.string(), error.what()));
    }
}

// SQLite takes an empty file for a new one. It is none where the copy of the last load has values.
bool SaveFile::LostItsValues() const {
    std::error_code missing;
    if (fs::file_size(path_, missing) != 0 || missing || !fs::exists(CopyPath())) return false;
    try {
        return !Database(CopyPath(), Database::Access::ReadOnly).Read().empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A copy of each sound load is what a damaged file falls back on for the values that it cannot give.
void SaveFile::KeepCopy() {
    const fs::path copy = CopyPath();
    const fs::path draft = fs::path(copy) += "-new";
    std::error_code ignored;
    fs::remove(draft, ignored);
    try {
        Connected().CopyTo(draft);
        fs::rename(draft, copy);
    } catch (const std::exception&) {
        fs::remove(draft, ignored);  // the previous copy stays, and a full disk is told at the commit
    }
}

SaveFile::Values SaveFile::Salvage(const char* reason) {
    database_.reset();
    Values fallback;
    try {
        fallback = Database(CopyPath(), Database::Access::ReadOnly).Read();
    } catch (const std::runtime_error&) {
        // there is no sound copy
    }
    Keys known;
    for (const auto& [key, value] : fallback) known.insert(key);

    Values kept;
    try {
        kept = Database(path_).ReadWhatCan(known);
    } catch (const std::runtime_error&) {
        // nothing of it can be read
    }
    const size_t fromFile = kept.size();
    kept.merge(fallback);

    const bool drafted = DraftSalvage(kept);
    const std::string movedTo = MoveAside();
    if (drafted) {
        FinishSalvage();
    } else {
        for (const auto& [key, value] : kept) unwritten_.insert(key);
        try {
            Store(kept, {});
        } catch (const std::runtime_error&) {
            // they are written with the next change, and a full disk is told then
        }
    }
    Faults::Tell("save",
                 fmt::format("{} cannot be read ({}); {} values were kept, {} of them from the copy of "
                             "the last sound start; the damaged file was moved to {}",
                             path_.string(), reason, kept.size(), kept.size() - fromFile, movedTo));
    return kept;
}

fs::path SaveFile::DraftPath() const { return fs::path(path_) += ".salvaged"; }

// What is kept is written in full before the damaged file moves aside, so that a kill in between leaves
// either the damaged file, to be read again, or the new one, for the next load to put in its place.
bool SaveFile::DraftSalvage(const Values& kept) {
    RemoveDraft();
    Keys keys;
    for (const auto& [key, value] : kept) keys.insert(key);
    try {
        Database draft(DraftPath());
        draft.Write(kept, keys);
        draft.Fold();
        return true;
    } catch (const std::runtime_error&) {
        RemoveDraft();
        return false;
    }
}

// A draft beside the file is one that a kill kept from being written in full; without the file, it is
// the whole of what a kill kept from taking the damaged file's place.
void SaveFile::FinishSalvage() {
    if (!fs::exists(DraftPath())) return;
    if (fs::exists(path_)) return RemoveDraft();
    fs::rename(DraftPath(), path_);
    RemoveDraft();
}

void SaveFile::RemoveDraft() const {
    std::error_code ignored;
    for (const char* suffix : {"-wal", ""}) fs::remove(fs::path(DraftPath()) += suffix, ignored);
}

std::string SaveFile::MoveAside() {
    database_.reset();
    const std::string from = path_.string();
    std::string to = from + ".damaged";
    for (int number = 2; fs::exists(to); ++number) to = fmt::format("{}.damaged-{}", from, number);
    for (const char* suffix : {"-wal", "-journal", ""})
        if (fs::exists(from + suffix)) fs::rename(from + suffix, to + suffix);
    return to;
}

void SaveFile::Store(const Values& values, const Keys& changed) {
    Keys keys = changed;
    keys.insert(unwritten_.begin(), unwritten_.end());
    try {
        Connected().Write(values, keys);
        unwritten_.clear();
    } catch (...) {
        database_.reset();  // rolls back, and the next try starts afresh
        throw;
    }
}

}  // namespace pw
