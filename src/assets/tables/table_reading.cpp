/*
 * Times a table's reading and stops its standard exceptions here, so the caller learns of a
 * failure only from the table left unset.
 */
#include "assets/tables/table_reading.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/faults.h"
#include "engine/base/log.h"

namespace pw::pb {

void LogReading(const std::function<void()>& read) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    try {
        read();
    } catch (const std::exception& error) {
        EngineLog::Error(fmt::format("反序列化异常{}", error.what()));
        Faults::ReportException("data table");
    }
    // Taken after the handler, so a failed reading is timed too.
    const auto spent = duration_cast<milliseconds>(steady_clock::now() - start);
    EngineLog::Info(fmt::format("pb解析耗时:{0}ms 读取耗时:{0}ms", spent.count()));
}

}  // namespace pw::pb
