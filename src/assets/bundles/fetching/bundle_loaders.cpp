#include "assets/bundles/fetching/bundle_loaders.h"

#include <fmt/format.h>

#include "assets/bundles/fetching/bundle_request.h"
#include "core/files/file_manager.h"
#include "engine/base/log.h"

namespace pw {
namespace {

constexpr int kDownloadRetries = 9;

std::unique_ptr<BundleRequest> CacheOrDownload(const AbResItem& item, int64_t version) {
    const std::string copy = fmt::format("BundleCache/{}/{}", item.fileHashName, version);
    return std::make_unique<BundleRequest>(item.abFilePath(), item.crc, CFileManager::GetCachePath(copy));
}

struct ABLoader_File final : ABLoader {
    ABLoader_File() : ABLoader(0) {}
    std::unique_ptr<BundleRequest> NewRequest(const AbResItem& item) const override {
        return std::make_unique<BundleRequest>(item.abFilePath(), item.crc);
    }
};

/// Caches every bundle as version 0.
struct ABLoader_WWW final : ABLoader {
    ABLoader_WWW() : ABLoader(kDownloadRetries) {}
    std::unique_ptr<BundleRequest> NewRequest(const AbResItem& item) const override {
        return CacheOrDownload(item, 0);
    }
};

/// Caches a bundle with its checksum for a version.
struct ABLoader_Web final : ABLoader {
    ABLoader_Web() : ABLoader(kDownloadRetries) {}
    std::unique_ptr<BundleRequest> NewRequest(const AbResItem& item) const override {
        return CacheOrDownload(item, item.crc);
    }
};

std::unique_ptr<AssetBundle> Open(const AbResItem& item, std::string& error,
                                  const std::function<ZipFiles()>& files) {
    try {
        return std::make_unique<AssetBundle>(files());
    } catch (const ZipError& failure) {
        error = ABLoader::kNoBundle;
        EngineLog::Error(fmt::format("{}: {}: {}", error, item.filename, failure.what()));
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<ABLoader> ABLoader::Create(AbUtility::enLoadType type) {
    switch (type) {
        case AbUtility::enLoadType::eFile: return std::make_unique<ABLoader_File>();
        case AbUtility::enLoadType::eWWW: return std::make_unique<ABLoader_WWW>();
        default: return std::make_unique<ABLoader_Web>();
    }
}

std::unique_ptr<AssetBundle> ABLoader::LoadFromFile(const AbResItem& item, std::string& error) {
    return Open(item, error,
                [&] { return AssetBundle::UnpackFile(BundleRequest::FileAt(item.abFilePath()), item.crc); });
}

ABLoader::ABLoader(int retries) : retriesLeft_(retries) {}
ABLoader::~ABLoader() = default;

void ABLoader::Load(const AbResItem& item) {
    item_ = &item;
    request_ = NewRequest(item);
    loadState = enLoadState::eLoading;
}

float ABLoader::GetProgress() const { return request_ ? request_->Progress() : 0; }

bool ABLoader::IsDone() {
    if (loadState == enLoadState::eLoading && request_->Poll()) {
        if (request_->Error().empty())
            loadState = enLoadState::eLoadSuc;
        else if (retriesLeft_-- > 0)
            Load(*item_);
        else
            loadState = enLoadState::eLoadFail;
    }
    return loadState == enLoadState::eLoadSuc || loadState == enLoadState::eLoadFail;
}

std::unique_ptr<AssetBundle> ABLoader::GetAssetBundle(std::string& error) {
    const std::unique_ptr<BundleRequest> request = std::move(request_);
    return Open(*item_, error, [&] {
        std::optional<ZipFiles> files = request->TakeFiles();
        if (!files) throw ZipError(request->Error());
        return std::move(*files);
    });
}

}  // namespace pw
