#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/base/faults.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

/// Where the damaged file went, as the player is told it.
std::string Outcome(const Salvage::Replaced& replaced) {
    std::string told = replaced.movedTo ? "the damaged file was moved to " + *replaced.movedTo
                                        : std::string("no damaged file was left to move aside");
    if (!replaced.unsynced.empty())
        told += fmt::format("; the folder's renames may not be on the disk yet ({})", replaced.unsynced);
    return told;
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::system_error(error, "cannot save in " + folder.string());
}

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

SaveFile::SaveFile(fs::path path) : path_(std::move(path)), claim_(ClaimFor(path_)), salvage_(path_) {
    if (std::exchange(claim_->opened, true))
        throw std::runtime_error("another copy of the game is using the save in " +
                                 path_.parent_path().string());
}

// A new file's copy, taken after its first commit, then holds all that its first session stored.
SaveFile::~SaveFile() {
    if (copiedAfterCommit_ && copyDamage_.empty() && database_) salvage_.KeepCopy(*database_);
    database_.reset();
    claim_->opened = false;
}

Database& SaveFile::Connected() {
    if (!database_) database_ = std::make_unique<Database>(path_);
    return *database_;
}

SaveFile::Values SaveFile::Load() {
    Salvage::Copy copy;
    try {
        if (const auto finished = salvage_.FinishReplacing())
            Faults::Tell("save",
                         fmt::format("the salvage of {} that the last start began is finished: what it "
                                     "kept stands in the file's place, and {}",
                                     path_.string(), Outcome(*finished)));
        copy = salvage_.ReadCopy();
        copyDamage_ = copy.damage;
        if (const auto lost = salvage_.LostItsValues(copy)) throw Unreadable(*lost);
        Values values = Connected().Read();
        if (!copyDamage_.empty())
            Faults::Tell("save", fmt::format("{} is sound, but {}", path_.string(), SetCopyAside()));
        if (copyDamage_.empty()) salvage_.KeepCopy(Connected());
        newFile_ = values.empty() && copyDamage_.empty();
        return values;
    } catch (const Unreadable& error) {
        return Salvaged(error.what(), copy);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path_.string(), error.what()));
    }
}

// Until what was kept is whole on the disk, the damaged file stays where it is, and what was kept waits
// with the pending changes; a load before then salvages the damaged file again. The copy, where it
// cannot be read whole, stays as long too: the next salvage needs what it gives.
SaveFile::Values SaveFile::Salvaged(const char* reason, const Salvage::Copy& copy) {
    database_.reset();
    Salvage::Kept kept = salvage_.Gather(copy);
    for (const auto& [key, value] : kept.values) unwritten_.insert(key);
    damaged_ = true;
    std::string outcome;
    try {
        outcome = ReplaceDamaged(kept.values, unwritten_);
    } catch (const std::exception& error) {
        outcome = fmt::format("they cannot be written yet ({}), and {} until they are", error.what(),
                              fs::exists(fs::symlink_status(path_)) ? "the damaged file stays in its place"
                                                                    : "they are tried again");
    }
    Faults::Tell("save",
                 fmt::format("{} cannot be read ({}); {} values were kept, {} of them from the copy of "
                             "the last sound start; {}",
                             path_.string(), reason, kept.values.size(), kept.fromCopy, outcome));
    return std::move(kept.values);
}

std::string SaveFile::ReplaceDamaged(const Values& values, const Keys& changed) {
    const Salvage::Replaced replaced = salvage_.Replace(values, changed);
    damaged_ = false;
    unwritten_.clear();
    std::string told = Outcome(replaced);
    if (!copyDamage_.empty()) told += "; " + SetCopyAside();
    return told;
}

// Once the file is sound, nothing is lost with the copy's values: they are the file's of an earlier start.
std::string SaveFile::SetCopyAside() {
    const std::string damage = std::exchange(copyDamage_, {});
    try {
        const auto movedTo = salvage_.SetCopyAside();
        if (movedTo)
            return fmt::format(
                "its copy of the last sound start could not be read whole ({}) and was moved to {}", damage,
                *movedTo);
        return fmt::format("its copy of the last sound start could not be read whole ({}), and is gone",
                           damage);
    } catch (const std::exception& error) {
        copyDamage_ = damage;
        return fmt::format(
            "its copy of the last sound start could not be read whole ({}), and stays in its "
            "place, since it cannot be moved aside ({})",
            damage, error.what());
    }
}

void SaveFile::Store(const Values& values, const Keys& changed) {
    Keys keys = changed;
    keys.insert(unwritten_.begin(), unwritten_.end());
    try {
        if (damaged_)
            Faults::Tell("save", fmt::format("what was kept of {} is written, and {}", path_.string(),
                                             ReplaceDamaged(values, keys)));
        else
            Connected().Write(values, keys);
        unwritten_.clear();
    } catch (...) {
        database_.reset();  // rolls back, and the next try starts afresh
        throw;
    }
    if (newFile_ && copyDamage_.empty() && !std::exchange(copiedAfterCommit_, true))
        salvage_.KeepCopy(Connected());
}

}  // namespace pw
