#pragma once

#include <map>
#include <string>

#include "core/singleton.h"

namespace pw {

/// The place for records of store purchases. Start-up creates it; nothing reads it.
class PurchaseRecordManager final : public CSingleton<PurchaseRecordManager> {
public:
    void Init() override {
        CSingleton::Init();
        mPurchaseRecordDic.clear();
    }

    std::string SecretsPurchaseFlag = "SrcretsPurchaseRecordInfo";
    std::map<std::string, std::string> mPurchaseRecordDic;
};

}  // namespace pw
