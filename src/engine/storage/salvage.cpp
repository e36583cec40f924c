#include "engine/storage/salvage.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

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

/// The folder's renames stand for every process either way; a power cut before they are on the disk
/// leaves what a kill before them would. So a failure is told, and does not undo them.
void SyncFolder(const fs::path& file, std::string& unsynced) {
    try {
        SyncToDisk(file.parent_path());
    } catch (const std::exception& error) {
        if (unsynced.empty()) unsynced = error.what();
    }
}

std::string AsideName(const fs::path& file, int number) {
    return number == 1 ? file.string() + ".damaged" : fmt::format("{}.damaged-{}", file.string(), number);
}

/// The numbers of the files set aside of `file`, their journals left out, from the oldest. A folder that
/// cannot be listed is asked for each name in turn.
std::vector<int> NumbersAside(const fs::path& file) {
    std::vector<int> numbers;
    std::error_code unlisted;
    const std::string first = file.filename().string() + ".damaged", others = first + "-";
    for (const auto& entry : fs::directory_iterator(file.parent_path(), unlisted)) {
        const std::string name = entry.path().filename().string();
        if (name == first) numbers.push_back(1);
        if (!name.starts_with(others) || name.size() > others.size() + 9) continue;
        const std::string_view digits = std::string_view(name).substr(others.size());
        if (!digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            numbers.push_back(std::stoi(std::string(digits)));
    }
    if (unlisted)
        for (int number = 1; Exists(AsideName(file, number)); ++number) numbers.push_back(number);
    std::ranges::sort(numbers);
    return numbers;
}

// Each file set aside takes a number above the newest, so that the oldest go first; its journal moves
// first: a kill may part the file from it, and the file then joins it the next time, but a journal left
// behind would be played into the draft that takes the file's place.
std::optional<std::string> MoveAside(const fs::path& file, std::string& unsynced) {
    std::vector<int> numbers = NumbersAside(file);
    const int number = numbers.empty() ? 1 : numbers.back() + 1;
    const std::string to = AsideName(file, number);
    bool moved = false;
    for (const char* suffix : {"-wal", "-journal", ""}) {
        const fs::path from = fs::path(file) += suffix;
        if (!Exists(from)) continue;
        fs::rename(from, to + suffix);
        moved = *suffix == '\0';
    }
    SyncFolder(file, unsynced);
    if (!moved) return {};
    numbers.push_back(number);
    for (size_t oldest = 0; oldest + Salvage::kKeptAside < numbers.size(); ++oldest)
        RemoveWithJournals(AsideName(file, numbers[oldest]));
    return to;
}

/// What a damaged file gives, of its whole pages too where it was cut short.
StoredValues ReadWhatCan(const fs::path& path, Database::Access access, const StoredKeys& known) {
    StoredValues values;
    try {
        values = Database(path, access).ReadWhatCan(known);
        if (const auto image = WholePagesOf(path)) values.merge(Database::OfImage(*image).ReadWhatCan(known));
    } catch (const std::runtime_error&) {
        // nothing more of it can be read
    }
    return values;
}

StoredKeys KeysOf(const StoredValues& values) {
    StoredKeys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    return keys;
}

}  // namespace

fs::path Salvage::CopyPath() const { return fs::path(file_) += ".last-good"; }

Salvage::Copy Salvage::ReadCopy() const {
    Copy copy;
    if (!Exists(CopyPath())) return copy;
    try {
        copy.values = Database(CopyPath(), Database::Access::ReadOnly).Read();
        return copy;
    } catch (const std::runtime_error& error) {
        copy.damage = error.what();
    }
    copy.values = ReadWhatCan(CopyPath(), Database::Access::ReadOnly, {});
    return copy;
}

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

std::optional<std::string> Salvage::LostItsValues(const Copy& copy) const {
    std::error_code unknown;
    const bool missing = !Exists(file_);
    if ((!missing && fs::file_size(file_, unknown) != 0) || unknown || copy.values.empty()) return {};
    return missing ? "the file is missing" : "the file is empty";
}

Salvage::Kept Salvage::Gather(const Copy& copy) const {
    Kept kept;
    if (Exists(file_)) kept.values = ReadWhatCan(file_, Database::Access::ReadWrite, KeysOf(copy.values));
    StoredValues fallback = copy.values;
    if (!copy.damage.empty())
        fallback.merge(ReadWhatCan(CopyPath(), Database::Access::ReadOnly, KeysOf(kept.values)));
    const size_t fromFile = kept.values.size();
    kept.values.merge(fallback);
    kept.fromCopy = kept.values.size() - fromFile;
    return kept;
}

Salvage::Replaced Salvage::Replace(const StoredValues& values, const StoredKeys& changed) const {
    std::string unsynced;
    WriteDraft(values, changed, unsynced);
    Replaced replaced = FinishReplacing().value();
    if (replaced.unsynced.empty()) replaced.unsynced = std::move(unsynced);
    return replaced;
}

fs::path Salvage::DraftPath() const { return fs::path(file_) += ".salvaged"; }
fs::path Salvage::UnfinishedDraftPath() const { return fs::path(file_) += ".salvaging"; }

// The draft is written under a name of its own and has the draft's name only once it is whole on the
// disk, so that a draft of that name is always finished, and the damaged file goes only after it.
void Salvage::WriteDraft(const StoredValues& values, const StoredKeys& changed, std::string& unsynced) const {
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
    } catch (...) {
        RemoveWithJournals(unfinished);
        throw;
    }
    SyncFolder(file_, unsynced);
}

// An unfinished draft is one that a kill stopped; the damaged file beside it is read again.
std::optional<Salvage::Replaced> Salvage::FinishReplacing() const {
    RemoveWithJournals(UnfinishedDraftPath());
    if (!Exists(DraftPath())) return {};
    Replaced replaced;
    replaced.movedTo = MoveAside(file_, replaced.unsynced);
    fs::rename(DraftPath(), file_);
    SyncFolder(file_, replaced.unsynced);
    RemoveWithJournals(DraftPath());
    return replaced;
}

std::optional<std::string> Salvage::SetCopyAside() const {
    std::string unsynced;
    return MoveAside(CopyPath(), unsynced);
}

}  // namespace pw
