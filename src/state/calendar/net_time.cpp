/*
 * Keeps network time from the Date header of web replies. OnStart collects the sites and starts
 * Fetch, which runs for good: it stores a reading, rests, and asks again, moving to the next site
 * when a request fails. Between readings TryGetNetUtcNow adds the time passed on the engine's
 * clock, so callers never wait for the network.
 */
#include "state/calendar/net_time.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/log.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/data/date_time.h"
#include "engine/net/http.h"
#include "state/net/server_client.h"
#include "state/service_settings.h"

namespace pw {
namespace {

constexpr int kTickSeconds = 2;
constexpr float kTrustedSeconds = 180;
constexpr float kRetrySeconds = 2;
constexpr std::chrono::seconds kPatience{10};

// Never empty, as the cash-out server stands in for a blank setting; Fetch indexes the list and
// divides by its size.
std::vector<std::string> TimeSites() {
    const std::string setting = kTimeSites.Get();
    std::vector<std::string> sites;
    for (const std::string_view site : Split(setting, ','))
        if (!Trimmed(site).empty()) sites.emplace_back(Trimmed(site));
    if (sites.empty()) sites.push_back(CashOutServerUrl());
    return sites;
}

}  // namespace

PW_COMPONENT(NetTime);

std::optional<int64_t> NetTime::TryGetNetUtcNow() const {
    // Zero means that no reading has arrived yet.
    if (lastNetTimeSeconds == 0) return std::nullopt;
    // Time moves in steps of two seconds: 5.9 seconds after the reading count as 4.
    const int64_t interval = static_cast<int64_t>(Time::Now() - readAt_) / kTickSeconds * kTickSeconds;
    return (lastNetTimeSeconds + interval) * 1000;
}

int64_t NetTime::NetUtcNow() const {
    if (const auto now = TryGetNetUtcNow()) return *now;
    throw std::runtime_error("No Got NetTime");
}

void NetTime::OnStart() {
    // Must be set before Fetch starts, which uses it at once.
    servers = TimeSites();
    StartRoutine(Fetch());
}

Routine NetTime::Fetch() {
    size_t site = 0;
    size_t failures = 0;
    while (true) {
        // A site that sends us elsewhere tells no time of its own.
        const HttpCall call = Http::Send({.url = servers[site], .timeout = kPatience, .maxRedirects = 0});
        co_await Until([&call] { return call.Done(); });

        const HttpReply& reply = call.Reply();
        if (const auto date = reply.Ok() ? ParseHttpDate(reply.Header("Date").value_or("")) : std::nullopt) {
            lastNetTimeSeconds = *date / 1000;
            readAt_ = Time::Now();
            Log::Info(fmt::format("lastNetTimeSeconds:{}", lastNetTimeSeconds));
            failures = 0;
            co_await Seconds(kTrustedSeconds);
            continue;
        }
        if (!reply.Ok()) site = (site + 1) % servers.size();
        // Pauses once per round of failures: with three sites, the first two failures retry at
        // once and the third waits.
        if (++failures % servers.size() == 0) co_await Seconds(kRetrySeconds);
    }
}

}  // namespace pw
