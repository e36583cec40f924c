/*
 * Requests go from the main thread to a single worker thread, which drives them through one
 * libcurl multi handle. Sending puts a shared HttpTransfer on the client's list and in the
 * worker's inbox; the worker admits it, lets libcurl run it, finishes it and sets its `done` flag.
 * That flag hands the reply over: until it is set the transfer belongs to the worker, and
 * afterwards the main thread may read it and release its functions. In lockstep the inbox is
 * bypassed, and Update later starts what was held and waits for it.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/lifetime/per_run.h"
#include "engine/net/http_transfer.h"

namespace pw {
namespace {

using Transfer = std::shared_ptr<HttpTransfer>;

// The longest sleep of an idle worker; a wakeup from Start, Abort or the destructor cuts it short.
constexpr int kIdleMillis = 1000;

/// The thread that drives all transfers at once.
class Worker {
public:
    Worker() : multi_(MakeMulti()), thread_([this] { Run(); }) {}

    ~Worker() {
        stopping_ = true;
        curl_multi_wakeup(multi_.get());
        thread_.join();
    }

    const CurlMulti& Multi() const { return multi_; }

    // The push comes before the wakeup, so the turn that follows the wakeup finds the transfer in
    // Admit.
    void Start(Transfer transfer) {
        const std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

    // Returns when the transfer is done or patience runs out, without telling which; a late
    // transfer simply goes on.
    void Await(const HttpTransfer& transfer, std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        finished_.wait_for(lock, patience, [&] { return transfer.done.load(); });
    }

private:
    static CurlMulti MakeMulti() {
        // A static local, so that libcurl's global setup runs once, before the first handle,
        // however many workers follow one another.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        return {curl_multi_init(), curl_multi_cleanup};
    }

    void Run() {
        while (!stopping_) {
            Admit();
            int running = 0;
            const CURLMcode performed = curl_multi_perform(multi_.get(), &running);
            // Ended transfers are told before the poll, which could otherwise delay their outcome
            // by up to a second.
            FinishEnded();
            const CURLMcode polled =
                performed ? performed : curl_multi_poll(multi_.get(), nullptr, 0, kIdleMillis, nullptr);
            if (polled != CURLM_OK) FailAll(curl_multi_strerror(polled));
        }
        // Transfers cut off by the stop are freed without Finish, so their `onDone` never runs;
        // Client::Shutdown marks them as done. A handle has to leave the multi handle before it is
        // cleaned up.
        for (const Transfer& transfer : active_) {
            curl_multi_remove_handle(multi_.get(), transfer->easy);
            transfer->Release();
        }
    }

    void Admit() {
        std::unique_lock lock(mutex_);
        // The inbox is emptied in one move and the lock given back, because Finish below takes the
        // same mutex and would deadlock.
        const auto incoming = std::exchange(incoming_, {});
        lock.unlock();

        for (const Transfer& transfer : incoming) {
            active_.push_back(transfer);
            if (curl_multi_add_handle(multi_.get(), transfer->Begin()) != CURLM_OK)
                Finish(*transfer, "not started");
        }
        // Loops over a copy, since Finish erases from `active_`. A request aborted before it was
        // admitted ends here too, before libcurl has performed any of it.
        for (const Transfer& transfer : std::vector(active_))
            if (transfer->aborted) Finish(*transfer, "aborted");
    }

    // A broken transfer engine would neither end its transfers nor wait between turns.
    void FailAll(const char* why) {
        for (const Transfer& transfer : std::vector(active_)) Finish(*transfer, why);
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMillis / 10));
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            HttpTransfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied out now, because removing the handle in Finish invalidates the message.
            const CURLcode result = message->data.result;
            // A write error means that a callback refused data: the body passed `maxReplyBytes`,
            // or there were too many headers. A status such as 404 still counts as CURLE_OK and
            // leaves the error empty.
            Finish(*transfer, result == CURLE_OK            ? ""
                              : result == CURLE_WRITE_ERROR ? "the reply is too large"
                                                            : curl_easy_strerror(result));
        }
    }

    // `onDone` runs inside the transfer's Finish, before `done` is set and outside the lock, so
    // whoever sees `done` knows that the function has returned and that the reply no longer
    // changes.
    void Finish(HttpTransfer& transfer, std::string error) {
        curl_multi_remove_handle(multi_.get(), transfer.easy);
        transfer.Finish(std::move(error));

        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that Await cannot test the flag, miss the notification and then
        // sleep its whole patience.
        transfer.done = true;
        std::erase_if(active_, [&](const Transfer& active) { return active.get() == &transfer; });
        finished_.notify_all();
    }

    CurlMulti multi_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<Transfer> incoming_;  // under the mutex
    std::vector<Transfer> active_;    // the thread's own
    std::atomic<bool> stopping_ = false;
    // Declared last: the thread starts in the constructor and at once uses the members above.
    std::thread thread_;
};

/// The main thread's side of the client.
struct Client {
    std::unique_ptr<Worker> worker;
    // `sent` keeps transfers until ReleaseDone finds them done; `held` lists those among them that
    // still wait for Update.
    std::vector<Transfer> sent, held;
    bool lockstep = false;
    std::chrono::milliseconds patience = Http::kPatience;

    ~Client() { Shutdown(); }

    /// A request's functions may own scene objects, which must not be freed on the worker thread.
    void ReleaseDone() {
        // Clearing the request frees its functions here even if an HttpCall keeps the transfer
        // alive. The list is swapped out first, so unfinished transfers can be put back while
        // looping.
        for (Transfer& transfer : std::exchange(sent, {})) {
            if (transfer->done)
                transfer->request = {};
            else
                sent.push_back(std::move(transfer));
        }
    }

    void Shutdown() {
        // Joins the thread, after which the replies below can be written without a lock.
        worker.reset();
        lockstep = true;  // holds whatever is sent from now on
        held.clear();
        for (const Transfer& transfer : sent) {
            if (transfer->done) continue;
            transfer->reply = {.error = "aborted"};
            transfer->done = true;
        }
        ReleaseDone();
    }
};

}  // namespace

// An empty handle counts as done, though Reply throws for it.
bool HttpCall::Done() const { return !transfer_ || transfer_->done; }
float HttpCall::Progress() const { return transfer_ ? transfer_->progress.load() : 0; }

// The reference points into the transfer, so it lasts no longer than the handles that share it.
const HttpReply& HttpCall::Reply() const {
    if (!transfer_ || !transfer_->done) throw std::logic_error("the HTTP reply is not there yet");
    return transfer_->reply;
}

void HttpCall::Abort() const {
    if (!transfer_) return;
    transfer_->aborted = true;
    // The lock yields null once the worker is gone, and otherwise keeps the multi handle alive
    // during the wakeup. The worker's next Admit does the actual aborting.
    if (const CurlMulti multi = transfer_->multi.lock()) curl_multi_wakeup(multi.get());
}

std::string Http::AddressFault(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    switch (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME)) {
        case CURLUE_OK: break;
        case CURLUE_BAD_PORT_NUMBER: return "its port is not from 1 to 65535";
        case CURLUE_NO_HOST: return "it names no host";
        default: return "it is not an address such as http://example.org:8080";
    }
    const auto part = [&](CURLUPart which) {
        char* found = nullptr;
        // A missing part becomes an empty string; an address without a port therefore passes the
        // check for "0".
        if (curl_url_get(parts.get(), which, &found, 0) != CURLUE_OK) return std::string();
        std::string text = found;
        curl_free(found);
        return text;
    };
    if (const std::string scheme = part(CURLUPART_SCHEME); scheme != "http" && scheme != "https")
        return "it is neither http nor https";
    if (part(CURLUPART_HOST).empty()) return "it names no host";
    if (part(CURLUPART_PORT) == "0") return "its port is not from 1 to 65535";
    return {};
}

HttpCall Http::Send(HttpRequest request) {
    Client& client = PerRun<Client>();
    if (!client.worker) client.worker = std::make_unique<Worker>();
    const auto transfer = std::make_shared<HttpTransfer>(std::move(request), client.worker->Multi());
    client.sent.push_back(transfer);
    if (client.lockstep)
        client.held.push_back(transfer);
    else
        client.worker->Start(transfer);
    return HttpCall(transfer);
}

// Held requests count as well, since they are not done.
int Http::InFlight() {
    const auto& sent = PerRun<Client>().sent;
    return static_cast<int>(
        std::count_if(sent.begin(), sent.end(), [](const Transfer& t) { return !t->done; }));
}

void Http::SetLockstep(bool lockstep) { PerRun<Client>().lockstep = lockstep; }

void Http::SetPatience(std::chrono::milliseconds patience) { PerRun<Client>().patience = patience; }

void Http::Update() {
    Client& client = PerRun<Client>();
    // One after another: three held requests to a silent server can hold up this frame for three
    // times the patience.
    for (const Transfer& transfer : std::exchange(client.held, {})) {
        client.worker->Start(transfer);
        client.worker->Await(*transfer, client.patience);
    }
    // Waits for aborted requests too, so that their end falls in this frame and not at a moment
    // that depends on the worker.
    if (client.lockstep)
        for (const Transfer& transfer : client.sent)
            if (transfer->aborted) client.worker->Await(*transfer, client.patience);
    client.ReleaseDone();
}

void Http::Settle() {
    Client& client = PerRun<Client>();
    for (const Transfer& transfer : client.sent)
        if (std::count(client.held.begin(), client.held.end(), transfer) == 0)
            client.worker->Await(*transfer, client.patience);
}

void Http::SendBeforeTheEnd(const std::function<void()>& work) {
    Client& client = PerRun<Client>();
    // Copies of the shared pointers, by which the loop tells older requests from those that `work`
    // sent.
    const std::vector<Transfer> before = client.sent;
    work();
    const auto deadline = std::chrono::steady_clock::now() + Http::kPatience;
    for (const Transfer& transfer : client.sent) {
        if (std::ranges::count(before, transfer) > 0) continue;
        if (std::erase(client.held, transfer) > 0) client.worker->Start(transfer);
        const auto left = deadline - std::chrono::steady_clock::now();
        // All share one deadline: if the first takes 700 ms, the second has about 300 left.
        // Rounding up keeps a last fraction of a millisecond from becoming zero. Past the deadline
        // a held request is still started, but no longer waited for.
        client.worker->Await(*transfer, std::chrono::ceil<std::chrono::milliseconds>(
                                            std::max(left, std::chrono::steady_clock::duration::zero())));
    }
}

void Http::Shutdown() { PerRun<Client>().Shutdown(); }

}  // namespace pw
