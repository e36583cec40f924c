#pragma once

#include <filesystem>
#include <functional>

#include "engine/storage/save_file.h"
#include "standin/server/ledger.h"

namespace pw::standin {

/// The ledger and its file. A change counts only once it is on disk.
class LedgerStore {
public:
    explicit LedgerStore(const std::filesystem::path& file);

    const Ledger& Read() const { return ledger_; }

    /// When `change` throws, or the file cannot be written, the ledger stays as it was and this throws.
    void Change(const std::function<void(Ledger&)>& change);

private:
    SaveFile file_;
    Ledger ledger_;
    std::string stored_;
};

}  // namespace pw::standin
