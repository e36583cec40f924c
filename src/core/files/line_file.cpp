/*
 * Keeps a small text file of lines: `WriteIntoTxt` appends to it, and `ReadOutTxt` loads it into
 * `Allmytxt`, which the other readers use.
 */
#include "core/files/line_file.h"

#include <fstream>
#include <stdexcept>

#include "core/files/file_manager.h"
#include "engine/base/log.h"

namespace pw {

ReadText::ReadText() : path_(CFileManager::GetCachePath("MyTest/mytxt.txt")) {}

void ReadText::Init(std::string_view messgge) {
    // The old file must go first, because the write below appends.
    SaveText();
    WriteIntoTxt(messgge);
    EngineLog::Info("===============text");
}

void ReadText::SaveText() { CFileManager::DeleteFile(path_); }

void ReadText::WriteIntoTxt(std::string_view message) {
    // Opening the stream creates a missing file but not a missing folder.
    CFileManager::CreateDirectory(CFileManager::GetFullDirectory(path_));
    std::ofstream file(path_, std::ios::app);
    // Flushing before the test brings out errors that buffering would hide until the file closes.
    if (!(file << message << '\n' << std::flush)) throw std::runtime_error("cannot write " + path_);
}

void ReadText::ReadOutTxt() {
    Allmytxt.clear();
    std::ifstream file(path_);
    if (!file) throw std::runtime_error("cannot read " + path_);
    for (std::string line; std::getline(file, line);) {
        // Removes the rest of a "\r\n" line ending.
        if (line.ends_with('\r')) line.pop_back();
        Allmytxt.push_back(line);
    }
}

const std::vector<std::string>& ReadText::GetmytxtList() {
    ReadOutTxt();
    // The reference shows the member itself, so the next read changes what the caller sees.
    return Allmytxt;
}

void ReadText::GetdataFromText() {
    for (const std::string& line : GetmytxtList()) {
        EngineLog::Info(std::to_string(Allmytxt.size()));
        EngineLog::Info(line);
    }
}

}  // namespace pw
