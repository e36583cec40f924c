/*
 * Parses each JSON column once and keeps the result, so later changes to the column's text are not
 * seen.
 */
#include "assets/tables/book_rows.h"

#include "engine/data/record.h"

namespace pw::pb {

const std::vector<std::string>& t_BookDetails::ChapterDiscriptionArray() {
    if (!descriptions_) {
        // Turns [\"One\"] into ["One"], which can be parsed.
        std::erase(ChapterDiscription, '\\');
        descriptions_ = FromJsonText<std::vector<std::string>>(ChapterDiscription);
    }
    return *descriptions_;
}

const std::vector<int>& t_BookDetails::ChapterDivisionArray() {
    if (!divisions_) divisions_ = FromJsonText<std::vector<int>>(ChapterDivision);
    return *divisions_;
}

}  // namespace pw::pb
