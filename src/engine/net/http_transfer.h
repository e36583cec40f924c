#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>

#include "engine/net/http.h"

namespace pw {

/// Wakes the HTTP worker. Handles may outlive the worker, so they share this with it.
using CurlMulti = std::shared_ptr<CURLM>;

/// One request on its way through libcurl. Private to the HTTP client.
struct HttpTransfer {
    HttpTransfer(HttpRequest request, const CurlMulti& multi) : request(std::move(request)), multi(multi) {}

    /// The worker's side: sets up the easy handle, and later frees it and tells the outcome.
    CURL* Begin();
    void Finish(std::string error);
    void Release();

    HttpRequest request;
    HttpReply reply;
    std::weak_ptr<CURLM> multi;
    std::atomic<bool> aborted = false, done = false;
    std::atomic<float> progress = 0;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool connected = false;
};

}  // namespace pw
