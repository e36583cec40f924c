/*
 * Opens the prize page and reports the tap, in that order; a tap that the debounce refuses does
 * neither.
 */
#include "prize/phone/page_entrance.h"

#include "state/main_object.h"
#include "state/sdk/statistics.h"
#include "ui/common/phone_opener.h"
#include "ui/forms/form_paths.h"

namespace pw {

void EnterPhonePage() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    UIBase::Instance().OpenUIFrome(UIPathName::PhoneUIFrom);
    Report(APIstatEvent::click_lottery_entrance);
}

}  // namespace pw
