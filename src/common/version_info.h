#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zemtrel {

// The program file's version strings; a name the block lacks stays empty.
struct TEXEVersionData {
    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string InternalName;
    std::string LegalCopyright;
    std::string LegalTrademarks;
    std::string OriginalFileName;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;
    std::string PrivateBuild;
    std::string SpecialBuild;

    bool operator==(const TEXEVersionData&) const = default;
};

// One value name of the string tables and the field it fills.
struct VersionValueName {
    std::string_view name;
    std::string TEXEVersionData::*field;
};

// The twelve names, in the order of the record.
std::span<const VersionValueName> VersionValueNames();

// One entry of the translation table: the language and code page of a string table.
struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

// The four parts of a version number, most significant first (0.5.1.1).
using VersionNumber = std::array<std::uint16_t, 4>;

struct VersionFixedInfo {
    VersionNumber fileVersion{};
    VersionNumber productVersion{};
};

// One string table, named by language and code page in eight hexadecimal digits.
struct VersionStringTable {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

// A version block as a program file carries it: the fixed part, the translation table
// (\VarFileInfo\Translation, absent when nullopt) and the string tables
// (\StringFileInfo\<table>\<name>).
struct VersionBlock {
    VersionFixedInfo fixed;
    std::optional<std::vector<VersionTranslation>> translations;
    std::vector<VersionStringTable> stringTables;
};

// The block compiled into this program, made from the project version at configure time.
const VersionBlock* ProgramVersionBlock();

// Bytes the block's values take; 0 when there is no block or it holds nothing.
std::size_t VersionBlockSize(const VersionBlock* block);

// What a sub-block path leads to: "\" the fixed part, "\VarFileInfo\Translation" the
// translation table, "\StringFileInfo\040904e4\FileVersion" a string.
using VersionValue =
    std::variant<const VersionFixedInfo*, std::span<const VersionTranslation>, std::string_view>;

// Names compare without regard to case, and empty parts (a trailing "\") are skipped.
// nullopt when the path leads to no value.
std::optional<VersionValue> QueryVersionValue(const VersionBlock& block, std::string_view subBlock);

// "%.4x%.4x" of language and code page: 0x0409, 0x04E4 give "040904e4".
std::string TranslationKey(const VersionTranslation& translation);

// Why reading the version information failed: the step that failed and its errno value.
struct VersionReadError {
    std::string step;
    int code = 0;
};

// Fills data from the block's string tables, through the first entry of its translation
// table. Fails without touching data when there is no block, no translation table or an
// empty one; a missing name leaves its field unchanged.
[[nodiscard]] std::optional<VersionReadError>
GetEXEVersionData(TEXEVersionData& data, const VersionBlock* block = ProgramVersionBlock());

} // namespace zemtrel
