/*
 * Shows the recommended apps from the list in CashOutData if it holds some, or else asks the
 * server while a loading form is open. Both ways end in BuildRows, which makes a row for each app
 * and then stores the highest id seen. The red dots of the rows and of the entrance tile depend on
 * that id.
 */
#include "cashout/apps/app_screen.h"

#include <algorithm>

#include "cashout/apps/app_row.h"
#include "core/log.h"
#include "engine/content/templates.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "ui/forms/form_manager.h"

namespace pw {

PW_COMPONENT(AppRecommendFormCtrl);

void AppRecommendFormCtrl::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields("rowTemplate", rowTemplate_);
}

void AppRecommendFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    scrollRect = Child<ScrollView>("Bg/ScrollView");
    closeBtn = BindClick("Bg/Top/CloseBtn", &AppRecommendFormCtrl::CloseSelf);
    helpBtn = BindClick("Bg/Top/HelpBtn", [] { OpenForm(CashOutFormPath::AppRecommendRulesForm); });
    Show();
}

void AppRecommendFormCtrl::Show() {
    const std::optional<Apps>& cached = CashOutData::Instance().appRecommendList;
    // A cached list that is empty counts as none, so the server is asked again.
    if (cached && !cached->empty()) return BuildRows(*cached);
    // This opens before the request goes out, so that OnList finds it to close however soon the
    // answer comes.
    OpenForm(CashOutFormPath::NetLoading);
    CashOutHttpNet::Instance().AppRecommend({this, &AppRecommendFormCtrl::OnList});
}

void AppRecommendFormCtrl::OnList(const std::optional<Apps>& apps) {
    CloseForm(CashOutFormPath::NetLoading);
    // The answer may come after the player has closed this form. The loading form is closed before
    // this test, or it would stay open in that case.
    if (!IsOpen()) return Log::Info("AppRecommendForm is Closed");
    // A missing list and an empty one are treated alike and show the empty notice.
    if (apps && !apps->empty()) return BuildRows(*apps);
    Log::Info("the list of recommended apps is empty");
    Child("Bg/Empty")->SetActive(true);
}

void AppRecommendFormCtrl::BuildRows(const Apps& apps) {
    CashOutData& cash = CashOutData::Instance();
    // Starting from the stored id keeps it from falling: with 12 stored, apps 10 and 15 give 15,
    // but apps 10 and 11 leave 12.
    int newest = cash.MaxAppRecommendId();
    for (const AppRecommendItemDTO& app : apps) {
        Templates::Instantiate(rowTemplate_, scrollRect->Content())->Get<AppRecommendItemCtrl>()->Init(app);
        newest = std::max(newest, app.id);
    }
    // Only now, for each row has compared its app with the newest of the last showing.
    cash.SetMaxAppRecommendId(newest);
}

}  // namespace pw
