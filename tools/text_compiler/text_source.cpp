/*
 * Reads text sources into entries that hold one text per language, and collects complaints along
 * the way. ReadFolder takes the files in sorted order, and ReadFile turns their lines into
 * entries: a line with an [id] opens one, and the tagged lines below it fill it through AddText.
 * Once all files are read, duplicates and entries without English are dropped. Complaints do not
 * stop the reading, so a caller has to look at Problems before it uses the result.
 */
#include "text_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "assets/texts/language.h"
#include "assets/texts/text_format.h"
#include "engine/base/strings.h"

namespace pw {
namespace {

// How the sources label each of kLanguages.
constexpr std::array<std::string_view, kLanguages.size()> kTags = {
    "zh", "en", "th", "hi", "id", "pt", "ru", "tw", "ms", "vi", "es", "de", "fr", "ja", "ko", "ar"};

// The set sorts the paths, so the order of entries does not depend on how the file system lists
// them. A missing folder counts as an empty one, without a complaint.
std::set<std::filesystem::path> SourcesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    if (!is_directory(folder)) return files;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".txt") files.insert(file.path());
    return files;
}

}  // namespace

// Throws when English is missing as well. Check drops such entries, so those that ReadFolder
// returns are fit for any language.
const std::string& TextEntry::In(std::string_view language) const {
    return texts.at(texts.contains(language) ? language : kEnglish);
}

std::vector<TextEntry> TextSources::ReadFolder(const std::filesystem::path& folder) {
    std::vector<TextEntry> entries;
    for (const auto& file : SourcesIn(folder)) ReadFile(file, entries);

    // This spans all files of the folder, so a name used in two of them is caught. The first entry
    // keeps the name.
    std::map<std::string, std::string> placeOf;
    std::erase_if(entries, [&](const TextEntry& entry) {
        const auto [first, isNew] = placeOf.emplace(entry.name, entry.place);
        if (!isNew) Complain(entry.place, fmt::format("[{}] is already at {}", entry.name, first->second));
        // Check comes first so that a duplicate has its own problems reported too.
        return !Check(entry) || !isNew;
    });
    return entries;
}

std::vector<TextSources::Line> TextSources::ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) Complain(file.string(), "cannot be read");
    std::vector<Line> lines;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Skipped lines count as well, so the number matches what an editor shows.
        ++number;
        const std::string_view text = Trimmed(line);
        if (!text.empty() && !text.starts_with('#'))
            lines.push_back({fmt::format("{}:{}", file.string(), number), std::string(text)});
    }
    return lines;
}

void TextSources::Complain(std::string_view place, std::string_view problem) {
    problems_.push_back(fmt::format("{}: error: {}", place, problem));
}

void TextSources::ReadFile(const std::filesystem::path& file, std::vector<TextEntry>& entries) {
    // The list already holds the entries of earlier files. Without this mark, a text above the
    // first [id] of a file would join the last entry of the file before.
    const size_t earlierEntries = entries.size();
    for (const Line& line : ReadLines(file)) {
        const size_t close = line.text.find(']');
        if (line.text.starts_with('[') && close != std::string::npos)
            entries.push_back({line.place, line.text.substr(1, close - 1),
                               std::string(Trimmed(line.text.substr(close + 1)))});
        else if (entries.size() > earlierEntries)
            AddText(entries.back(), line);
        else
            Complain(line.place, "expected an [id]");
    }
}

void TextSources::AddText(TextEntry& entry, const Line& line) {
    // The first colon ends the tag, so "en: Time: 5" gives the text "Time: 5".
    const size_t colon = line.text.find(':');
    const auto tag = std::find(kTags.begin(), kTags.end(), line.text.substr(0, colon));
    if (colon == std::string::npos || tag == kTags.end())
        return Complain(line.place, fmt::format("expected a colon after one of {}", fmt::join(kTags, " ")));

    // Trimming comes before unescaping, so a space written as \s survives at either end. An empty
    // text counts as not given, and In then falls back to English.
    const std::string text = Unescaped(Trimmed(line.text.substr(colon + 1)), line.place);
    // A tag's position picks the language, so kTags must keep the order of kLanguages.
    if (!text.empty() && !entry.texts.emplace(kLanguages[tag - kTags.begin()], text).second)
        Complain(line.place, fmt::format("[{}] has \"{}\" twice", entry.name, *tag));
}

std::string TextSources::Unescaped(std::string_view text, std::string_view place) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        // A backslash at the very end becomes '\0' here and gets the same complaint as an unknown
        // escape.
        switch (++i < text.size() ? text[i] : '\0') {
            case 'n': result += '\n'; break;
            case 's': result += ' '; break;
            case '\\': result += '\\'; break;
            default: Complain(place, R"(the only escapes are \n, \s and \\)");
        }
    }
    return result;
}

// Returns false only when English is missing, since nothing could stand in for it. Other problems
// are complained about but keep the entry.
bool TextSources::Check(const TextEntry& entry) {
    if (!entry.texts.contains(kEnglish)) {
        Complain(entry.place, fmt::format("[{}] has no \"en\"", entry.name));
        return false;
    }
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (requireTranslations_ && !entry.texts.contains(kLanguages[i]))
            Complain(entry.place, fmt::format("[{}] has no \"{}\"", entry.name, kTags[i]));
        // For a language without a text, In gives the English one, so this compares English with
        // itself and stays quiet.
        if (PlaceholdersOf(entry.In(kLanguages[i])) != PlaceholdersOf(entry.In(kEnglish)))
            Complain(entry.place, fmt::format("[{}] has other placeholders in \"{}\" than in \"en\"",
                                              entry.name, kTags[i]));
    }
    return true;
}

}  // namespace pw
