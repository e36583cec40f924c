#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

// The comments, mail and news of the story server's protocol.
namespace pw {

struct replyarrInfo {
    int replyid = 0, discussid = 0;
    std::string content, createtime;
    PW_JSON(replyid, discussid, content, createtime);
};

struct ChapterCommentItemInfo {
    int discussid = 0;
    std::string nickname, createtime, content;
    int bestests = 0, noagree = 0, discusstype = 0;
    std::vector<replyarrInfo> replyarr;
    PW_JSON(discussid, nickname, createtime, content, bestests, noagree, discusstype, replyarr);
};

struct CommentBackInfo {
    int replyid = 0;
    std::string nickname, createtime, content;
    int bestests = 0, noagree = 0, discusstype = 0;
    PW_JSON(replyid, nickname, createtime, content, bestests, noagree, discusstype);
};

struct DiscussCommentResultInfo {
    int discussid = 0;
    PW_JSON(discussid);
};

struct SendCommentResultCont {
    std::optional<ChapterCommentItemInfo> msgarr;
    PW_JSON(msgarr);
};

struct replay {
    int replyid = 0, commentid = 0, uid = 0;
    std::string username, face;
    int to_uid = 0;
    std::string to_username, to_face, content;
    PW_JSON(replyid, commentid, uid, username, face, to_uid, to_username, to_face, content);
};

struct commentlist {
    int commentid = 0, uid = 0;
    std::string username, face, content;
    int bestests = 0, replies = 0;
    std::string ctime;
    int is_praise = 0, is_vip = 0;
    std::optional<pw::replay> replay;
    PW_JSON(commentid, uid, username, face, content, bestests, replies, ctime, is_praise, is_vip, replay);
};

struct Getcomment {
    int count = 0, pages_total = 0;
    std::vector<pw::commentlist> commentlist;
    PW_JSON(count, pages_total, commentlist);
};

struct commentlists {
    int replyid = 0, commentid = 0, uid = 0;
    std::string username, face;
    int to_uid = 0;
    std::string to_username, to_face, content;
    int bestests = 0;
    std::string ctime;
    int is_praise = 0;
    PW_JSON(replyid, commentid, uid, username, face, to_uid, to_username, to_face, content, bestests, ctime,
            is_praise);
};

struct Getcommentreplay {
    int count = 0, pages_total = 0;
    std::vector<commentlists> commentlist;
    PW_JSON(count, pages_total, commentlist);
};

struct EmailItemInfo {
    int msgid = 0;
    std::string title, content, createtime;
    int status = 0, msg_type = 0, isprice = 0, price_bkey = 0, price_diamond = 0, price_ticket = 0,
        price_status = 0;
    std::string email_pic, email_url;
    PW_JSON(msgid, title, content, createtime, status, msg_type, isprice, price_bkey, price_diamond,
            price_ticket, price_status, email_pic, email_url);
};

struct EmailListCont {
    int sysarr_count = 0, pages_total = 0, unreadcount = 0;
    std::vector<EmailItemInfo> sysarr;
    PW_JSON(sysarr_count, pages_total, unreadcount, sysarr);
};

struct ReadEmaillList {
    int msgid = 0;
    std::string title, content, createtime;
    int status = 0, msg_type = 0, isprice = 0, price_bkey = 0, price_diamond = 0, price_ticket = 0,
        price_status = 0;
    std::string email_pic, email_url, sign_name, sign_url, button_name;
    PW_JSON(msgid, title, content, createtime, status, msg_type, isprice, price_bkey, price_diamond,
            price_ticket, price_status, email_pic, email_url, sign_name, sign_url, button_name);
};

struct EmailGetAwardInfo {
    int diamond = 0, bkey = 0, ticket = 0;
    PW_JSON(diamond, bkey, ticket);
};

struct NewInfoList {
    int newid = 0;
    std::string title, thumb, thumb_details, content, author, createtime;
    int story_type = 0;
    std::string story_value;
    int articletype = 0, is_read = 0, is_bestests = 0;
    std::string sign_name, sign_url, button_name;
    int com_total = 0;
    PW_JSON(newid, title, thumb, thumb_details, content, author, createtime, story_type, story_value,
            articletype, is_read, is_bestests, sign_name, sign_url, button_name, com_total);
};

struct NewInfoCont {
    int count = 0, unread = 0, pages_total = 0;
    std::vector<NewInfoList> newlist;
    PW_JSON(count, unread, pages_total, newlist);
};

struct GetBulletinBoard {
    int end_time = 0;
    PW_JSON(end_time);
};

}  // namespace pw
