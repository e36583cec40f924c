#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// One text in the languages that it was written in.
struct TextEntry {
    std::string place;  // file and line
    std::string name;   // its id or key
    std::string description;
    std::map<std::string_view, std::string> texts;  // by the names of kLanguages

    /// The text in that language, or else in English.
    const std::string& In(std::string_view language) const;
};

/// Reads and checks source files, gathering every problem rather than stopping at the first.
class TextSources {
public:
    explicit TextSources(bool requireTranslations) : requireTranslations_(requireTranslations) {}

    /// The sound entries of every .txt file in the folder.
    std::vector<TextEntry> ReadFolder(const std::filesystem::path& folder);

    struct Line {
        std::string place;
        std::string text;
    };

    /// The file's lines, trimmed, without blank ones and comments.
    std::vector<Line> ReadLines(const std::filesystem::path& file);

    void Complain(std::string_view place, std::string_view problem);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void ReadFile(const std::filesystem::path& file, std::vector<TextEntry>& entries);
    void AddText(TextEntry& entry, const Line& line);
    std::string Unescaped(std::string_view text, std::string_view place);
    bool Check(const TextEntry& entry);

    bool requireTranslations_;
    std::vector<std::string> problems_;
};

}  // namespace pw
