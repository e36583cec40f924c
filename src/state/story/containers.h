#pragma once

#include <optional>
#include <vector>

#include "engine/data/record.h"

// What the story server wraps round another record.
namespace pw {

template <class T>
struct UserInfoCont {
    std::optional<T> userinfo;
    PW_JSON(userinfo);
};

template <class T>
struct VersionCont {
    std::optional<T> apparr;
    PW_JSON(apparr);
};

template <class T>
struct Getimpinfo {
    std::optional<T> userinfo;
    PW_JSON(userinfo);
};

template <class T>
struct Getvipcard {
    int is_buy = 0, day = 0, is_receive = 0;
    std::optional<T> vipinfo;
    PW_JSON(is_buy, day, is_receive, vipinfo);
};

template <class T>
struct ReadEmaillListCont {
    std::optional<T> sysarr;
    PW_JSON(sysarr);
};

template <class T>
struct SelfBookInfo {
    int firstbkey = 0, loginday = 0, dayprice_status = 0, is_luckroller = 0, is_receive = 0;
    std::vector<T> userbookarr;
    PW_JSON(firstbkey, loginday, dayprice_status, is_luckroller, is_receive, userbookarr);
};

template <class T>
struct TicketCont {
    std::vector<T> ticketarr;
    PW_JSON(ticketarr);
};

template <class T>
struct BookChapterCont {
    std::optional<T> chapterarr;
    PW_JSON(chapterarr);
};

template <class T>
struct BookCostChapterListCont {
    std::vector<T> costarr;
    PW_JSON(costarr);
};

template <class T>
struct BookDetailCont {
    std::optional<T> bookarr;
    PW_JSON(bookarr);
};

template <class T>
struct BookList {
    std::vector<T> bookarr;
    PW_JSON(bookarr);
};

template <class T>
struct BookOptionCostCont {
    std::vector<T> costarr;
    PW_JSON(costarr);
};

template <class T>
struct ChapterCommentCont {
    std::vector<T> msgarr;
    int msgarr_count = 0, pages_total = 0;
    PW_JSON(msgarr, msgarr_count, pages_total);
};

}  // namespace pw
