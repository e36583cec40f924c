#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/zip.h"
#include "engine/net/http.h"

namespace pw {

/// One attempt to get a bundle's files, checked against its checksum and unpacked on another thread.
class BundleRequest {
public:
    /// The file that an address names: without "file://" and without the query.
    static std::string FileAt(const std::string& address);

    /// Reads a file.
    BundleRequest(const std::string& address, uint32_t crc);

    /// Reads the cache's copy, or downloads where that is missing or bad. A good download replaces all
    /// that lies in the copy's folder.
    BundleRequest(std::string address, uint32_t crc, std::string cachedCopy);

    /// Aborts its download.
    ~BundleRequest();

    /// Moves the request on; true once it has its files or an error.
    bool Poll();

    /// From 0 to 1.
    float Progress() const;

    const std::string& Error() const { return error_; }
    std::optional<ZipFiles> TakeFiles() { return std::exchange(files_, {}); }

private:
    void ReadFile(const std::string& path);
    void Download();
    void TakeReply();
    void TakeUnpacked();
    void KeepCopy() const;

    std::string address_, cachedCopy_;
    uint32_t crc_;
    std::optional<HttpCall> download_;
    std::future<ZipFiles> unpacking_;
    std::optional<ZipFiles> files_;
    std::string error_;
    bool done_ = false;
};

}  // namespace pw
