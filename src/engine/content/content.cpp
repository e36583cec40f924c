/*
 * Keeps one index per run, from lower-cased path to file. Mount and Add fill it through Insert,
 * and Remove drops what Add put there. Bytes on disk are not cached: Read opens the file anew each
 * time, unless there is a copy in memory, which comes first.
 */
#include "engine/content/content.h"

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"

namespace pw::Content {
namespace {

namespace fs = std::filesystem;

// One indexed path. Both sources may be set at once: the bytes in memory win until Remove drops
// them, and then the file on disk shows again.
struct File {
    std::string spelling;
    std::string onDisk;
    std::optional<std::string> inMemory;
};

struct Index {
    std::map<std::string, File> files;  // by lower-cased path
    fs::path latest;                    // mounted
};

File* Lookup(std::string_view path) {
    auto& files = PerRun<Index>().files;
    const auto found = files.find(LowerCased(path));
    return found == files.end() ? nullptr : &found->second;
}

File& Insert(std::string_view path) {
    File& file = PerRun<Index>().files[LowerCased(path)];
    file.spelling = path;
    return file;
}

// A stream would cost more than the reading of a small template does.
std::optional<std::string> ReadFromDisk(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    // A short read counts as a failure. An empty file passes, with 0 bytes of 0, and gives an
    // empty string rather than none.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

}  // namespace

// A program at /opt/game/bin/run gives /opt/game/share.
fs::path DefaultFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share"; }

void Mount(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("the content is missing: " + folder.string());
    fs::path& latest = PerRun<Index>().latest;
    if (latest == folder) return;  // the start-up order mounts early to decode the first drawings
    latest = folder;
    // The added empty part ensures a closing slash, so for "share" 6 characters are cut and
    // "share/templates/a.xml" is indexed as "templates/a.xml".
    const size_t prefix = (folder / "").native().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) Insert(entry.path().native().substr(prefix)).onDisk = entry.path();
}

void Add(std::string_view path, std::string bytes) { Insert(path).inMemory = std::move(bytes); }

void Remove(std::string_view path) {
    File* file = Lookup(path);
    if (!file) return;
    file->inMemory.reset();
    // With a file on disk behind it, the entry has to stay.
    if (file->onDisk.empty()) PerRun<Index>().files.erase(LowerCased(path));
}

bool Exists(std::string_view path) { return Lookup(path) != nullptr; }

std::string Spelling(std::string_view path) {
    const File* file = Lookup(path);
    return file ? file->spelling : "";
}

std::optional<std::string> Read(std::string_view path) {
    const File* file = Lookup(path);
    if (!file) return std::nullopt;
    return file->inMemory ? file->inMemory : ReadFromDisk(file->onDisk);
}

fs::path OnDisk(std::string_view path) {
    const File* file = Lookup(path);
    return file && !file->inMemory ? fs::path(file->onDisk) : fs::path();
}

std::vector<std::string> List(std::string_view folder) {
    // The closing slash keeps "ui" from matching "uikit/a.xml"; an empty folder gives an empty
    // prefix and lists everything. The keys are sorted, so all matches stand in one stretch.
    const std::string prefix = LowerCased(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    const auto& files = PerRun<Index>().files;
    std::vector<std::string> paths;
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->second.spelling);
    return paths;
}

}  // namespace pw::Content
