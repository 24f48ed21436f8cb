/*
 * Answers sub-block queries on an in-memory version block in the manner of a version resource. A
 * path is split on backslashes, names match without regard to ASCII case, and the answer is the
 * fixed part, the translation table or one string. GetEXEVersionData refuses an empty block,
 * copies it, reads the translation table, builds the string-table prefix from the table's first
 * entry, and fills each of the twelve record fields that the table holds.
 */
#include "common/version_info.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace zemtrel {
namespace {

// Only A to Z are folded. With two ranges, ranges::equal also requires equal lengths, so
// "VarFileInfo" matches "varfileinfo" but not "VarFileInf".
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// "\VarFileInfo\Translation\" gives {"VarFileInfo", "Translation"}. Doubled or trailing
// backslashes add no empty parts, and "\" gives none. Clamping to size() keeps remove_prefix
// within the view after the last part.
std::vector<std::string_view> PathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('\\'), path.size());
        if (end > 0) {
            parts.push_back(path.substr(0, end));
        }
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return parts;
}

// Only the first table whose name matches is searched. A name it lacks gives nullopt even when a
// later table of the same name holds it, and among equal keys the first one wins.
std::optional<VersionValue> QueryString(const VersionBlock& block, std::string_view table,
                                        std::string_view name) {
    for (const VersionStringTable& candidate : block.stringTables) {
        if (!SameName(candidate.name, table)) {
            continue;
        }
        for (const auto& [key, text] : candidate.values) {
            if (SameName(key, name)) {
                // The view points into the block's own string and stays valid only as long as the
                // block does.
                return std::string_view(text);
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// The array is static, so the returned span stays valid; its order follows the fields of
// TEXEVersionData.
std::span<const VersionValueName> VersionValueNames() {
    static constexpr VersionValueName names[] = {
        {"CompanyName", &TEXEVersionData::CompanyName},
        {"FileDescription", &TEXEVersionData::FileDescription},
        {"FileVersion", &TEXEVersionData::FileVersion},
        {"InternalName", &TEXEVersionData::InternalName},
        {"LegalCopyright", &TEXEVersionData::LegalCopyright},
        {"LegalTrademarks", &TEXEVersionData::LegalTrademarks},
        {"OriginalFileName", &TEXEVersionData::OriginalFileName},
        {"ProductName", &TEXEVersionData::ProductName},
        {"ProductVersion", &TEXEVersionData::ProductVersion},
        {"Comments", &TEXEVersionData::Comments},
        {"PrivateBuild", &TEXEVersionData::PrivateBuild},
        {"SpecialBuild", &TEXEVersionData::SpecialBuild},
    };
    return names;
}

// A table "040904e4" that holds only "FileVersion" = "1.0" counts 8 + 11 + 3 = 22 bytes. A fixed
// part of all zeros counts nothing, so a block with nothing in it sizes as 0.
std::size_t VersionBlockSize(const VersionBlock* block) {
    if (block == nullptr) {
        return 0;
    }
    std::size_t size = 0;
    if (block->fixed.fileVersion != VersionNumber{} ||
        block->fixed.productVersion != VersionNumber{}) {
        size += sizeof(VersionFixedInfo);
    }
    if (block->translations) {
        size += block->translations->size() * sizeof(VersionTranslation);
    }
    for (const VersionStringTable& table : block->stringTables) {
        size += table.name.size();
        for (const auto& [key, text] : table.values) {
            size += key.size() + text.size();
        }
    }
    return size;
}

std::optional<VersionValue> QueryVersionValue(const VersionBlock& block,
                                              std::string_view subBlock) {
    const std::vector<std::string_view> parts = PathParts(subBlock);
    // Both "" and "\" lead to the fixed part.
    if (parts.empty()) {
        return &block.fixed;
    }
    // Only a present table answers; a present but empty table gives an empty span rather than
    // nullopt.
    if (parts.size() == 2 && SameName(parts[0], "VarFileInfo") &&
        SameName(parts[1], "Translation") && block.translations) {
        return std::span<const VersionTranslation>(*block.translations);
    }
    // Any other shape, such as four parts or an unknown first name, leads to nothing.
    if (parts.size() == 3 && SameName(parts[0], "StringFileInfo")) {
        return QueryString(block, parts[1], parts[2]);
    }
    return std::nullopt;
}

std::string TranslationKey(const VersionTranslation& translation) {
    // Nine bytes hold eight digits and the terminator. Each 16-bit field fills exactly four
    // zero-padded digits, so nothing is cut.
    char key[9];
    std::snprintf(key, sizeof key, "%.4x%.4x", unsigned{translation.language},
                  unsigned{translation.codePage});
    return key;
}

std::optional<VersionReadError> GetEXEVersionData(TEXEVersionData& data,
                                                  const VersionBlock* block) {
    // The size check covers both a null pointer and a block with nothing in it.
    if (VersionBlockSize(block) == 0) {
        return VersionReadError{"VersionBlockSize", ENODATA};
    }
    // Every query below reads this copy, as from the bytes of the program file.
    const VersionBlock buffer = *block;

    static constexpr std::string_view kTranslationPath = "\\VarFileInfo\\Translation\\";
    // The trailing backslash is dropped by PathParts, so this path names the two-part translation
    // query.
    const std::optional<VersionValue> table = QueryVersionValue(buffer, kTranslationPath);
    const auto* translations =
        table ? std::get_if<std::span<const VersionTranslation>>(&*table) : nullptr;
    // An empty table names no string table to read; it fails like a missing one.
    if (translations == nullptr || translations->empty()) {
        return VersionReadError{"QueryVersionValue " + std::string(kTranslationPath), ENOENT};
    }

    // Only the first translation is read; {0x0409, 0x04E4} gives "\StringFileInfo\040904e4\".
    const std::string prefix = "\\StringFileInfo\\" + TranslationKey(translations->front()) + "\\";
    for (const auto& [name, field] : VersionValueNames()) {
        const std::optional<VersionValue> value =
            QueryVersionValue(buffer, prefix + std::string(name));
        // data is not cleared beforehand, so a field whose name the table lacks keeps whatever it
        // held.
        if (const auto* text = value ? std::get_if<std::string_view>(&*value) : nullptr) {
            data.*field = std::string(*text);
        }
    }
    return std::nullopt;
}

} // namespace zemtrel
