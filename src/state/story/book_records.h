#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

// The books, chapters and dialogues of the story server's protocols.
namespace pw {

struct BookInfo {
    std::vector<int> Ids;
    PW_JSON(Ids);
};

struct ChapterInfo {
    std::vector<int> Ids;
    int ChapterId = 0;
    PW_JSON(Ids, ChapterId);
};

struct DialogInfo {
    std::vector<int> Dialogs;
    PW_JSON(Dialogs);
};

struct BuyChapterInfo {
    std::string Key;
    int AddKeyTime = 0;
    PW_JSON(Key, AddKeyTime);
};

struct BuyDialogInfo {
    int Diamond = 0;
    PW_JSON(Diamond);
};

struct BookServerData {
    PW_JSON();
};

struct BookShelfItemInfo {
    int bookid = 0;
    std::string bookname;
    int bookshelfid = 0, bookicon = 0, booktype = 0, chapteropen = 0, isgaybook = 0, subscribe_num = 0,
        is_subscribe = 0;
    PW_JSON(bookid, bookname, bookshelfid, bookicon, booktype, chapteropen, isgaybook, subscribe_num,
            is_subscribe);
};

struct SelfBookShelfItemInfo {
    int bookid = 0, chapterid = 0;
    std::string BookName;
    int bookicon = 0, ChapterCount = 0, dialogid = 0, type = 0, isfav = 0;
    PW_JSON(bookid, chapterid, BookName, bookicon, ChapterCount, dialogid, type, isfav);
};

struct BookBuyClothItemInfo {
    int bookid = 0, link_id = 0;
    PW_JSON(bookid, link_id);
};

struct BookBuyRoleItemInfo {
    int bookid = 0, link_id = 0;
    PW_JSON(bookid, link_id);
};

struct BookNpcInfo {
    int npc_id = 0;
    std::string npc_name;
    int npc_sex = 0;
    PW_JSON(npc_id, npc_name, npc_sex);
};

struct BookUserLogInfo {
    int bookid = 0, roleid = 0, clothid = 0;
    std::string role_name;
    int phonesceneid = 0, phoneroleid = 0, chapterid = 0, dialogid = 0, option = 0, isfav = 0;
    std::vector<BookNpcInfo> npc_detail;
    PW_JSON(bookid, roleid, clothid, role_name, phonesceneid, phoneroleid, chapterid, dialogid, option, isfav,
            npc_detail);
};

struct BookDetailItemInfo {
    int bookid = 0;
    std::string bookname;
    int bookicon = 0, booktype = 0;
    std::string chapterdiscription;
    int chaptercount = 0, isopen = 0;
    std::string opentime, endtime, chapterprice, descriptioncolor, dialogcolor, enternamecolor,
        selectioncolor;
    int DialogFrameHeight = 0;
    PW_JSON(bookid, bookname, bookicon, booktype, chapterdiscription, chaptercount, isopen, opentime, endtime,
            chapterprice, descriptioncolor, dialogcolor, enternamecolor, selectioncolor, DialogFrameHeight);
};

struct BookDetailInfo {
    std::vector<BookBuyClothItemInfo> clothearr;
    std::vector<BookBuyRoleItemInfo> rolearr;
    std::optional<BookUserLogInfo> userlog;
    std::optional<BookDetailItemInfo> bookarr;
    std::string readcount;
    PW_JSON(clothearr, rolearr, userlog, bookarr, readcount);
};

struct BookChapterInfo {
    int bookid = 0, chapter = 0;
    std::string chapterName, dsc;
    int open = 0, chapterPay = 0, payType = 0, payAmount = 0, rewardType = 0, rewardAmount = 0;
    PW_JSON(bookid, chapter, chapterName, dsc, open, chapterPay, payType, payAmount, rewardType,
            rewardAmount);
};

struct BookCostChapterItemInfo {
    int bookid = 0, chapterid = 0;
    PW_JSON(bookid, chapterid);
};

struct BookOptionCostItemInfo {
    int bookid = 0, chapterid = 0, dialogid = 0, option = 0;
    PW_JSON(bookid, chapterid, dialogid, option);
};

struct BookOptionSelectInfo {
    std::vector<std::string> options_arr;
    PW_JSON(options_arr);
};

struct EmojiMsgListInfo {
    int bookid = 0, dialogid = 0, phiz1 = 0, phiz2 = 0, phiz3 = 0, phiz4 = 0;
    PW_JSON(bookid, dialogid, phiz1, phiz2, phiz3, phiz4);
};

struct RecommandbookInfo {
    int bookid = 0;
    std::string bookname;
    int bookshelfid = 0, bookicon = 0, booktype = 0, isopen = 0;
    std::string opentime, endtime;
    PW_JSON(bookid, bookname, bookshelfid, bookicon, booktype, isopen, opentime, endtime);
};

struct GetNewRecommandbook {
    std::vector<RecommandbookInfo> bookarr;
    PW_JSON(bookarr);
};

struct RecommendABookList {
    int bookid = 0;
    std::string bookname, booktype;
    PW_JSON(bookid, bookname, booktype);
};

struct RecommendABookListCont {
    std::vector<RecommendABookList> bookarr;
    PW_JSON(bookarr);
};

struct Getbookgrade {
    int isgrade = 0, gradecount = 0;
    PW_JSON(isgrade, gradecount);
};

struct booklist {
    int id = 0;
    std::string bookname;
    PW_JSON(id, bookname);
};

struct giftlist {
    int giftid = 0;
    std::string title, thumb, content;
    int original_bkey = 0, original_diamond = 0, bkey_qty = 0, diamond_qty = 0, creamsort = 0, begintime = 0,
        endtime = 0;
    std::vector<pw::booklist> booklist;
    PW_JSON(giftid, title, thumb, content, original_bkey, original_diamond, bkey_qty, diamond_qty, creamsort,
            begintime, endtime, booklist);
};

struct GetBookGiftBag {
    int count = 0, pages_total = 0;
    std::vector<pw::giftlist> giftlist;
    PW_JSON(count, pages_total, giftlist);
};

struct BuyChapterResultInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct ChoicesClothResultInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct ClearRecordResultInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct ResetBookOrChapterResultInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct SetProgressResultInfo {
    int bkey = 0, diamond = 0, rewardtype = 0, rewardamount = 0;
    PW_JSON(bkey, diamond, rewardtype, rewardamount);
};

struct UserOptionCostResultInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

}  // namespace pw
