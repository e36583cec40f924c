#include "assets/bundles/fetching/bundle_request.h"

#include "assets/bundles/asset_bundle.h"
#include "core/files/file_manager.h"
#include "engine/base/time.h"

namespace pw {
namespace {

constexpr int kRedirectLimit = 128;
constexpr std::chrono::minutes kLongestDownload{5};

// On a simulated clock it waits, so that a run repeats exactly.
bool IsReady(const std::future<ZipFiles>& work) {
    if (WallClock::IsSimulated()) work.wait();
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

std::string BundleRequest::FileAt(const std::string& address) {
    const std::string header = CFileManager::GetLocalPathHeader();
    return address.substr(0, address.rfind('?')).substr(address.starts_with(header) ? header.size() : 0);
}

BundleRequest::BundleRequest(const std::string& address, uint32_t crc) : crc_(crc) {
    ReadFile(FileAt(address));
}

BundleRequest::BundleRequest(std::string address, uint32_t crc, std::string cachedCopy)
    : address_(std::move(address)), cachedCopy_(std::move(cachedCopy)), crc_(crc) {
    CFileManager::IsFileExist(cachedCopy_) ? ReadFile(cachedCopy_) : Download();
}

BundleRequest::~BundleRequest() {
    if (download_ && !download_->Done()) download_->Abort();
}

bool BundleRequest::Poll() {
    if (!done_ && !unpacking_.valid() && download_->Done()) TakeReply();
    if (unpacking_.valid() && IsReady(unpacking_)) TakeUnpacked();
    return done_;
}

float BundleRequest::Progress() const {
    if (done_) return 1;
    return download_ ? download_->Progress() : 0;
}

void BundleRequest::ReadFile(const std::string& path) {
    unpacking_ = std::async(std::launch::async, AssetBundle::UnpackFile, path, crc_);
}

void BundleRequest::Download() {
    download_ = Http::Send({.url = address_,
                            .timeout = kLongestDownload,
                            .maxReplyBytes = AssetBundle::kLargestArchive,
                            .maxRedirects = kRedirectLimit});
}

void BundleRequest::TakeReply() {
    const HttpReply& reply = download_->Reply();
    if (reply.Ok()) {
        unpacking_ = std::async(std::launch::async, AssetBundle::Unpack, std::string_view(reply.body), crc_);
    } else {
        error_ = reply.Failure();
        done_ = true;
    }
}

void BundleRequest::TakeUnpacked() {
    try {
        files_ = unpacking_.get();
        if (download_) KeepCopy();
    } catch (const std::exception& failure) {
        if (!download_ && !cachedCopy_.empty()) return Download();
        error_ = failure.what();
    }
    done_ = true;
}

// Without a copy the bundle still works, and is downloaded again next time.
void BundleRequest::KeepCopy() const {
    const std::string folder = CFileManager::GetFullDirectory(cachedCopy_);
    if (CFileManager::CreateDirectory(folder) && CFileManager::ClearDirectory(folder))
        CFileManager::WriteFile(cachedCopy_, download_->Reply().body);
}

}  // namespace pw
