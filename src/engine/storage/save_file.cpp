#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <system_error>

#include "engine/base/faults.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

/// The file's content is at fault, and not the disk or the moment.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(int status) {
    switch (status) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: throw Unreadable(sqlite3_errstr(status));
        default: throw std::runtime_error(sqlite3_errstr(status));
    }
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }

    bool NextRow() {
        const int status = sqlite3_step(handle_);
        Check(status);
        return status == SQLITE_ROW;
    }

    template <class... Values>
    void Run(const Values&... values) {
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, values)), ...);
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

private:
    int Bind(int index, int value) { return sqlite3_bind_int(handle_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle_, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* handle_ = nullptr;
};

}  // namespace

/// Held until it is destroyed or the process ends, however that comes about.
class SaveFile::Lock {
public:
    explicit Lock(const fs::path& path)
        : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly)) {
        // errno is read before anything else may call the library and change it.
        int error = errno;
        const std::string folder = path.parent_path().string();
        if (file_ < 0) throw std::system_error(error, std::generic_category(), "cannot save in " + folder);
        if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
        error = errno;
        close(file_);
        if (error != EWOULDBLOCK)
            throw std::system_error(error, std::generic_category(), "cannot lock the save in " + folder);
        throw std::runtime_error("another copy of the game is using the save in " + folder);
    }
    ~Lock() { close(file_); }

private:
    int file_;
};

class SaveFile::Database {
public:
    explicit Database(const fs::path& path) {
        // SQLite would make the file readable by all. Its journal takes the file's mode.
        if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, kOwnerOnly); file >= 0)
            close(file);

        sqlite3* connection = nullptr;
        const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        connection_.reset(connection);
        Check(status);
        FoldJournalOnClose(false);
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }

    Values Read() {
        Statement check(connection_.get(), "PRAGMA quick_check");
        if (!check.NextRow() || check.Text(0) != "ok") throw Unreadable("the file is damaged");

        Values values;
        if (Statement(connection_.get(), "SELECT 1 FROM sqlite_schema").NextRow()) {
            Statement rows(connection_.get(), "SELECT key, value FROM preferences");
            while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
        }
        FoldJournalOnClose(true);
        return values;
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

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {
    std::error_code ignored;  // the lock tells what is wrong
    if (fs::create_directories(path_.parent_path(), ignored))
        fs::permissions(path_.parent_path(), fs::perms::owner_all, ignored);
    lock_ = std::make_unique<Lock>(fs::path(path_).replace_extension("lock"));
}

SaveFile::~SaveFile() = default;

SaveFile::Database& SaveFile::Connected() {
    if (!database_) database_ = std::make_unique<Database>(path_);
    return *database_;
}

SaveFile::Values SaveFile::Load() {
    try {
        return Connected().Read();
    } catch (const Unreadable& error) {
        MoveAside(error.what());
        return {};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path_.string(), error.what()));
    }
}

void SaveFile::Store(const Values& values, const Keys& changed) {
    try {
        Connected().Write(values, changed);
    } catch (...) {
        database_.reset();  // rolls back, and the next try starts afresh
        throw;
    }
}

void SaveFile::MoveAside(const char* reason) {
    database_.reset();
    const std::string from = path_.string();
    std::string to = from + ".damaged";
    for (int number = 2; fs::exists(to); ++number) to = fmt::format("{}.damaged-{}", from, number);
    for (const char* suffix : {"-wal", "-journal", ""})
        if (fs::exists(from + suffix)) fs::rename(from + suffix, to + suffix);
    Faults::Report("save", fmt::format("the save cannot be read ({}); it was moved to {}", reason, to));
}

}  // namespace pw
