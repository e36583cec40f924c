/*
 * Keeps the ledger in memory and in its file as JSON text, changing a draft first and adopting it
 * after the write.
 */
#include "standin/server/ledger_store.h"

#include "engine/base/faults.h"

namespace pw::standin {
namespace {

constexpr const char* kKey = "ledger";
constexpr const char* kUnreadableKey = "unreadable ledger";

}  // namespace

LedgerStore::LedgerStore(const std::filesystem::path& file) : file_(file) {
    SaveFile::Values values = file_.Load();
    const auto* text = std::get_if<std::string>(&values[kKey]);
    if (!text) return;
    try {
        ledger_ = FromJsonText<Ledger>(*text);
        stored_ = *text;
    } catch (const JsonError&) {
        // The text is kept under a key that Change does not write, while the store goes on with an
        // empty ledger.
        file_.Store({{kUnreadableKey, *text}}, {kKey, kUnreadableKey});
        Faults::Report("save", "the ledger cannot be read; it was set aside in " + file.string());
    }
}

void LedgerStore::Change(const std::function<void(Ledger&)>& change) {
    Ledger draft = ledger_;
    change(draft);
    std::string text = ToJsonText(draft);
    if (text == stored_) return;
    // This must precede the assignments: if it throws, both members still match the file.
    file_.Store({{kKey, text}}, {kKey});
    ledger_ = std::move(draft);
    stored_ = std::move(text);
}

}  // namespace pw::standin
