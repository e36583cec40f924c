// What the stand-in server is sent.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/temporary_folder.h"
#include "fuzz/conversation.h"
#include "fuzz/target.h"
#include "standin/server/standin_server.h"
#include "state/net/text_cipher.h"
#include "state/service_settings.h"

namespace pw::fuzz {
namespace {

Seeds Conversations() {
    const Json requests = SampleRequests();
    Seeds seeds = {requests.Dump()};
    // Every request also gets a short conversation of its own: the first request of the sample,
    // then this one twice, so that the server meets a repetition.
    for (const Json& request : requests.Items())
        seeds.push_back(Json::Array({requests.Items().front(), request, request}).Dump());
    return seeds;
}

// Input that is not JSON ends quietly, but even a conversation that makes no sense must not leave
// a fault behind.
void Talk(std::string_view input) {
    try {
        Converse(Json::Parse(input));
    } catch (const JsonError&) {
    }
    AllowFaults("");
}

Seeds HttpRequests() {
    Seeds seeds;
    for (const char* path : {"/", "/privacy", "/icons/pond.png", "/%2e%2e/ledger.db"})
        seeds.push_back(fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\n\r\n", path));
    const Json requests = SampleRequests();
    for (const Json& request : requests.Items()) {
        // A body given as a text is sent as no body at all, with a Content-Length of 0. Otherwise
        // the length is that of the dumped JSON, so the unchanged seed is a complete request.
        const std::string body = request.At("body").IsText() ? "" : request.At("body").Dump();
        seeds.push_back(fmt::format(
            "POST {}?mobile={} HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
            request.At("path").AsText(), EDS::EDS_Encryption(request.At("device").Dump(), kServerKey.Get()),
            body.size(), body));
    }
    return seeds;
}

/// The real server on its port, for the whole run.
struct Listening {
    // Must stay before the server, which is built from its path and has to be destroyed before the
    // folder is.
    TemporaryFolder folder;
    StandinServer server{folder.Path(), kServerKey.Get()};

    /// Sends the bytes as they are, and waits until the server has closed the connection.
    void Send(std::string_view bytes) const {
        const std::string url = server.Url();
        // The port is what follows the last colon of the URL, as the scheme has a colon too: an
        // ending of ":8080" gives 8080. Port and address go into the structure in network byte
        // order.
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // libFuzzer's timer interrupts a call now and then.
            Require(errno == EINTR, fmt::format("the server still listens: {}", std::strerror(errno)));
            // After an interrupted call the socket is given up, and the whole sending starts again
            // with a new one.
            close(connection);
            return Send(bytes);
        }
        // The server may close the connection before it has read everything. Without this flag the
        // signal for a broken pipe would then end the process.
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Closes only the sending side. The server thus sees the end of a request that was cut
        // short, instead of waiting for the rest, and can still answer.
        shutdown(connection, SHUT_WR);
        // The reply itself is dropped, but the wait matters: SendBytes takes the fault list right
        // after this, and faults from a request still being served would be counted against a
        // later input.
        for (char reply[4096]; read(connection, reply, sizeof reply) > 0;) continue;
        close(connection);
    }
};

void SendBytes(std::string_view input) {
    PerRun<Listening>().Send(input);
    AllowFaults("");
}

const Target kRequests({"requests", Talk, Conversations, "DANA JAZZCASH 000000 c81e728d9d4c2f63 , null"});
const Target kHttp({"http", SendBytes, HttpRequests,
                    "HEAD PUT %00 & = Range: bytes=0- bytes=-9,5-1 Transfer-Encoding: chunked "
                    "Content-Encoding: Accept-Encoding: gzip br Expect: 100-continue "
                    "multipart/form-data;boundary=x application/x-www-form-urlencoded"});

}  // namespace
}  // namespace pw::fuzz
