#include "engine/storage/salvage.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace pw {
namespace {

namespace fs = std::filesystem;

// Of the header that begins every file of SQLite.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kHeader = 100;
constexpr size_t kPageSizeAt = 16, kChangesAt = 24, kPagesAt = 28, kPagesValidForAt = 92;
constexpr size_t kSmallestPage = 512, kLargestPage = 65536;

// Past this a header's page count is more likely damaged than true, and not worth the memory.
constexpr size_t kLargestImage = 64 << 20;

// Bytes that no page and no text begins with, so that a missing page reads as damaged, never as empty.
constexpr char kMissing = '\xff';

uint32_t BigEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t number = 0;
    for (size_t i = 0; i < size; ++i) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    return number;
}

/// A file cut short is refused as a whole by SQLite; the same file, with its pages beyond the cut and any
/// page cut in two marked as missing, gives up the rows of the pages that it still has whole.
std::optional<std::string> WholePagesOf(const fs::path& path) {
    if (!fs::is_regular_file(fs::symlink_status(path))) return {};
    std::string bytes = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    if (bytes.size() < kHeader || !bytes.starts_with(kMagic)) return {};
    size_t page = BigEndian(bytes, kPageSizeAt, 2);
    if (page == 1) page = kLargestPage;
    const size_t pages = BigEndian(bytes, kPagesAt, 4);
    const bool countIsValid = bytes.compare(kChangesAt, 4, bytes, kPagesValidForAt, 4) == 0;
    if (page < kSmallestPage || page > kLargestPage || (page & (page - 1)) != 0 || !countIsValid) return {};
    if (bytes.size() >= pages * page || pages * page > kLargestImage) return {};
    bytes.resize(bytes.size() / page * page);
    bytes.resize(pages * page, kMissing);
    return bytes;
}

void RemoveWithJournals(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-journal", ""}) fs::remove(fs::path(file) += suffix, ignored);
}

bool Exists(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

}  // namespace

fs::path Salvage::CopyPath() const { return fs::path(file_) += ".last-good"; }

// A copy of each sound load is what a damaged file falls back on for the values that it cannot give.
void Salvage::KeepCopy(Database& sound) const {
    const fs::path copy = CopyPath();
    const fs::path draft = fs::path(copy) += "-new";
    RemoveWithJournals(draft);
    try {
        sound.CopyTo(draft);
        SyncToDisk(draft);
        fs::rename(draft, copy);
        SyncToDisk(file_.parent_path());
    } catch (const std::exception&) {
        RemoveWithJournals(draft);
    }
}

bool Salvage::LostItsValues() const {
    std::error_code missing;
    if (fs::file_size(file_, missing) != 0 || missing || !fs::exists(CopyPath())) return false;
    try {
        return !Database(CopyPath(), Database::Access::ReadOnly).Read().empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

Salvage::Kept Salvage::Gather() const {
    StoredValues fallback;
    try {
        fallback = Database(CopyPath(), Database::Access::ReadOnly).Read();
    } catch (const std::runtime_error&) {
        // there is no sound copy
    }
    StoredKeys known;
    for (const auto& [key, value] : fallback) known.insert(key);

    Kept kept;
    try {
        kept.values = Database(file_).ReadWhatCan(known);
        if (const auto image = WholePagesOf(file_))
            kept.values.merge(Database::OfImage(*image).ReadWhatCan(known));
    } catch (const std::runtime_error&) {
        // nothing more of it can be read
    }
    const size_t fromFile = kept.values.size();
    kept.values.merge(fallback);
    kept.fromCopy = kept.values.size() - fromFile;
    return kept;
}

std::string Salvage::Replace(const StoredValues& values, const StoredKeys& changed) const {
    WriteDraft(values, changed);
    return FinishReplacing().value();
}

fs::path Salvage::DraftPath() const { return fs::path(file_) += ".salvaged"; }
fs::path Salvage::UnfinishedDraftPath() const { return fs::path(file_) += ".salvaging"; }

// The draft is written under a name of its own and has the draft's name only once it is whole on the
// disk, so that a draft of that name is always finished, and the damaged file goes only after it.
void Salvage::WriteDraft(const StoredValues& values, const StoredKeys& changed) const {
    const fs::path unfinished = UnfinishedDraftPath();
    RemoveWithJournals(unfinished);
    try {
        {
            Database draft(unfinished);
            draft.Write(values, changed);
            draft.Fold();
        }
        SyncToDisk(unfinished);
        fs::rename(unfinished, DraftPath());
        SyncToDisk(file_.parent_path());
    } catch (...) {
        RemoveWithJournals(unfinished);
        throw;
    }
}

// An unfinished draft is one that a kill stopped; the damaged file beside it is read again.
std::optional<std::string> Salvage::FinishReplacing() const {
    RemoveWithJournals(UnfinishedDraftPath());
    if (!Exists(DraftPath())) return {};
    std::string movedTo = MoveAside();
    fs::rename(DraftPath(), file_);
    SyncToDisk(file_.parent_path());
    RemoveWithJournals(DraftPath());
    return movedTo;
}

// The journal moves first: a kill may part the file from it, and the file then moves aside the next
// time, but a journal left behind would be played into the draft that takes the file's place.
std::string Salvage::MoveAside() const {
    const std::string from = file_.string();
    std::string to = from + ".damaged";
    for (int number = 2; Exists(to); ++number) to = fmt::format("{}.damaged-{}", from, number);
    for (const char* suffix : {"-wal", "-journal", ""})
        if (Exists(from + suffix)) fs::rename(from + suffix, to + suffix);
    SyncToDisk(file_.parent_path());
    return to;
}

}  // namespace pw
