/*
 * Fills one label with the details of the package, install, device, locale and network when its
 * form opens. The text is built once in each opening, so it does not follow later changes while
 * the form stays open.
 */
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "state/device/device_record.h"
#include "ui/forms/base_form.h"

namespace pw {
namespace {

/// Shows what the SDK says about this device and installation.
class SdkReportForm final : public BaseUIForm {
public:
    void OnOpen() override {
        BaseUIForm::OnOpen();
        BindClick("Mask/Bg/Close", &SdkReportForm::CloseSelf);
        // The record is needed only during this call, because the label is given a finished
        // string.
        const Utile device;
        Child<Label>("Mask/Bg/Report")
            ->SetText(fmt::format("Package: {}\nVersion: {} ({})\nDays installed: {}\nSource: {}\n"
                                  "Device: {}\nCountry, language: {}, {}\nNetwork: {}",
                                  device.packageName, device.appVersionName, device.appVersion,
                                  device.installDays, device.mediaSource, device.phoneModel, device.country,
                                  device.lang, device.netType));
    }
};

}  // namespace

PW_COMPONENT(SdkReportForm);

}  // namespace pw
