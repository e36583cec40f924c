#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_message.h"
#include "standin/server/ledger.h"
#include "standin/server/rules.h"

namespace pw {

/// The cash-out server's stand-in: the whole of docs/server-protocol.md over real HTTP on loopback,
/// with a ledger of play money. Its operations are for the main thread.
class StandinServer {
public:
    /// Keeps its ledger in `folder`, and may outlive any run of the engine. Throws when it cannot start.
    StandinServer(const std::filesystem::path& folder, std::string cipherKey);
    ~StandinServer();

    std::string Url() const;

    // Ways to misbehave, for tests. Each holds for the paths that end in `operation`, such as
    // "calRewards", or for all of them, until another takes its place or Serve is called.

    /// Answers with HTTP status 503.
    void Refuse(std::string_view operation = {});

    /// Answers with this HTTP status, and no content.
    void AnswerStatus(std::string_view operation, int status);

    /// Answers with an envelope whose code is not success.
    void Fail(std::string_view operation = {});

    /// Answers with something that is not JSON.
    void AnswerGarbage(std::string_view operation = {});

    /// Answers as a network's sign-in portal does, with this HTTP status and a web page; a redirect
    /// leads to the portal's page.
    void AnswerPortal(std::string_view operation, int status);

    /// Answers with success and this content, without looking at the request.
    void AnswerWith(std::string_view operation, const Json& content);

    /// Never answers, and never carries the request out.
    void Stall(std::string_view operation = {});

    /// Keeps requests waiting, and carries them out at the next Serve.
    void Hold(std::string_view operation = {});

    /// Behaves again. When it returns, the replies to held requests have arrived.
    void Serve();

    /// The next withdrawal finds its account full of other devices.
    void AskForUnbinding();

    void EditRules(const std::function<void(standin::ServerRules&)>& edit);

    /// A copy of the player's page in the ledger; an empty one for a device that never called.
    standin::Player PlayerOf(const std::string& device) const;
    void EditPlayer(const std::string& device, const std::function<void(standin::Player&)>& edit);

    struct Request {
        std::string path, body;
    };

    /// The POST requests since last asked, up to the latest thousand.
    std::vector<Request> TakeRequests();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pw
