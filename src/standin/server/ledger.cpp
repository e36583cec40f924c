/*
 * Counts a day once, and only when later than the last.
 */
#include "standin/server/ledger.h"

namespace pw::standin {

bool DayCount::Mark(const std::string& date) {
    if (Has(date)) return false;
    lastDate = date;
    ++days;
    return true;
}

}  // namespace pw::standin
