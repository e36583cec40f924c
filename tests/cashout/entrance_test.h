#pragma once

#include <gmock/gmock.h>

#include "state/cashout/cash_out_data.h"
#include "support/game/home_test.h"

namespace pw {

/// On the home screen, which carries the entrances of the surveys and the recommended apps.
class EntranceTest : public HomeTest {
protected:
    using Texts = std::vector<std::string>;

    /// A fresh home screen, with the answers to its first requests in.
    void GoHome() {
        OpenHome(4, 4);
        robot.Wait(0.2);
    }

    void EditPlayer(const std::function<void(standin::Player&)>& edit) {
        server.EditPlayer(robot.Sdk().DeviceId(), edit);
    }

    /// The bodies of one operation's requests. It forgets all requests so far.
    Texts Sent(std::string_view operation) {
        Texts bodies;
        for (const auto& request : server.TakeRequests())
            if (request.path.ends_with(operation)) bodies.push_back(request.body);
        return bodies;
    }

    /// The first remarks of one statistic. It forgets all statistics so far.
    static Texts Remarks(std::string_view event) {
        Texts remarks;
        for (const auto& call : Java::TakeCalls())
            if (call.method == "statEvent" && call.args[0].As<std::string>() == event)
                remarks.push_back(call.args[2].As<std::string>());
        return remarks;
    }

    static CashOutData& Cash() { return CashOutData::Instance(); }
};

}  // namespace pw
