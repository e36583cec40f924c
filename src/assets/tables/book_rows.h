#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/tables/encoding/columns.h"

// The rows of tables that the game declares but does not ship.
namespace pw::pb {

struct t_Localization {
    PW_TEXT_COLUMNS(key, text, dec)
};

struct t_MyTestTable {
    PW_COLUMNS()
};

struct t_BookShelf {
    int Id = 0, BookShelfIcon = 0;
    std::string BookListName, BookIDList;
    PW_COLUMNS(Id, BookShelfIcon, BookListName, BookIDList)
};

class t_BookDetails {
public:
    int id = 0, BookIcon = 0, Novice = 0, Gender = 0, NewBook = 0, GayBook = 0, ChapterCount = 0,
        Subscribe = 0, BookShelfPriority = 0, IsOpen = 0, EggPrice = 0, Availability = 0, ChapterOpen = 0,
        DialogFrameHeight = 0, ReleaseDay = 0;
    std::string BookName, BookTypeName, Type1, TypeTotal, BannerIcon, ChapterDivision, ChapterName,
        ChapterDiscription, BookCharacterName, OpenTime, EndTime, ChapterPrice, DescriptionColor, DialogColor,
        EnterNameColor, SelectionColor, ChapterRelease;
    PW_COLUMNS(id, BookName, BookTypeName, BookIcon, Novice, Gender, Type1, TypeTotal, NewBook, GayBook,
               ChapterCount, BannerIcon, Subscribe, ChapterDivision, ChapterName, ChapterDiscription,
               BookCharacterName, BookShelfPriority, IsOpen, OpenTime, EndTime, ChapterPrice, EggPrice,
               Availability, ChapterOpen, DescriptionColor, DialogColor, EnterNameColor, SelectionColor,
               DialogFrameHeight, ChapterRelease, ReleaseDay)

    /// Read from the JSON in their columns when first asked for. The first also strips its column of
    /// backslashes.
    const std::vector<std::string>& ChapterDiscriptionArray();
    const std::vector<int>& ChapterDivisionArray();

private:
    std::optional<std::vector<std::string>> descriptions_;
    std::optional<std::vector<int>> divisions_;
};

}  // namespace pw::pb
