#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// A developer's scratch file of lines, "MyTest/mytxt.txt" in the writable folder. Reading and writing
/// throw on a failure.
class ReadText {
public:
    ReadText();

    /// Starts the file anew with one line.
    void Init(std::string_view messgge);

    /// Deletes the file.
    void SaveText();
    void WriteIntoTxt(std::string_view message);

    /// Fills `Allmytxt`.
    void ReadOutTxt();
    const std::vector<std::string>& GetmytxtList();

    /// Writes the lines to the error log.
    void GetdataFromText();

    std::vector<std::string> Allmytxt;  // the lines last read

private:
    std::string path_;
};

}  // namespace pw
