/*
 * Wraps httplib's server, bound to a free loopback port, around a single handler function. The
 * constructor binds, starts a listener thread and returns once the server is running; connections
 * then go to a growing pool of threads, where each request is turned into a Request, handed to the
 * handler and its HttpReply translated back. Handlers therefore run concurrently. On destruction,
 * stalled handlers are released first, then the server is stopped and the listener joined.
 */
#include "engine/net/http_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/data/date_time.h"

namespace pw {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kMaxRequestBytes = 1 << 20;
constexpr int kBacklog = 256;

/// A thread for each connection that finds none idle, so that stalled requests hold up no others.
class GrowingPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // `idle_` still counts a thread that was notified but has not woken, so the queue's length
        // is compared with it. With one idle thread, the first of two quick tasks gives 1 > 1 and
        // starts none; the second gives 2 > 1 and starts one. At the limit, tasks wait in the
        // queue.
        if (tasks_.size() > idle_ && threads_.size() < kMaxThreads) threads_.emplace_back([this] { Work(); });
        changed_.notify_one();
    }

    void shutdown() override {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
        // The threads need the mutex to leave Work, so joining them under it would deadlock.
        lock.unlock();
        for (std::thread& thread : threads_) thread.join();
    }

private:
    static constexpr size_t kMaxThreads = 128;

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            --idle_;
            // Woken with nothing queued means stopping; tasks that are still queued at shutdown
            // are run first.
            if (tasks_.empty()) return;
            const auto task = std::move(tasks_.front());
            tasks_.pop_front();
            // The task runs unlocked, or the pool would serve one connection at a time.
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

void Send(const HttpReply& reply, httplib::Response& response) {
    // A handler that sets no status means 200.
    response.status = reply.status ? reply.status : 200;
    if (!reply.Header("Date")) response.set_header("Date", FormatHttpDate(WallClock::UnixMillis()));
    // An empty value drops the header, which is how a handler suppresses "Date". The content type
    // is set along with the body below.
    for (const auto& [name, value] : reply.headers)
        if (!value.empty() && !EqualIgnoringCase(name, "Content-Type")) response.set_header(name, value);

    const std::string type = reply.Header("Content-Type").value_or("text/plain");
    if (reply.error.empty()) return response.set_content(reply.body, type);

    // Promises one byte more than the body has, and sends half: "abcd" announces 5 bytes and sends
    // 2. The extra byte makes an empty body come up short as well.
    response.set_content_provider(
        reply.body.size() + 1, type,
        [half = reply.body.substr(0, reply.body.size() / 2)](size_t, size_t, auto& sink) {
            sink.write(half.data(), half.size());
            return false;
        });
}

}  // namespace

struct HttpServer::Impl : httplib::Server {
    int port = 0;
    std::thread listener;
    std::atomic<bool> listenerEnded = false;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;

    /// The library's backlog of five would drop a burst of connections.
    void WidenBacklog() { ::listen(svr_sock_, kBacklog); }
};

HttpServer::HttpServer(Handler handler) : impl_(std::make_unique<Impl>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method,
                              in.path,
                              {in.params.begin(), in.params.end()},
                              in.get_header_value("Content-Type"),
                              in.body};
        // This 500 is what the client gets if the handler does not return a reply.
        HttpReply reply{.status = 500};
        Guarded("HTTP server", [&] { reply = handler(request); });
        Send(reply, out);
    };
    impl_->Get(".*", serve).Post(".*", serve);
    impl_->new_task_queue = [] { return new GrowingPool; };
    // One request for each connection, so that a kept-alive connection does not occupy a pool
    // thread.
    impl_->set_payload_max_length(kMaxRequestBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);

    // By default the library shares its port with any other socket that asks.
    impl_->set_socket_options([](socket_t) {});

    // Binding apart from listening makes the port known before the listener thread starts.
    impl_->port = impl_->bind_to_any_port(kHost);
    if (impl_->port < 0) throw std::runtime_error("cannot listen on a loopback port");
    impl_->WidenBacklog();
    impl_->listener = std::thread([impl = impl_.get()] {
        impl->listen_after_bind();
        // Ends the wait below if listening fails at once.
        impl->listenerEnded = true;
    });

    // A server that is not yet running would not hear that it is to stop.
    while (!impl_->is_running() && !impl_->listenerEnded) std::this_thread::yield();
    if (!impl_->is_running()) {
        // Destroying a thread that is still joinable would terminate the program, so it is joined
        // before the throw.
        impl_->listener.join();
        throw std::runtime_error("cannot listen on a loopback port");
    }
}

HttpServer::~HttpServer() {
    {
        // Set under the mutex, so that a Stall about to sleep cannot miss it. Without this step
        // the listener's join could wait for a stalled handler, by default for up to an hour.
        const std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    impl_->stop();
    impl_->listener.join();
}

std::string HttpServer::Url() const {
    return std::string("http://") + kHost + ":" + std::to_string(impl_->port);
}

void HttpServer::Stall(std::chrono::milliseconds time) {
    std::unique_lock lock(impl_->mutex);
    impl_->stopped.wait_for(lock, time, [this] { return impl_->stopping; });
}

}  // namespace pw
