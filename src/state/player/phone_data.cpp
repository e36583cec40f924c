#include "state/player/phone_data.h"

#include "assets/tables/xlsx_data.h"
#include "engine/base/lifetime/per_run.h"

namespace pw {

PhoneModuieData& PhoneModuieData::Instance() { return PerRun<PhoneModuieData>(); }

pw::XlsxData& PhoneModuieData::XlsxData() { return pw::XlsxData::Shared(); }

}  // namespace pw
