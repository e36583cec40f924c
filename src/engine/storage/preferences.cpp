#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/storage/database.h"
#include "engine/storage/save_file.h"

namespace pw {
namespace {

// A damaged save writes a whole new file at each try, which a full disk would have it do at every frame.
constexpr double kSecondsBetweenSalvages = 1;

// Of the process and not the run: the last commit of a run is made as it ends, and the program tells it.
std::string lastFailure;

struct Store {
    SaveFile::Values values;
    SaveFile::Keys changed;
    std::unique_ptr<SaveFile> file;
    bool failing = false;
    int writes = 0;
    double nextSalvage = 0;  // by the real clock, for a damaged file

    ~Store() { Commit(true); }

    /// The last commit of a run tries whenever it comes: what it does not write is lost.
    bool Commit(bool last = false) {
        if (!file || changed.empty()) return Committed();
        if (file->Damaged() && !last && Time::RealNow() < nextSalvage) return false;
        try {
            file->Store(values, changed);
            ++writes;
            changed.clear();
            return Committed();
        } catch (const std::exception& error) {
            if (file->Damaged() && !last) nextSalvage = Time::RealNow() + kSecondsBetweenSalvages;
            std::string failure = fmt::format("cannot write {}: {}", file->Path().string(), error.what());
            if (!std::exchange(failing, true)) Faults::Tell("save", failure);
            lastFailure = std::move(failure);
            return false;
        }
    }

    bool Committed() {
        changed.clear();
        failing = false;
        lastFailure.clear();
        return true;
    }
};

const Preference* Find(std::string_view key) {
    const auto& values = PerRun<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class T>
T GetOr(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return GetOr(key, fallback); }

// JSON does not tell 50 from 50.0, so a float that was set through the driver may be stored as an int.
float Preferences::GetFloat(std::string_view key, float fallback) {
    const int* whole = std::get_if<int>(Find(key));
    return whole ? static_cast<float>(*whole) : GetOr(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return GetOr(key, std::string(fallback));
}

std::optional<Preference> Preferences::Get(std::string_view key) {
    const Preference* value = Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Preference value) {
    RefuseUnstorable(key, value);
    if (const Preference* old = Find(key); old && *old == value) return;
    Store& store = PerRun<Store>();
    store.changed.emplace(key);
    store.values.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    if (store.values.erase(std::string(key))) store.changed.emplace(key);
}

void Preferences::DeleteAll() {
    Store& store = PerRun<Store>();
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

std::filesystem::path Preferences::FileIn(const std::filesystem::path& folder) {
    return std::filesystem::absolute(folder) / "save.db";
}

void Preferences::Open(const std::filesystem::path& folder) {
    Store& store = PerRun<Store>();
    const auto path = FileIn(folder);
    if (store.file && store.file->Path() == path) return;

    auto file = std::make_unique<SaveFile>(path);
    SaveFile::Values values = file->Load();

    // What was set and not yet committed goes on top of the file's values.
    for (const std::string& key : store.changed) {
        values.erase(key);
        values.insert(store.values.extract(key));
    }
    store.changed.insert(file->Unwritten().begin(), file->Unwritten().end());
    if (file->Damaged()) store.nextSalvage = Time::RealNow() + kSecondsBetweenSalvages;
    store.values = std::move(values);
    store.file = std::move(file);
}

bool Preferences::Commit() { return PerRun<Store>().Commit(); }

int Preferences::Writes() { return PerRun<Store>().writes; }

std::string Preferences::LastFailure() { return lastFailure; }

}  // namespace pw
