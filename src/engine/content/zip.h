#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// Zip archives in memory. Safe on any thread.
namespace pw {

struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of each file, by its path.
using ZipFiles = std::map<std::string, std::string>;

struct ZipLimits {
    size_t files = 4096;
    size_t bytes = 256 << 20;  // of all files, unpacked
};

/// Throws ZipError for a damaged archive, one beyond the limits, or a path that is not plain.
ZipFiles Unzip(std::string_view archive, ZipLimits limits = {});

/// The same files always give the same archive. Throws ZipError where there are none.
std::string Zip(const ZipFiles& files);

/// Whether the path stays under any root: steps between single slashes, none of them "." or "..",
/// without backslashes, colons or control characters.
bool IsPlainPath(std::string_view path);

uint32_t Crc32(std::string_view bytes);

}  // namespace pw
