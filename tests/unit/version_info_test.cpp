/*
 * Checks the version-resource helpers on small in-memory blocks. QueryVersionValue walks a
 * backslash path to the fixed part, the translation table or one string. TranslationKey names a
 * string table after a translation. GetEXEVersionData reads the named strings of the first
 * translation's table into a TEXEVersionData record; with no block given it reads the program's
 * own block. It reports a failure as a step name plus an errno code and leaves the record
 * untouched, and a zero VersionBlockSize is the first such failure.
 */
#include "common/version_info.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zemtrel {
namespace {

// A block like the program's, with the values given for its one string table.
VersionBlock BlockWith(std::vector<std::pair<std::string, std::string>> values,
                       std::string tableName = "040904E4") {
    VersionBlock block;
    block.fixed.fileVersion = {1, 2, 3, 4};
    block.translations = std::vector<VersionTranslation>{{0x0409, 0x04E4}};
    // The default table name is upper case while lookups below use lower-case keys, so the matches
    // rely on case not mattering.
    block.stringTables.push_back({std::move(tableName), std::move(values)});
    return block;
}

TEST(ProgramVersionBlock, CarriesTheProjectVersionInItsOneStringTable) {
    const VersionBlock* block = ProgramVersionBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->fixed.fileVersion, (VersionNumber{0, 5, 1, 1}));
    EXPECT_EQ(block->fixed.productVersion, (VersionNumber{0, 5, 1, 1}));

    TEXEVersionData data;
    // With no block argument the program's own block is read; an empty optional means success.
    ASSERT_FALSE(GetEXEVersionData(data).has_value());
    TEXEVersionData expected;
    expected.FileVersion = "0.5.1.1";
    expected.ProductVersion = "0.5.1.1";
    // The other ten names are absent from the block and stay empty.
    EXPECT_EQ(data, expected);
}

TEST(QueryVersionValue, FollowsSubBlockPaths) {
    const VersionBlock block = BlockWith({{"FileVersion", "1.2.3.4"}, {"Comments", ""}});
    const struct {
        std::string_view path;
        std::optional<std::string_view> text; // nullopt: no string there
    } cases[] = {
        {"\\StringFileInfo\\040904e4\\FileVersion", "1.2.3.4"},
        {"\\stringfileinfo\\040904E4\\FILEVERSION", "1.2.3.4"},
        {"StringFileInfo\\040904e4\\FileVersion\\", "1.2.3.4"},
        {"\\StringFileInfo\\040904e4\\Comments", ""},
        {"\\StringFileInfo\\040904e4\\ProductVersion", std::nullopt},
        {"\\StringFileInfo\\041104b0\\FileVersion", std::nullopt},
        {"\\StringFileInfo\\040904e4", std::nullopt},
        {"\\StringFileInfo\\040904e4\\FileVersion\\More", std::nullopt},
        {"\\StringFileInfo\\040904e4\\FileVersio", std::nullopt},
        {"\\VarFileInfo\\040904e4\\FileVersion", std::nullopt},
    };
    // Segments match without regard to case, and the leading backslash and one trailing backslash
    // are optional. A path must end exactly on a value: a table name alone, an extra segment or a
    // name prefix finds nothing, while an empty value is still found.
    for (const auto& c : cases) {
        const std::optional<VersionValue> value = QueryVersionValue(block, c.path);
        // VersionValue is a variant, so get_if tells a string result apart from a table or
        // fixed-part result.
        const auto* text = value ? std::get_if<std::string_view>(&*value) : nullptr;
        ASSERT_EQ(text != nullptr, c.text.has_value()) << c.path;
        if (text != nullptr) {
            EXPECT_EQ(*text, *c.text) << c.path;
        }
    }
}

TEST(QueryVersionValue, FindsTheTranslationTableAndTheFixedPart) {
    VersionBlock block = BlockWith({});
    for (std::string_view path : {"\\VarFileInfo\\Translation", "\\VarFileInfo\\Translation\\",
                                  "\\varfileinfo\\TRANSLATION"}) {
        const std::optional<VersionValue> value = QueryVersionValue(block, path);
        const auto* table =
            value ? std::get_if<std::span<const VersionTranslation>>(&*value) : nullptr;
        ASSERT_NE(table, nullptr) << path;
        ASSERT_EQ(table->size(), 1u);
        EXPECT_EQ((*table)[0].language, 0x0409);
        EXPECT_EQ((*table)[0].codePage, 0x04E4);
    }
    // An empty path, a lone backslash and a doubled one all select the fixed part, which comes
    // back as a pointer.
    for (std::string_view path : {"\\", "", "\\\\"}) {
        const std::optional<VersionValue> value = QueryVersionValue(block, path);
        const auto* fixed = value ? std::get_if<const VersionFixedInfo*>(&*value) : nullptr;
        ASSERT_NE(fixed, nullptr) << path;
        EXPECT_EQ((*fixed)->fileVersion, (VersionNumber{1, 2, 3, 4}));
    }
    // Resetting translations removes the table, so the same path then finds nothing.
    block.translations.reset();
    EXPECT_FALSE(QueryVersionValue(block, "\\VarFileInfo\\Translation").has_value());
}

TEST(TranslationKey, FourLowercaseHexDigitsEachLanguageFirst) {
    // Language comes first, then code page, each as four lowercase hex digits, so 0x0411 and
    // 0x03A4 give 041103a4.
    EXPECT_EQ(TranslationKey({0x0409, 0x04E4}), "040904e4");
    EXPECT_EQ(TranslationKey({0x0411, 0x03A4}), "041103a4");
    EXPECT_EQ(TranslationKey({0x0000, 0xFFFF}), "0000ffff");
}

TEST(GetEXEVersionData, EachNameFillsItsOwnField) {
    std::vector<std::pair<std::string, std::string>> values;
    // Each known name gets a distinct value, so a name written to the wrong field shows up.
    for (const VersionValueName& name : VersionValueNames()) {
        values.emplace_back(std::string(name.name), "value of " + std::string(name.name));
    }
    const VersionBlock block = BlockWith(values);
    TEXEVersionData data;
    ASSERT_FALSE(GetEXEVersionData(data, &block).has_value());
    EXPECT_EQ(data.CompanyName, "value of CompanyName");
    EXPECT_EQ(data.FileDescription, "value of FileDescription");
    EXPECT_EQ(data.FileVersion, "value of FileVersion");
    EXPECT_EQ(data.InternalName, "value of InternalName");
    EXPECT_EQ(data.LegalCopyright, "value of LegalCopyright");
    EXPECT_EQ(data.LegalTrademarks, "value of LegalTrademarks");
    EXPECT_EQ(data.OriginalFileName, "value of OriginalFileName");
    EXPECT_EQ(data.ProductName, "value of ProductName");
    EXPECT_EQ(data.ProductVersion, "value of ProductVersion");
    EXPECT_EQ(data.Comments, "value of Comments");
    EXPECT_EQ(data.PrivateBuild, "value of PrivateBuild");
    EXPECT_EQ(data.SpecialBuild, "value of SpecialBuild");
}

TEST(GetEXEVersionData, MissingNameLeavesItsFieldAsItWas) {
    const VersionBlock block = BlockWith({{"ProductVersion", "2.0"}});
    TEXEVersionData data;
    data.FileVersion = "kept";
    // Names missing from the table leave their fields alone rather than clearing them.
    ASSERT_FALSE(GetEXEVersionData(data, &block).has_value());
    EXPECT_EQ(data.FileVersion, "kept");
    EXPECT_EQ(data.ProductVersion, "2.0");
    EXPECT_EQ(data.CompanyName, "");
}

TEST(GetEXEVersionData, ReadsTheTableOfTheFirstTranslationOnly) {
    VersionBlock block = BlockWith({{"FileVersion", "Japanese"}}, "041104b0");
    // Both tables exist, but only the first translation's key is looked up, so the second table's
    // value is never read.
    block.stringTables.push_back({"040904e4", {{"FileVersion", "English"}}});
    block.translations = std::vector<VersionTranslation>{{0x0411, 0x04B0}, {0x0409, 0x04E4}};
    TEXEVersionData data;
    ASSERT_FALSE(GetEXEVersionData(data, &block).has_value());
    EXPECT_EQ(data.FileVersion, "Japanese");

    // A first entry without a string table reads nothing, and that is no error.
    block.translations = std::vector<VersionTranslation>{{0x0407, 0x04E4}, {0x0409, 0x04E4}};
    // Resets the record so the comparison sees only what this second call writes.
    data = {};
    ASSERT_FALSE(GetEXEVersionData(data, &block).has_value());
    EXPECT_EQ(data, TEXEVersionData{});
}

TEST(GetEXEVersionData, FailuresNameTheStepAndLeaveTheRecordAlone) {
    VersionBlock noTable = BlockWith({{"FileVersion", "1.0"}});
    noTable.translations.reset();
    VersionBlock emptyTable = BlockWith({{"FileVersion", "1.0"}});
    emptyTable.translations->clear();
    // A default block has no parts, so reading it fails at the size step.
    const VersionBlock nothing;

    const struct {
        const char* what;
        const VersionBlock* block;
        std::string step;
        int code;
    } cases[] = {
        {"no block", nullptr, "VersionBlockSize", ENODATA},
        {"empty block", &nothing, "VersionBlockSize", ENODATA},
        {"no translation table", &noTable, "QueryVersionValue \\VarFileInfo\\Translation\\",
         ENOENT},
        {"empty translation table", &emptyTable, "QueryVersionValue \\VarFileInfo\\Translation\\",
         ENOENT},
    };
    // A missing or empty block stops at the size check with ENODATA, and a missing or empty
    // translation table stops at the translation lookup with ENOENT. In every case FileVersion
    // keeps its old value.
    for (const auto& c : cases) {
        TEXEVersionData data;
        data.FileVersion = "before";
        const std::optional<VersionReadError> error = GetEXEVersionData(data, c.block);
        ASSERT_TRUE(error.has_value()) << c.what;
        EXPECT_EQ(error->step, c.step) << c.what;
        EXPECT_EQ(error->code, c.code) << c.what;
        EXPECT_EQ(data.FileVersion, "before") << c.what;
    }
}

TEST(VersionBlockSize, ZeroOnlyWithoutAnything) {
    EXPECT_EQ(VersionBlockSize(nullptr), 0u);
    EXPECT_GT(VersionBlockSize(ProgramVersionBlock()), 0u);
    VersionBlock onlyFixed;
    // A block with only its fixed part set is expected to have a nonzero size.
    onlyFixed.fixed.productVersion = {0, 0, 0, 1};
    EXPECT_GT(VersionBlockSize(&onlyFixed), 0u);
}

} // namespace
} // namespace zemtrel
