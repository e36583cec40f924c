/*
 * Runs the HTTP server and carries out its requests against the ledger, unless a test has asked
 * for misbehaviour. The server's threads enter through Handle, which logs a POST, looks for a
 * matching misbehaviour and otherwise passes on to Operate and CarryOut, or to the site for a GET.
 * The public methods change the same Impl from the caller's thread, so both sides take its mutex.
 * Requests that wait give the mutex up until Serve or the destructor wakes them.
 */
#include "standin/server/standin_server.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/base/faults.h"
#include "engine/base/time.h"
#include "engine/net/http.h"
#include "engine/net/http_server.h"
#include "standin/server/envelope.h"
#include "standin/server/ledger_store.h"
#include "standin/server/site.h"

namespace pw {
namespace {

using namespace standin;

constexpr size_t kRequestsKept = 1000;

const HttpReply kUnavailable{.status = 503, .body = "Service unavailable"};

// The two settings combine: a reply alone is sent at once, waiting with a reply is a stall, and
// waiting without one is a hold.
struct Misbehaviour {
    std::string operation;
    bool waits = false;
    std::optional<HttpReply> reply;  // without one, the request is carried out
};

}  // namespace

class StandinServer::Impl {
public:
    // Members are initialised in the order of their declaration, so all that Handle uses is ready
    // before http, the last, can call it.
    Impl(const std::filesystem::path& folder, std::string cipherKey)
        : key(std::move(cipherKey)), store(folder / "ledger.db") {}

    // Wakes the waiting requests, which then answer 503; otherwise their threads would never end.
    // The lock is released at the end of this body, before the members are destroyed, so that they
    // can take it again.
    ~Impl() {
        const std::lock_guard lock(mutex);
        stopping = true;
        released.notify_all();
    }

    void Misbehave(std::string_view operation, bool waits, std::optional<HttpReply> reply) {
        const std::lock_guard lock(mutex);
        // Goes in front so that the search finds it first. Older entries still hold for the paths
        // that this one does not match.
        misbehaviours.push_front({std::string(operation), waits, std::move(reply)});
    }

    const std::string key;
    const Site site;

    std::mutex mutex;  // guards all below: requests are carried out one at a time
    std::condition_variable released;
    ServerRules rules;
    LedgerStore store;
    std::deque<Misbehaviour> misbehaviours;  // the latest first
    std::deque<Request> requests;
    // Counts the calls of Serve, so that a waiting request can tell that one has come since it
    // began to wait.
    int releases = 0;
    bool crowdNextAccount = false, stopping = false;

    // Last, so that its threads end before anything that they use.
    HttpServer http{[this](const HttpServer::Request& request) { return Handle(request); }};

private:
    HttpReply Handle(const HttpServer::Request& request) {
        std::unique_lock lock(mutex);
        // Logged before any misbehaviour, so that TakeRequests also shows requests that were
        // refused or are still waiting.
        if (request.method == "POST") requests.push_back({request.path, request.body});
        // A call adds at most one request, so dropping one, the oldest, is enough.
        if (requests.size() > kRequestsKept) requests.pop_front();

        if (const auto reply = Misbehaved(request.path, lock)) return *reply;
        return request.method == "POST" ? Operate(request) : site.Get(request.path);
    }

    std::optional<HttpReply> Misbehaved(const std::string& path, std::unique_lock<std::mutex>& lock) {
        // An empty operation is the end of any path, and so matches them all.
        const auto found =
            std::find_if(misbehaviours.begin(), misbehaviours.end(),
                         [&](const Misbehaviour& way) { return path.ends_with(way.operation); });
        if (found == misbehaviours.end()) return std::nullopt;
        // A copy, because the wait below releases the mutex and Serve then clears the deque that
        // the iterator points into.
        const Misbehaviour way = *found;
        // Compares with the count at the start of the wait, not with a flag. If it was 3 and Serve
        // makes it 4, the request goes on, even if a new Hold comes before its thread wakes.
        if (way.waits) released.wait(lock, [&, before = releases] { return stopping || releases != before; });
        // A held request has no reply here, which sends Handle on to Operate. When the server is
        // stopping it gets a 503 instead and is not carried out.
        return stopping ? kUnavailable : way.reply;
    }

    // Turns each failure into an envelope with a code, so that no exception reaches the HTTP
    // server. Only the unexpected ones are reported as faults.
    HttpReply Operate(const HttpServer::Request& request) {
        try {
            const Operation operation = FindOperation(request.path);
            Require(operation, Code::NotFound);
            Require(request.query.contains("mobile"), Code::BadDevice);
            return Accepted(CarryOut(operation, ReadCaller(request.query.at("mobile"), key), request.body),
                            key);
        } catch (const Rejection& rejection) {
            return Rejected(rejection.code);
        } catch (const JsonError&) {
            return Rejected(Code::BadRequest);
        } catch (...) {
            Faults::ReportException("stand-in server");
            return Rejected(Code::Failure);
        }
    }

    Json CarryOut(Operation operation, const Caller& caller, const std::string& body) {
        Json content;
        store.Change([&](Ledger& ledger) {
            // The first call from a device creates its page.
            Player& player = ledger.players[caller.device];
            // The level never falls, even if the caller sends a lower one.
            player.level = std::max(player.level, caller.level);
            // The order of the conditions matters: other operations leave the flag set for the
            // next withdrawal.
            if (operation == Withdraw && std::exchange(crowdNextAccount, false))
                CrowdAccount(rules, ledger, TextMember(Json::Parse(body), "payAccount"));

            Visit visit{rules, ledger, player, caller.device, body, http.Url(), WallClock::UnixMillis()};
            // Runs first, so that the operation sees the ledger as CatchUp leaves it.
            CatchUp(visit);
            content = operation(visit);
        });
        return content;
    }
};

StandinServer::StandinServer(const std::filesystem::path& folder, std::string cipherKey)
    : impl_(std::make_unique<Impl>(folder, std::move(cipherKey))) {}

StandinServer::~StandinServer() = default;

std::string StandinServer::Url() const { return impl_->http.Url(); }

void StandinServer::Refuse(std::string_view operation) { impl_->Misbehave(operation, false, kUnavailable); }
void StandinServer::AnswerStatus(std::string_view operation, int status) {
    impl_->Misbehave(operation, false, HttpReply{.status = status});
}
void StandinServer::Fail(std::string_view operation) {
    impl_->Misbehave(operation, false, Rejected(Code::Failure));
}
void StandinServer::Stall(std::string_view operation) { impl_->Misbehave(operation, true, kUnavailable); }
void StandinServer::Hold(std::string_view operation) { impl_->Misbehave(operation, true, std::nullopt); }

void StandinServer::AnswerGarbage(std::string_view operation) {
    impl_->Misbehave(operation, false, HttpReply{.status = 200, .body = "<html>{\"code\": \xff"});
}

void StandinServer::AnswerPortal(std::string_view operation, int status) {
    HttpReply page{.status = status,
                   .headers = {{"Content-Type", "text/html"}},
                   .body =
                       "<!DOCTYPE html><html><body><form action=\"/portal\">Sign in to the network</form>"
                       "</body></html>"};
    // Only a redirect has somewhere to lead: 302 gets a Location, 200 just the page.
    if (status >= 300 && status < 400) page.headers.emplace_back("Location", Url() + "/portal");
    impl_->Misbehave(operation, false, std::move(page));
}

void StandinServer::AnswerWith(std::string_view operation, const Json& content) {
    // The envelope is made once, here, and each matching request gets the same one.
    impl_->Misbehave(operation, false, Accepted(content, impl_->key));
}

void StandinServer::Serve() {
    std::unique_lock lock(impl_->mutex);
    impl_->misbehaviours.clear();
    ++impl_->releases;
    impl_->released.notify_all();
    // The woken requests need the mutex to finish, so waiting for their replies with it locked
    // would never end.
    lock.unlock();
    Http::Settle();
}

void StandinServer::AskForUnbinding() {
    const std::lock_guard lock(impl_->mutex);
    impl_->crowdNextAccount = true;
}

void StandinServer::EditRules(const std::function<void(ServerRules&)>& edit) {
    const std::lock_guard lock(impl_->mutex);
    // Runs under the mutex, which is not recursive: the callback must not call back into this
    // server. The same goes for EditPlayer.
    edit(impl_->rules);
}

Player StandinServer::PlayerOf(const std::string& device) const {
    const std::lock_guard lock(impl_->mutex);
    const auto& players = impl_->store.Read().players;
    // The copy is made while the mutex is still held. Unlike EditPlayer, this adds no page for an
    // unknown device.
    return players.contains(device) ? players.at(device) : Player();
}

void StandinServer::EditPlayer(const std::string& device, const std::function<void(Player&)>& edit) {
    const std::lock_guard lock(impl_->mutex);
    impl_->store.Change([&](Ledger& ledger) { edit(ledger.players[device]); });
}

std::vector<StandinServer::Request> StandinServer::TakeRequests() {
    const std::lock_guard lock(impl_->mutex);
    const auto requests = std::exchange(impl_->requests, {});
    return {requests.begin(), requests.end()};
}

}  // namespace pw
