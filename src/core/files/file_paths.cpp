/*
 * Splits, joins and normalizes paths as text, and derives the paths in the writable folder from
 * one root kept in `Roots`. `WithSlashes` turns backslashes into slashes for the functions that
 * call it; the others split at a forward slash only. Everything below the writable folder is
 * joined by `CombinePath`.
 */
#include <fmt/format.h>

#include <filesystem>

#include "core/files/file_manager.h"
#include "core/singleton.h"
#include "core/utility/values/text_helpers.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/settings.h"

namespace pw::CFileManager {
namespace {

constexpr std::string_view s_ifsExtractFolder = "Resources";
constexpr size_t kNone = std::string_view::npos;

struct Roots final : Singleton<Roots> {
    const std::string s_cachePath = Settings::SaveFolder();
};

size_t LastSeparator(std::string_view text, char separator) {
    const size_t at = text.rfind(separator);
    // A separator at index 0 counts as none, so ".config" has no extension and the full name of
    // "/file" is "/file".
    return at == 0 ? kNone : at;
}

std::string WithSlashes(std::string_view path) { return ReplaceAll(std::string(path), "\\", "/"); }

std::string After(std::string_view marker, std::string_view path) {
    const std::string normal = WithSlashes(path);
    const size_t at = normal.find(marker);
    return at == kNone ? "" : normal.substr(at + marker.size());
}

}  // namespace

std::string GetFullName(std::string_view fullPath) {
    const size_t slash = LastSeparator(fullPath, '/');
    return std::string(slash == kNone ? fullPath : fullPath.substr(slash + 1));
}

std::string EraseExtension(std::string_view fullName) {
    // Without a dot the count is `npos`, which keeps the whole name. Pass a bare name, since a dot
    // in a folder's name would count as well.
    return std::string(fullName.substr(0, LastSeparator(fullName, '.')));
}

std::string GetExtension(std::string_view fullName) {
    const size_t dot = LastSeparator(fullName, '.');
    // "a.tar.gz" gives ".gz", and a name that ends in a dot gives nothing.
    return dot == kNone || fullName.ends_with('.') ? "" : std::string(fullName.substr(dot));
}

std::string GetFullDirectory(std::string_view fullPath) {
    // Purely textual: "a/b.txt" gives "a", "a/b/" gives "a/b", and a bare name gives an empty
    // text.
    return std::filesystem::path(WithSlashes(fullPath)).parent_path();
}

std::string CombinePath(std::string_view path1, std::string_view path2) {
    // Drops one leading slash, so that "a" and "/b" give "a/b" and not "a//b". With an empty first
    // part, "/b" becomes "b".
    if (path2.starts_with('/')) path2.remove_prefix(1);
    return fmt::format("{}{}{}", path1, path1.empty() || path1.ends_with('/') ? "" : "/", path2);
}

std::string CombinePaths(const std::vector<std::string>& values) {
    if (values.empty()) return "";
    // Joining with an empty text only adds the closing slash, so a single value "a" gives "a/",
    // while "a" and "b" give "a/b".
    std::string path = CombinePath(values.front(), "");
    for (const std::string& value : std::span(values).subspan(1)) path = CombinePath(path, value);
    return path;
}

std::string RelativeToAbsolutePath(std::string_view relativePath) {
    // `kept` holds views into this string, so it must live until they are joined. "a/./b/../c"
    // becomes "a/c".
    const std::string path = WithSlashes(relativePath);
    std::vector<std::string_view> kept;
    for (const std::string_view step : Split(path, '/')) {
        // A ".." that climbs above the start is kept, and the next one climbs further: "../.." is not "".
        if (step == ".." && !kept.empty() && kept.back() != "..")
            kept.pop_back();
        else if (step != ".")
            kept.push_back(step);
    }
    return fmt::format("{}", fmt::join(kept, "/"));
}

std::string GetFullPathInResources(std::string_view path) { return After("Assets/Resources/", path); }
std::string GetFullPathInProject(std::string_view path) { return After("Project/", path); }

std::string GetStreamingAssetsPathWithHeader(std::string_view fileName) {
    return Content::DefaultFolder() / fileName;
}

const std::string& GetCachePath() { return Roots::Instance().s_cachePath; }
std::string GetCachePath(std::string_view fileName) { return CombinePath(GetCachePath(), fileName); }

std::string GetCachePathWithHeader(std::string_view fileName) {
    return GetLocalPathHeader() + GetCachePath(fileName);
}

std::string GetIFSExtractPath() { return GetCachePath(s_ifsExtractFolder); }

}  // namespace pw::CFileManager
