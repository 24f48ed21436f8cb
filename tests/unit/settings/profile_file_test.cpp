/*
 * Covers ProfileFile, a model of sectioned key=value text. Parse keeps every line, so ToText gives
 * unchanged text back byte for byte, with CR LF after each line. Section and key names match
 * ignoring case and surrounding blanks, and only the first matching section and key count. GetInt
 * reads leading digits with 32-bit wrap. SetString rewrites a key in place, adds a new key after
 * its section's last non-blank line, or appends a missing section at the end.
 */
#include "common/profile_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace zemtrel {
namespace {

struct ValueCase {
    const char* text;
    std::int32_t expected;
};

// Makes gtest show the quoted text in failure messages instead of raw struct bytes.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ProfileValueTest : public ::testing::TestWithParam<ValueCase> {};

// The key always exists here, so the default 77 never comes back. An empty or non-numeric value
// reads as 0.
TEST_P(ProfileValueTest, LeadingDigitsAs32Bits) {
    const ProfileFile file =
        ProfileFile::Parse(std::string("[Setup]\r\nkey=") + GetParam().text + "\r\n");
    EXPECT_EQ(file.GetInt("Setup", "key", 77), GetParam().expected) << GetParam().text;
}

// Only a minus sign counts, so "+5" reads as 0. Surrounding double quotes are removed. 99999999999
// minus 23 times 4294967296 leaves 1215752191.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProfileValueTest,
    ::testing::Values(ValueCase{"", 0}, ValueCase{"abc", 0}, ValueCase{"-5x", -5},
                      ValueCase{"42", 42}, ValueCase{"  42  ", 42}, ValueCase{"007", 7},
                      ValueCase{"12 ; note", 12}, ValueCase{"+5", 0}, ValueCase{"- 5", 0},
                      ValueCase{"-", 0}, ValueCase{"-0", 0}, ValueCase{"\"12\"", 12},
                      ValueCase{"2147483647", INT_MAX}, ValueCase{"-2147483648", INT_MIN},
                      // Beyond 32 bits the digits wrap like the old 32-bit conversion.
                      ValueCase{"2147483648", INT_MIN}, ValueCase{"4294967295", -1},
                      ValueCase{"4294967296", 0}, ValueCase{"99999999999", 1215752191},
                      ValueCase{"-99999999999", -1215752191},
                      ValueCase{"99999999999999999999999999999999", -1}));

// -1 gives the same 32 bits, 4294967295. A non-number reads as 0, and a missing key gives nullopt
// rather than a default.
TEST(ProfileFile, UnsignedReadKeepsTheHighBit) {
    const ProfileFile file = ProfileFile::Parse("[Setup]\nbig=4294967295\nminus=-1\nnone=x\n");
    EXPECT_EQ(file.GetUnsigned32("Setup", "big"), 4294967295u);
    EXPECT_EQ(file.GetUnsigned32("Setup", "minus"), 4294967295u);
    EXPECT_EQ(file.GetUnsigned32("Setup", "none"), 0u);
    EXPECT_EQ(file.GetUnsigned32("Setup", "missing"), std::nullopt);
}

// Blanks inside the brackets and around the key are dropped, and the value keeps only its inner
// blank.
TEST(ProfileFile, NamesMatchWithoutCaseAndBlanks) {
    const ProfileFile file =
        ProfileFile::Parse("  [ sETUP ]  \r\n\tMinutePERpixel\t =  5 \r\nOther = x y \r\n");
    EXPECT_EQ(file.GetInt("Setup", "minutePerPixel", 1), 5);
    EXPECT_EQ(file.GetString("SETUP", "other"), "x y");
}

// Keys before the first section header belong to no section.
TEST(ProfileFile, MissingSectionOrKeyGivesTheDefault) {
    const ProfileFile file = ProfileFile::Parse("Width=10\n[Other]\nHeight=20\n[Setup]\nLeft=5\n");
    EXPECT_EQ(file.GetInt("Setup", "Width", 160), 160);  // before any section
    EXPECT_EQ(file.GetInt("Setup", "Height", 120), 120); // in another section
    EXPECT_EQ(file.GetInt("Setup", "Top", 16), 16);
    EXPECT_EQ(file.GetInt("Setup", "Left", 16), 5);
    EXPECT_EQ(ProfileFile::Parse("").GetInt("Setup", "Left", 16), 16);
}

TEST(ProfileFile, FirstSectionAndFirstKeyCount) {
    // The later [setup] does not add to the first section, so b is not found. For a repeated key,
    // the first value wins.
    const ProfileFile file = ProfileFile::Parse("[Setup]\na=1\na=2\n[setup]\nb=3\n");
    EXPECT_EQ(file.GetInt("Setup", "a", 0), 1);
    EXPECT_EQ(file.GetInt("Setup", "b", 0), 0);
}

TEST(ProfileFile, LinesThatAreNoKeysOrSectionsAreNotMatched) {
    // An unclosed bracket is no header, so Left=3 is under no section. A comment line and a line
    // without '=' are no keys.
    const ProfileFile file = ProfileFile::Parse("[Setup\nLeft=3\n[Setup]\n; Top=4\nWidth\n");
    EXPECT_EQ(file.GetInt("Setup", "Left", 16), 16); // "[Setup" is no section header
    EXPECT_EQ(file.GetInt("Setup", "Top", 16), 16);
    EXPECT_EQ(file.GetInt("Setup", "Width", 160), 160);
}

TEST(ProfileFile, ByteOrderMarkDoesNotHideTheFirstSection) {
    // A UTF-8 byte-order mark before the first header is skipped.
    const ProfileFile file = ProfileFile::Parse("\xEF\xBB\xBF[Setup]\r\nLeft=-7\r\n");
    EXPECT_EQ(file.GetInt("Setup", "Left", 16), -7);
}

// The last line has no line end, and ToText adds one.
TEST(ProfileFile, LfAndCrLfReadTheSame) {
    const std::string lf = "[Setup]\nA=1\nB=2\n[X]\nC=3";
    std::string crlf;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const ProfileFile fromLf = ProfileFile::Parse(lf);
    const ProfileFile fromCrLf = ProfileFile::Parse(crlf);
    for (const char* key : {"A", "B"}) {
        EXPECT_EQ(fromLf.GetString("Setup", key), fromCrLf.GetString("Setup", key));
    }
    EXPECT_EQ(fromLf.GetInt("X", "C", 0), 3);
    // Written back with CR LF everywhere, the last line too.
    EXPECT_EQ(fromLf.ToText(), crlf + "\r\n");
}

TEST(ProfileFile, UnchangedFileIsWrittenBackByteForByte) {
    // Comments, blank lines and spacing all come back unchanged.
    const std::string text = "; my settings\r\n[Other]\r\nx = 1 \r\n\r\n[Setup]\r\n"
                             "  Left = -5 ; left monitor\r\nUnknownKey=abc\r\n\r\n";
    EXPECT_EQ(ProfileFile::Parse(text).ToText(), text);
}

TEST(ProfileFile, WritingAKeyReplacesItsValueInPlace) {
    // The rewritten line keeps the key's spelling as found but loses its indentation and trailing
    // comment. The key of the same name in [B] is untouched.
    ProfileFile file =
        ProfileFile::Parse("; c\r\n[SETUP]\r\n  LEFT = 5 ; x\r\nTop=6\r\n[B]\r\nLeft=9\r\n");
    file.SetString("Setup", "Left", "-20");
    EXPECT_EQ(file.ToText(), "; c\r\n[SETUP]\r\nLEFT=-20\r\nTop=6\r\n[B]\r\nLeft=9\r\n");
}

TEST(ProfileFile, NewKeyGoesAfterTheLastLineOfItsSection) {
    // New keys go after "; about B", the last non-blank line, and before the blank lines. Each
    // later key goes after the one before it.
    ProfileFile file =
        ProfileFile::Parse("[Setup]\r\nA=1\r\n; about B\r\n\r\n\r\n[Other]\r\nZ=0\r\n");
    file.SetString("setup", "B", "2");
    file.SetString("Setup", "C", "3");
    EXPECT_EQ(file.ToText(),
              "[Setup]\r\nA=1\r\n; about B\r\nB=2\r\nC=3\r\n\r\n\r\n[Other]\r\nZ=0\r\n");
}

TEST(ProfileFile, MissingSectionIsAppendedAndKeysKeepTheirFirstWrittenOrder) {
    // "Z=0" gets its CR LF before [Setup] is appended. Rewriting B keeps its place ahead of A.
    ProfileFile file = ProfileFile::Parse("[Other]\nZ=0");
    file.SetString("Setup", "B", "2");
    file.SetString("Setup", "A", "1");
    file.SetString("Setup", "B", "3");
    EXPECT_EQ(file.ToText(), "[Other]\r\nZ=0\r\n[Setup]\r\nB=3\r\nA=1\r\n");

    ProfileFile empty;
    empty.SetString("Setup", "X", "1");
    EXPECT_EQ(empty.ToText(), "[Setup]\r\nX=1\r\n");
}

TEST(ProfileFile, EmptySectionGetsItsFirstKeyRightUnderTheHeader) {
    // A blank line is not content, so the key goes straight under the header.
    ProfileFile file = ProfileFile::Parse("[Setup]\r\n\r\n[Other]\r\n");
    file.SetString("Setup", "A", "1");
    EXPECT_EQ(file.ToText(), "[Setup]\r\nA=1\r\n\r\n[Other]\r\n");
}

} // namespace
} // namespace zemtrel
