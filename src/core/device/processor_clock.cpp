/*
 * Reads the first processor's clock figures from the Linux cpufreq files.
 */
#include "core/device/processor_clock.h"

#include "core/utility/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace pw::Utility {
namespace {

int ReadMegahertz(const std::string& name) {
    const std::string path = "/sys/devices/system/cpu/cpu0/cpufreq/" + name;
    const auto kilohertz = ReadFile(path);
    // The file holds kilohertz as text, so "1804800" gives 1804, rounded down. Text that does not
    // parse gives 0 without a log entry.
    if (kilohertz) return ParseNumber<int>(Trimmed(*kilohertz)).value_or(0) / 1000;
    EngineLog::Error("cannot read " + path);
    return 0;
}

}  // namespace

int GetCpuCurrentClock() { return ReadMegahertz("scaling_cur_freq"); }
int GetCpuMaxClock() { return ReadMegahertz("cpuinfo_max_freq"); }
int GetCpuMinClock() { return ReadMegahertz("cpuinfo_min_freq"); }

}  // namespace pw::Utility
