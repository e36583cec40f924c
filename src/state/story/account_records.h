#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

// The accounts, users and connections of the story server's protocols.
namespace pw {

struct ThirdPartyLoginInfo {
    int code = 0;
    std::string msg, token;
    PW_JSON(code, msg, token);
};

struct ThirdPartyReturnInfo {
    std::string token;
    int isfirst = 0;
    PW_JSON(token, isfirst);
};

struct AccountLoginInfo {
    int64_t UserId = 0;
    std::string Token;
    int64_t Due = 0;
    std::string IP;
    int Port = 0, Snode = 0;
    PW_JSON(UserId, Token, Due, IP, Port, Snode);
};

struct AccountValue {
    int64_t account = 0;
    std::string channel;
    int64_t due = 0;
    std::string token;
    int snode = 0;
    PW_JSON(account, channel, due, token, snode);
};

struct SignInMsg {
    int Id = 0;
    std::string Name;
    int Diamond = 0, Key = 0, AddKeyTime = 0;
    std::string Link;
    PW_JSON(Id, Name, Diamond, Key, AddKeyTime, Link);
};

struct LoginData {
    PW_JSON();
};

struct UserDTO {
    int64_t userId = 0;
    std::string mobileId, userToken;
    int goldCoin = 0;
    float bonus = 0;
    int phoneFragment = 0, giftFragment = 0;
    float redPacketMoney = 0;
    PW_JSON(userId, mobileId, userToken, goldCoin, bonus, phoneFragment, giftFragment, redPacketMoney);
};

struct UserData {
    std::string UserID;
    int KeyNum = 0, DiamondNum = 0, CurSelectBookID = 0, BgMusicIsOn = 1, TonesIsOn = 1, IsFirstEnter = 0,
        IsFirstLogin = 0, IsSelectFirstBook = 0, IsStartReadBook = 0;
    std::string IdToken, UserName;
    int PlatformType = 0;
    std::string PushId;
    int TicketNum = 0;
    std::vector<int> bookList;
    std::string bookNickName;
    PW_JSON(UserID, KeyNum, DiamondNum, CurSelectBookID, BgMusicIsOn, TonesIsOn, IsFirstEnter, IsFirstLogin,
            IsSelectFirstBook, IsStartReadBook, IdToken, UserName, PlatformType, PushId, TicketNum, bookList,
            bookNickName);
};

struct UserInfo {
    std::string uid;
    int diamond = 0, bkey = 0, firstbkey = 0, type = 0, status = 0;
    std::string lastLoginTime, email, nickname;
    int faceicon = 0, firstplay = 0, unreadmsgcount = 0, newpackage_status = 0;
    std::string current_time;
    int is_receive = 0;
    std::string end_time;
    int is_vip = 0, ispay = 0, facecircle = 0, background = 0;
    std::string paybkeytotal, paydiamondtotal;
    std::vector<int> booklist;
    int yardid = 0, isscreenad = 0;
    float ad_nexttime = 0;
    PW_JSON(uid, diamond, bkey, firstbkey, type, status, lastLoginTime, email, nickname, faceicon, firstplay,
            unreadmsgcount, newpackage_status, current_time, is_receive, end_time, is_vip, ispay, facecircle,
            background, paybkeytotal, paydiamondtotal, booklist, yardid, isscreenad, ad_nexttime);
};

struct Userinfo {
    int isfreeticket = 0, unreadmsgcount = 0, unreceivemsgcount = 0, unreadnewscount = 0, shopadcount = 0,
        bookadcount = 0, activeadcount = 0, istaskprice = 0;
    PW_JSON(isfreeticket, unreadmsgcount, unreceivemsgcount, unreadnewscount, shopadcount, bookadcount,
            activeadcount, istaskprice);
};

struct HwUserInfo {
    std::string displayName, gameAuthSign;
    int isAuth = 0;
    std::string playerId;
    int playerLevel = 0;
    std::string ts;
    int type = 0;
    PW_JSON(displayName, gameAuthSign, isAuth, playerId, playerLevel, ts, type);
};

struct GameVersionInfo {
    std::string versionid;
    int qdtype = 0;
    std::string remark, updtime, app_rul;
    int isold = 0;
    PW_JSON(versionid, qdtype, remark, updtime, app_rul, isold);
};

struct IpAdressInfo {
    std::string ip, country, region, country_id, region_id, city_id, county_id;
    PW_JSON(ip, country, region, country_id, region_id, city_id, county_id);
};

struct HostItemInfo {
    std::string host_ip, host_name;
    int host_port = 0, is_online = 0, online_num = 0;
    PW_JSON(host_ip, host_name, host_port, is_online, online_num);
};

struct SocketInfo {
    int uid = 0;
    PW_JSON(uid);
};

struct WebSocketData {
    PW_JSON();
};

struct WSBindInfo {
    int status = 0, type = 0;
    PW_JSON(status, type);
};

struct WSChatRecordItemInfo {
    int uid = 0, touid = 0;
    std::string text, ctime;
    int is_read = 0;
    PW_JSON(uid, touid, text, ctime, is_read);
};

struct WSChatRecorList {
    int status = 0, type = 0;
    std::vector<WSChatRecordItemInfo> recordList;
    PW_JSON(status, type, recordList);
};

struct WSReceiveMsgInfo {
    int status = 0, type = 0, msg = 0;
    std::string senderinfo;
    int uid = 0, sex = 0;
    std::string nickname, face;
    PW_JSON(status, type, msg, senderinfo, uid, sex, nickname, face);
};

struct AuditStatusInfo {
    std::string status;
    PW_JSON(status);
};

struct ProfileBaseInfo {
    int Select1 = 0, Select2 = 0;
    std::string RefreshInterpretation;
    PW_JSON(Select1, Select2, RefreshInterpretation);
};

struct ProfileDetailInfo {
    int option_num = 0, mature = 0, rigorous = 0, reasonable = 0, curious = 0, tsundere = 0;
    std::string trait_type, trait_value;
    int refresh_count = 0;
    PW_JSON(option_num, mature, rigorous, reasonable, curious, tsundere, trait_type, trait_value,
            refresh_count);
};

struct ProfileData {
    int type = 0;
    std::optional<ProfileBaseInfo> select;
    std::optional<ProfileDetailInfo> info;
    PW_JSON(type, select, info);
};

struct ProfileRefreshData {
    int option_num = 0, mature = 0, rigorous = 0, reasonable = 0, curious = 0, tsundere = 0;
    std::string trait_type, trait_value;
    int refresh_count = 0, diamond = 0, bkey = 0;
    PW_JSON(option_num, mature, rigorous, reasonable, curious, tsundere, trait_type, trait_value,
            refresh_count, diamond, bkey);
};

struct ProfileItemInfo {
    int id = 0, type = 0, res = 0, param = 0, sort = 0;
    std::string remark;
    PW_JSON(id, type, res, param, sort, remark);
};

struct ProfileConfigInfo {
    std::vector<ProfileItemInfo> ornamentarr;
    PW_JSON(ornamentarr);
};

}  // namespace pw
