/*
 * Keeps an INI-style file as a list of lines, each with its verbatim text, a kind and a trimmed
 * name, so values can be read and changed while every other line is written back as it was. Parse
 * classifies the lines once. FindSection and FindKey locate lines by case-insensitive ASCII names.
 * The getters read values from the stored text, SetString edits or inserts lines, and ToText joins
 * all lines with CR LF.
 */
#include "common/profile_file.h"

#include <algorithm>

namespace zemtrel {
namespace {

bool IsBlank(char c) {
    // Newline is not in this set because Parse has already split on it.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// Reads an optional minus and then leading digits only, stopping at the first other character:
// "12abc" is 12, "" and "abc" are 0, "-1" is 4294967295 and "4294967296" wraps to 0.
std::uint32_t ParseProfileUnsigned32(std::string_view value) {
    std::size_t i = 0;
    const bool negative = !value.empty() && value[0] == '-';
    if (negative) {
        ++i;
    }
    // Unsigned arithmetic wraps like the old 32-bit conversion, and is defined.
    std::uint32_t result = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        result = result * 10u + static_cast<std::uint32_t>(value[i] - '0');
    }
    return negative ? 0u - result : result;
}

ProfileFile ProfileFile::Parse(std::string_view text) {
    ProfileFile file;
    // The reserve is one entry per newline plus one. Text that ends in a newline yields no empty
    // last line, because the loop stops at the end.
    file.lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view raw = text.substr(start, end - start);
        // Both LF and CR LF endings are accepted, and the stored text keeps no line end.
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        Line line{std::string(raw), LineKind::Other, {}};
        // A byte-order mark from an editor must not hide the first section.
        std::string_view content = raw;
        if (start == 0 && content.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
            content.remove_prefix(kUtf8ByteOrderMark.size());
        }
        content = Trim(content);
        // A line that starts with '[' is never a key, even with '=' in it; without ']' it stays
        // Other.
        if (!content.empty() && content.front() == '[') {
            if (const std::size_t close = content.find(']'); close != std::string_view::npos) {
                line.kind = LineKind::Section;
                line.name = std::string(Trim(content.substr(1, close - 1)));
            }
        } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
            line.kind = LineKind::Key;
            line.name = std::string(Trim(content.substr(0, equals)));
        }
        file.lines_.push_back(std::move(line));
        start = next;
    }
    return file;
}

std::size_t ProfileFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The first matching section wins, and a later one of the same name is never read;
        // lines_.size() stands for not found.
        if (lines_[i].kind == LineKind::Section && EqualIgnoringCase(lines_[i].name, section)) {
            return i;
        }
    }
    return lines_.size();
}

std::optional<std::size_t> ProfileFile::FindKey(std::size_t sectionLine,
                                                std::string_view key) const {
    // The search stops at the next section header, so keys below it belong to that section.
    for (std::size_t i = sectionLine + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section) {
            break;
        }
        if (lines_[i].kind == LineKind::Key && EqualIgnoringCase(lines_[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProfileFile::GetString(std::string_view section,
                                                  std::string_view key) const {
    const std::size_t sectionLine = FindSection(section);
    if (sectionLine == lines_.size()) {
        return std::nullopt;
    }
    const std::optional<std::size_t> keyLine = FindKey(sectionLine, key);
    if (!keyLine) {
        return std::nullopt;
    }
    const std::string& text = lines_[*keyLine].text;
    // Key lines always contain '=', because Parse and SetString both ensure it. The value is
    // everything after the first '=', trimmed, with one pair of matching quotes removed: Left =
    // "16" gives 16.
    std::string_view value = Trim(std::string_view(text).substr(text.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

std::optional<std::uint32_t> ProfileFile::GetUnsigned32(std::string_view section,
                                                        std::string_view key) const {
    const std::optional<std::string> value = GetString(section, key);
    if (!value) {
        return std::nullopt;
    }
    return ParseProfileUnsigned32(*value);
}

std::int32_t ProfileFile::GetInt(std::string_view section, std::string_view key,
                                 std::int32_t defaultValue) const {
    // Text that is present but not numeric gives 0, not the default, and 4294967295 becomes -1.
    const std::optional<std::uint32_t> value = GetUnsigned32(section, key);
    // Conversion to a signed type is modular since C++20.
    return value ? static_cast<std::int32_t>(*value) : defaultValue;
}

void ProfileFile::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
    Line keyLine{std::string(key) + "=" + std::string(value), LineKind::Key, std::string(key)};
    const std::size_t sectionLine = FindSection(section);
    // A missing section is appended at the end of the file, followed by the key.
    if (sectionLine == lines_.size()) {
        lines_.push_back(
            {"[" + std::string(section) + "]", LineKind::Section, std::string(section)});
        lines_.push_back(std::move(keyLine));
        return;
    }
    if (const std::optional<std::size_t> existing = FindKey(sectionLine, key)) {
        // Keep the key as the file spells it; only the value changes.
        Line& line = lines_[*existing];
        // Spacing around '=' and anything after the value on this line are replaced.
        line.text = line.name + "=" + std::string(value);
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay
    // where they are.
    std::size_t insertAfter = sectionLine;
    // Example: a header at 0, a key at 1, a blank line at 2 and the next section at 3 leave
    // insertAfter at 1, so the key goes in at 2, ahead of the blank line.
    for (std::size_t i = sectionLine + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section) {
            break;
        }
        if (!Trim(lines_[i].text).empty()) {
            insertAfter = i;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAfter + 1),
                  std::move(keyLine));
}

std::string ProfileFile::ToText() const {
    std::size_t size = 0;
    for (const Line& line : lines_) {
        // Two bytes per line are added for CR LF, since every line, the last one included, ends
        // with CR LF.
        size += line.text.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const Line& line : lines_) {
        text += line.text;
        text += "\r\n";
    }
    return text;
}

} // namespace zemtrel
