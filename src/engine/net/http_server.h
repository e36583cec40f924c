#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/http_message.h"

namespace pw {

/// A small HTTP server on a free loopback port. Every reply carries the wall clock's "Date" header,
/// unless the handler sets one; an empty one is left out.
class HttpServer {
public:
    struct Request {
        std::string method, path;
        std::map<std::string, std::string> query;  // unescaped
        std::string contentType, body;
    };

    /// Runs on the server's threads, several at once. A reply with an `error` is cut short: the
    /// connection closes half-way through its body.
    using Handler = std::function<HttpReply(const Request&)>;

    /// Throws when no port can be had.
    explicit HttpServer(Handler handler);
    ~HttpServer();

    /// "http://127.0.0.1:" and the port.
    std::string Url() const;

    /// For a handler: waits that long, or until the server stops.
    void Stall(std::chrono::milliseconds time = std::chrono::hours(1));

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pw
