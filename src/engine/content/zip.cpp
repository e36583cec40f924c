/*
 * Packs a map of files into a zip archive in memory and unpacks one again, through libzip. Bytes
 * reach the library as sources that point into the caller's buffers without a copy, so those
 * buffers must outlive the archive's use of them. Failed checks throw ZipError from Require, and
 * the owning pointers then release what they still hold.
 */
#include "engine/content/zip.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "engine/base/strings.h"

namespace pw {
namespace {

constexpr size_t kLongestPath = 255;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw ZipError(std::string(otherwise));
}

Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    Require(source != nullptr, "no memory for an archive");
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    Require(archive != nullptr, "not a whole zip archive");
    // A successful open takes over one reference, and the caller's Source still frees its own. The
    // extra one lets Unzip drop its temporary source at once and lets Zip read the target after
    // closing. It comes after the check because a failed open takes none.
    zip_source_keep(source.get());  // the archive lets go of it too
    return archive;
}

std::string Extract(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  zip_fclose);
    std::string bytes(entry.size, '\0');
    char beyond = 0;  // reading on checks both the stated size and the checksum
    Require(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                zip_fread(file.get(), &beyond, 1) == 0,
            fmt::format("{} is damaged", entry.name));
    return bytes;
}

/// An archive stores local times, so a fixed one is made in the local zone.
std::time_t FixedTime() {
    // Noon on 1 January 2000; a tm_isdst of -1 leaves it to mktime whether summer time holds.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

void Add(zip_t* archive, const std::string& path, std::string_view bytes) {
    Source source = SourceOf(bytes);
    // Until libzip accepts the source it belongs to this function, so a failed add frees it here.
    // The bytes themselves are read at zip_close.
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, "cannot pack " + path);
    static_cast<void>(source.release());  // the archive has it now
    // Otherwise the entry would carry the time of packing, and equal files would give different
    // archives.
    zip_file_set_mtime(archive, index, FixedTime(), 0);
}

std::string BytesOf(const Source& source) {
    zip_stat_t status;
    Require(zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0, "cannot pack");
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    Require(count == std::ssize(bytes), "cannot pack");
    return bytes;
}

}  // namespace

ZipFiles Unzip(std::string_view bytes, ZipLimits limits) {
    Require(!bytes.empty(), "not a whole zip archive");
    const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);
    const auto count = static_cast<size_t>(zip_get_num_entries(archive.get(), 0));
    Require(count <= limits.files, "the archive has too many files");

    ZipFiles files;
    for (size_t i = 0; i < count; ++i) {
        zip_stat_t entry;
        Require(zip_stat_index(archive.get(), i, 0, &entry) == 0, "the archive's list is damaged");
        const std::string_view path = entry.name;
        if (path.ends_with('/')) continue;  // a folder
        Require(IsPlainPath(path), fmt::format("the path {:?} is refused", path));
        // The limit shrinks to what is left: of 100 bytes, a file of 60 leaves 40, and one of 50
        // is then refused. Checking first keeps Extract from allocating an excessive size and the
        // unsigned subtraction from wrapping.
        Require(entry.size <= limits.bytes, "the archive unpacks to too many bytes");
        limits.bytes -= entry.size;
        Require(files.emplace(path, Extract(archive.get(), entry)).second,
                fmt::format("{} is there twice", path));
    }
    return files;
}

std::string Zip(const ZipFiles& files) {
    Require(!files.empty(), "there is nothing to pack");
    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const auto& [path, bytes] : files) Add(archive.get(), path, bytes);
    // After a failed close the archive still exists, and its pointer discards it.
    Require(zip_close(archive.get()) == 0, "cannot pack");
    static_cast<void>(archive.release());  // closing has freed it
    return BytesOf(target);
}

bool IsPlainPath(std::string_view path) {
    // The byte is taken as unsigned, so those of UTF-8 names, from 0x80 up, do not count as
    // negative and pass.
    const auto oddByte = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    const auto oddStep = [](std::string_view step) { return step.empty() || step == "." || step == ".."; };
    return !path.empty() && path.size() <= kLongestPath && std::ranges::none_of(path, oddByte) &&
           std::ranges::none_of(Split(path, '/'), oddStep);
}

uint32_t Crc32(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace pw
