#include "assets/bundles/bundle_contexts.h"

#include <fmt/format.h>

#include "assets/bundles/bundle_config.h"
#include "assets/bundles/fetching/bundle_request.h"
#include "assets/game_data.h"
#include "assets/loading/bundle_paths.h"
#include "core/files/file_manager.h"
#include "engine/base/log.h"

namespace pw {
namespace {

constexpr int kAttempts = 5;
constexpr std::chrono::seconds kTimeOut{10};

HttpReply ReadLocal(const std::string& path) {
    if (CFileManager::GetFileLength(path) > static_cast<int64_t>(AbResConfig::kLargestArchive))
        return {.error = "the file is too large"};
    std::optional<std::string> bytes = CFileManager::ReadFile(path);
    return bytes ? HttpReply{.status = 200, .body = std::move(*bytes)}
                 : HttpReply{.error = "there is no such file"};
}

Routine Fetch(std::string address, HttpReply& reply) {
    if (address.starts_with('/') || address.starts_with(CFileManager::GetLocalPathHeader())) {
        reply = ReadLocal(BundleRequest::FileAt(address));
        co_return;
    }
    const HttpCall call =
        Http::Send({.url = address, .timeout = kTimeOut, .maxReplyBytes = AbResConfig::kLargestArchive});
    co_await Until([call] { return call.Done(); });
    reply = call.Reply();
}

}  // namespace

Routine AbResBundle::LoadBundleConfig(Callback<void(bool)> callback) {
    // The time keeps the caches on the way from answering with an old one.
    const std::string address = fmt::format("{}{}{}?{}", AbUtility::Current().abUri, rootPath(),
                                            AbResConfig::kBundleName, GameDataMgr::GetLocalUtcTimestamp());
    bool installed = false;
    for (int attempt = 0; attempt < kAttempts && !installed; ++attempt) {
        EngineLog::Info("=====ConfigDownLoad=====>" + address);
        HttpReply reply;
        co_await Fetch(address, reply);
        const std::string error = reply.Ok() ? Install(reply.body) : reply.Failure();
        installed = error.empty();
        if (!installed) EngineLog::Error(fmt::format("加载错误:{},url = {}", error, address));
    }
    if (callback) callback(installed);
}

std::string AbResBundle::Install(std::string_view archive) {
    try {
        resConfig = AbResConfig::Unpack(archive);
        resConfig->bundleContext = this;
        return "";
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace pw
