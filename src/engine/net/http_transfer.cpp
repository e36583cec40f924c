/*
 * Carries one request through a libcurl easy handle. Begin creates and configures the handle, and
 * libcurl then calls the functions here as the connection stands and headers and body arrive, each
 * filling the transfer it gets as its user pointer. Finish reads the status, frees the handle,
 * completes the reply and runs `onDone`. The transfer must stay at its address and keep its
 * request unchanged in between, because libcurl holds pointers into both.
 */
#include "engine/net/http_transfer.h"

#include "engine/base/faults.h"
#include "engine/base/strings.h"

namespace pw {
namespace {

constexpr size_t kMaxHeaders = 200;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        return false;
    const std::string host = LowerCased(found);
    curl_free(found);
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

// Taking fewer bytes than were offered ends the transfer.
size_t OnBody(char* bytes, size_t, size_t count, HttpTransfer* transfer) {
    std::string& body = transfer->reply.body;
    if (body.size() + count > transfer->request.maxReplyBytes) return 0;
    body.append(bytes, count);

    curl_off_t length = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Without a length from the server this is not positive, and the progress stays at 0. With 300
    // of 1200 bytes it is 0.25.
    if (length > 0)
        transfer->progress = std::min(1.f, static_cast<float>(body.size()) / static_cast<float>(length));
    return count;
}

size_t OnHeader(char* bytes, size_t, size_t count, HttpTransfer* transfer) {
    auto& headers = transfer->reply.headers;
    const std::string_view line(bytes, count);
    // Each response begins with a status line, so the headers that remain are those of the last
    // one. The blank line at the end has no colon and is skipped.
    if (line.starts_with("HTTP/"))
        headers.clear();  // those of a redirect
    else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
        headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    return headers.size() <= kMaxHeaders ? count : 0;
}

int OnConnected(HttpTransfer* transfer, char*, char*, int, int) {
    // libcurl calls this for each request it sends, redirects included; the flag lets
    // `onConnected` run for the first alone.
    if (!std::exchange(transfer->connected, true) && transfer->request.onConnected)
        Guarded("HTTP connection", transfer->request.onConnected);
    return CURL_PREREQFUNC_OK;
}

}  // namespace

// The transfer keeps ownership of the returned handle until Release. A request to an https address
// follows redirects to https alone.
CURL* HttpTransfer::Begin() {
    easy = curl_easy_init();
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy, option, value); };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, LowerCased(request.url).starts_with("https:") ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // An empty proxy also overrides one set in the environment.
    if (IsLoopback(request.url)) set(CURLOPT_PROXY, "");

    // When a reused connection dies, libcurl sends the request again, and a payment must go out once.
    set(CURLOPT_FORBID_REUSE, 1L);

    set(CURLOPT_WRITEFUNCTION, OnBody);
    set(CURLOPT_HEADERFUNCTION, OnHeader);
    set(CURLOPT_PREREQFUNCTION, OnConnected);
    for (const CURLoption option :
         {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_PREREQDATA, CURLOPT_PRIVATE})
        set(option, this);

    // libcurl does not copy the body, so the request must outlive the handle. The explicit size
    // lets a body contain zero bytes.
    if (request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDS, request.body.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    // A header without a value is left out, so a large POST does not pause for the server's "100
    // Continue".
    headers = curl_slist_append(headers, "Expect:");
    set(CURLOPT_HTTPHEADER, headers);
    return easy;
}

void HttpTransfer::Finish(std::string error) {
    long status = 0;
    // Read before Release frees the handle.
    if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    Release();

    reply.status = static_cast<int>(status);
    reply.error = std::move(error);
    if (reply.error.empty())
        progress = 1;
    else
        reply.body = {};
    // A failed reply reaches the function without its partial body, but with the status and
    // headers that had arrived.
    if (request.onDone) Guarded("HTTP reply", [this] { request.onDone(reply); });
}

// Can be called again, as both pointers are nulled. The list goes after the handle that refers to
// it.
void HttpTransfer::Release() {
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
}

}  // namespace pw
