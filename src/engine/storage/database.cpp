#include "engine/storage/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

// The one table that the game stores, as SQLite keeps its definition.
constexpr std::string_view kTable = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// Where a file's header tells how it is journalled: 1 is a rollback journal, 2 a write-ahead log.
constexpr size_t kWriteVersion = 18;
constexpr size_t kReadVersion = 19;

/// SQLite tells of a file that it could open only to read, or of a folder closed to its journal, as an
/// error of the disk or of a read-only database, without saying which.
std::optional<std::string> WhyReadOnly(sqlite3* connection) {
    const char* name = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!name || !*name) return {};
    const auto refusal = [](const fs::path& path) -> std::optional<std::string> {
        if (access(path.c_str(), W_OK) == 0) return {};
        const int error = errno;
        std::error_code unknown;
        const auto rights = static_cast<unsigned>(fs::status(path, unknown).permissions() & fs::perms::mask);
        if (error == EACCES && !unknown) return fmt::format("its rights are {:04o}", rights);
        return std::strerror(error);
    };
    const fs::path file(name);
    if (sqlite3_db_readonly(connection, "main") == 1) {
        // else it was opened to be read, as a copy is
        if (const auto why = refusal(file))
            return fmt::format("the file {} can only be read ({})", file.string(), *why);
        return {};
    }
    if (auto why = refusal(file.parent_path()))
        return fmt::format("the folder {} cannot be written, as its journal must be ({})",
                           file.parent_path().string(), *why);
    return {};
}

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
    if (auto why = WhyReadOnly(connection)) throw std::runtime_error(*why);
    const int error = connection ? sqlite3_system_errno(connection) : 0;
    if (error == 0) throw std::runtime_error(sqlite3_errstr(status));
    throw std::runtime_error(fmt::format("{} ({})", sqlite3_errstr(status), std::strerror(error)));
}

/// SQLite would make a file readable by all. Its journal takes the file's mode.
void MakeOwnerOnly(const fs::path& path) {
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly); file >= 0)
        close(file);
}

bool IsStorable(std::string_view text) {
    return text.find('\0') == std::string_view::npos && Unicode::IsValidUtf8(text);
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

    /// The value, unless it is one that the store cannot have written: damage that SQLite's check does not
    /// see, as of a page of a long value past the one that holds its row, which it reads without a word.
    std::optional<Preference> SoundValue(int column) {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 whole = sqlite3_column_int64(handle_, column);
                if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
                    return {};
                return static_cast<int>(whole);
            }
            case SQLITE_FLOAT: {
                const double number = sqlite3_column_double(handle_, column);
                if (static_cast<double>(static_cast<float>(number)) != number) return {};
                return static_cast<float>(number);
            }
            case SQLITE_NULL: return NAN;
            case SQLITE_TEXT: return SoundText(column);
            default: return {};  // the store writes no blob
        }
    }

    std::optional<std::string> SoundKey() {
        if (sqlite3_column_type(handle_, 0) != SQLITE_TEXT) return {};
        return SoundText(0);
    }

private:
    void Check(int status) { pw::Check(status, connection_); }

    int Bind(int index, int value) { return sqlite3_bind_int(handle_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle_, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::optional<std::string> SoundText(int column) {
        if (!sqlite3_column_text(handle_, column)) return {};
        std::string text = Text(column);
        if (!IsStorable(text)) return {};
        return text;
    }

    sqlite3* connection_;
    sqlite3_stmt* handle_ = nullptr;
};

/// Gives `read` a way to take the sound rows of a statement until its first error, past which the
/// statement reads no further; an error before any row, as of a damaged schema, ends nothing.
template <class Read>
void Collect(StoredValues& into, Read read) {
    const auto collect = [&](Statement& rows) {
        try {
            while (rows.NextRow()) {
                auto key = rows.SoundKey();
                auto value = rows.SoundValue(1);
                if (key && value) into.emplace(std::move(*key), std::move(*value));
            }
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

}  // namespace

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database::Database(const fs::path& path, Access access) {
    if (access == Access::ReadWrite) MakeOwnerOnly(path);
    sqlite3* connection = nullptr;
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    const int status = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    Check(status, connection);
    FoldJournalOnClose(false);
    Run("PRAGMA locking_mode = EXCLUSIVE");
}

Database Database::OfImage(const std::string& image) {
    Database database;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr);
    database.connection_.reset(connection);
    Check(status, connection);
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!bytes) throw std::bad_alloc();
    std::memcpy(bytes, image.data(), image.size());
    // What the file's log held is not in its image.
    if (image.size() > kReadVersion) bytes[kWriteVersion] = bytes[kReadVersion] = 1;
    Check(sqlite3_deserialize(connection, "main", bytes, image.size(), image.size(),
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY),
          connection);
    return database;
}

StoredValues Database::Read() {
    Statement check(connection_.get(), "PRAGMA quick_check");
    if (!check.NextRow() || check.Text(0) != "ok") throw Unreadable("the file is damaged");
    const Shape shape = TableShape();
    if (shape == Shape::Other) throw Unreadable("it holds a table of another shape");

    StoredValues values;
    if (shape == Shape::Ours) {
        Statement rows(connection_.get(), "SELECT key, value FROM preferences");
        while (rows.NextRow()) {
            auto key = rows.SoundKey();
            auto value = rows.SoundValue(1);
            if (!key || !value) throw Unreadable("it holds a value that the game does not store");
            values.emplace(std::move(*key), std::move(*value));
        }
    }
    FoldJournalOnClose(true);
    return values;
}

StoredValues Database::ReadWhatCan(const StoredKeys& known) {
    StoredValues values;
    try {
        // Rows of another program's table are none of the player's values.
        if (TableShape() == Shape::Other) return values;
    } catch (const std::runtime_error&) {
        // a damaged schema may still lead to the rows
    }
    Collect(values, [&](auto collect) {
        for (const char* order : {"ASC", "DESC"}) {
            Statement rows(connection_.get(),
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

// SQLite writes the copy through a rollback journal of its own, beside it, which takes the copy's mode.
void Database::CopyTo(const fs::path& path) {
    MakeOwnerOnly(path);
    Statement(connection_.get(), "VACUUM INTO ?").Run(path.string());
}

void Database::Fold() {
    Statement fold(connection_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    if (!fold.NextRow() || fold.Value(0) != Preference(0))
        throw std::runtime_error("the journal cannot be folded into the file");
}

void Database::Write(const StoredValues& values, const StoredKeys& changed) {
    for (const std::string& key : changed)
        if (const auto found = values.find(key); found != values.end()) RefuseUnstorable(key, found->second);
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

void Database::Run(const char* sql) { Statement(connection_.get(), sql).Run(); }

// A file that holds anything besides the game's one table was not made by it: the game's writes could
// fail there, or do what they do not mean.
Database::Shape Database::TableShape() {
    Statement schema(connection_.get(), "SELECT type, name, sql FROM sqlite_schema");
    int entries = 0;
    bool ours = false;
    while (schema.NextRow()) {
        ++entries;
        ours = schema.Text(0) == "table" && schema.Text(1) == "preferences" &&
               schema.Text(2) == fmt::format("CREATE TABLE {}", kTable);
    }
    if (entries == 0) return Shape::New;
    return entries == 1 && ours ? Shape::Ours : Shape::Other;
}

/// With a write-ahead log a commit survives a kill without waiting for the disk in every frame.
void Database::Prepare() {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str());
    FoldJournalOnClose(true);
    ready_ = true;
}

/// Off until the file is known to be sound: a damaged one is never written to.
void Database::FoldJournalOnClose(bool fold) {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

void RefuseUnstorable(std::string_view key, const Preference& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!IsStorable(key)) throw std::invalid_argument("a key must be UTF-8, without a zero byte");
    if (text && !IsStorable(*text))
        throw std::invalid_argument(fmt::format("the text of {} must be UTF-8, without a zero byte", key));
}

void SyncToDisk(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int error = file < 0 || fsync(file) != 0 ? errno : 0;
    if (file >= 0) close(file);
    if (error) throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

}  // namespace pw
