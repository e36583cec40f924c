/*
 * Starts an upload routine at each `UploadDailyTaskCompleted` event, which `CashOutData` sends
 * when it counts a new day.
 */
#include "state/cashout/daily_task_upload.h"

#include "core/events/event_dispatcher.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"

namespace pw {
namespace {

constexpr float kRetrySeconds = 30;

}  // namespace

PW_COMPONENT(CashOutTask);

void CashOutTask::OnStart() {
    EventDispatcher::AddMessageListener(CashOutEventName::UploadDailyTaskCompleted,
                                        {this, &CashOutTask::OnTasksCompleted});
    listening_ = true;
}

void CashOutTask::OnDestroy() {
    // A node destroyed before its start has no listener to remove.
    if (!listening_) return;
    EventDispatcher::RemoveMessageListener(CashOutEventName::UploadDailyTaskCompleted,
                                           {this, &CashOutTask::OnTasksCompleted});
}

void CashOutTask::OnTasksCompleted() { StartRoutine(Upload()); }

Routine CashOutTask::Upload() {
    // Checked again before each send: once the player's date passes the stored one, this turns
    // false and the retries stop. While the network time is unknown it reads true, so they go on.
    while (CashOutData::Instance().DailyTasksCompletedToday()) {
        // Shared, because the answer may come after this routine has ended with its node.
        const auto accepted = std::make_shared<std::optional<bool>>();
        CashOutHttpNet::Instance().DailyTaskCompleted([accepted](bool answer) { *accepted = answer; });
        co_await Until([accepted] { return accepted->has_value(); });
        if (**accepted) co_return;
        // Counted from the refusal, not from the send.
        co_await Seconds(kRetrySeconds);
    }
}

}  // namespace pw
