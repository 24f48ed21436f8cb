/*
 * Tests the log loader and its parts. LineSplitter cuts fed chunks into line pieces, TrimLimit
 * finds the oldest time to keep, and ServiceTicker runs a callback from long loops.
 * CsvToBattLogArrayAndTrim reads LOGBatt.csv from a folder into a BattLogArray and rewrites the
 * file through LOGtemp.csv without the lines before the first one at or after the limit. The
 * fixture writes CR LF files around a start time whose 30-day limit is 2012-03-01 12:00:30, then
 * checks the report, the entries in memory and the file left on disk, including cases where a
 * lock, a full disk, a directory in the way or missing permissions stop the rewrite.
 */
#include "power/log_loader.h"

#include "power/battery_log_line.h"
#include "unit/log/log_test_support.h"
#include "unit/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace zemtrel {
namespace {

using test::At;
using test::HeaderLine;
using test::SampleLine;
using test::TimeOf;

// Lines, line starts and the CR LF verdict, whatever the chunking.
struct Split {
    // Byte offsets in the whole text where each line begins.
    std::vector<std::string> lines;
    std::vector<std::uint64_t> starts;
    bool allCrLf = false;

    bool operator==(const Split&) const = default;
};

// Feeds text in chunkSize pieces and joins the pieces of each line back together. A piece with
// startsLine opens a new entry at its offset; other pieces extend the last entry. open tracks
// whether the last piece left its line unended, and Finish must report the same.
Split SplitInChunks(std::string_view text, std::size_t chunkSize) {
    Split result;
    LineSplitter splitter;
    bool open = false;
    for (std::size_t at = 0; at < text.size(); at += chunkSize) {
        splitter.Feed(text.substr(at, chunkSize));
        while (const auto piece = splitter.Next()) {
            if (piece->startsLine) {
                result.lines.emplace_back();
                result.starts.push_back(piece->offset);
            }
            // The first piece always starts a line, so back() never sees an empty vector.
            result.lines.back() += piece->text;
            open = !piece->endsLine;
        }
    }
    EXPECT_EQ(splitter.Finish(), open);
    result.allCrLf = splitter.allCrLf();
    return result;
}

// The text holds CR LF, LF, a lone CR, an empty CR LF line, CR CR and an unended last line;
// offsets follow from the ends, e.g. "b\r" ends at 6, so c starts at 7. Every chunk size is tried,
// so a CR at the end of one chunk and an LF at the start of the next still count as one line end.
TEST(LineSplitter, SplitsAtEveryKindOfLineEndInAnyChunking) {
    const std::string text = "h\r\na\nb\rc\r\n\r\nd\r\re";
    const Split expected{
        {"h", "a", "b", "c", "", "d", "", "e"}, {0, 3, 5, 7, 10, 12, 14, 15}, false};
    for (std::size_t chunk = 1; chunk <= text.size(); ++chunk) {
        EXPECT_EQ(SplitInChunks(text, chunk), expected) << "chunk " << chunk;
    }
}

// Empty text counts as all CR LF. A single lone CR or LF, or an unended last line, makes it false;
// "a\r\rb\r\n" is three lines: "a", an empty one and "b".
TEST(LineSplitter, AllCrLfOnlyWhenEveryLineEndsSo) {
    struct Case {
        const char* text;
        std::size_t lines;
        bool allCrLf;
    };
    const Case cases[] = {
        {"", 0, true},
        {"a\r\nb\r\n", 2, true},
        {"a\r\nb", 2, false},
        {"a\nb\r\n", 2, false},
        {"a\r\nb\r", 2, false},
        {"\r\n", 1, true},
        {"a\r\rb\r\n", 3, false},
    };
    for (const Case& c : cases) {
        for (std::size_t chunk = 1; chunk <= 3; ++chunk) {
            const Split split = SplitInChunks(c.text, chunk);
            EXPECT_EQ(split.lines.size(), c.lines) << c.text;
            EXPECT_EQ(split.allCrLf, c.allCrLf) << c.text;
        }
    }
}

// 43200 minutes are 30 days, so 2012-03-31 moves back to 2012-03-01 at the same time of day. A
// negative count moves forward, and results clamp at the FileTime limits, even for the smallest
// int.
TEST(TrimLimit, SubtractsMinutesAndStaysInRange) {
    EXPECT_EQ(TrimLimit(TimeOf(2012, 3, 31, 12, 0, 30), 43200), TimeOf(2012, 3, 1, 12, 0, 30));
    EXPECT_EQ(TrimLimit(1000, 0), 1000);
    EXPECT_EQ(TrimLimit(0, -1), kTicksPerMinute);
    constexpr FileTime kMax = std::numeric_limits<FileTime>::max();
    constexpr FileTime kMin = std::numeric_limits<FileTime>::min();
    EXPECT_EQ(TrimLimit(kMax - 5, -1), kMax);
    EXPECT_EQ(TrimLimit(kMin + 5, 1), kMin);
    EXPECT_EQ(TrimLimit(kMax, std::numeric_limits<int>::min()), kMax);
}

TEST(ServiceTicker, LooksAtTheClockOnlyEvery1024Lines) {
    int calls = 0;
    ServiceTicker ticker([&] { ++calls; }, std::chrono::nanoseconds(0));
    for (int line = 0; line < 3000; ++line) {
        ticker.Line();
    }
    EXPECT_EQ(calls, 2);
    ServiceTicker empty({}, std::chrono::nanoseconds(0));
    for (int line = 0; line < 2048; ++line) {
        empty.Line();
    }
}

class LogLoaderTest : public ::testing::Test {
protected:
    // The default keeps 30 days, and the empty callback means nothing is serviced during the load.
    LogLoadReport Load(FileTime now, int deleteTimer = 43200) {
        return CsvToBattLogArrayAndTrim(folder.str(), now, deleteTimer, log, {});
    }
    std::string File() const { return folder.Read("LOGBatt.csv"); }
    std::string Path(const char* name) const { return folder.str() + "/" + name; }
    bool Exists(const char* name) const { return std::filesystem::exists(folder.path() / name); }
    std::vector<FileTime> Times() const {
        std::vector<FileTime> times;
        for (const TBattLog& entry : log.entries()) {
            times.push_back(entry.elapsedSeconds);
        }
        return times;
    }
    // Ends every line with CR LF, the last one too, which is the form the loader writes back.
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    }

    test::TempFolder folder;
    BattLogArray log;
    // Start 2012-03-31 12:00:30 with 30 days kept: the limit is 2012-03-01 12:00:30.
    const FileTime start = TimeOf(2012, 3, 31, 12, 0, 30);
    // old2 is 30 seconds before the limit and recent1 30 seconds after it, so the trim point falls
    // between them.
    const std::string old1 = SampleLine(At(2012, 2, 29, 23, 0));
    const std::string old2 = SampleLine(At(2012, 3, 1, 12, 0));
    const std::string recent1 = SampleLine(At(2012, 3, 1, 12, 1));
    const std::string recent2 = SampleLine(At(2012, 3, 31, 12, 0));
};

// Dropped lines leave the file but not memory: all four entries load, and the temporary copy is
// gone afterwards.
TEST_F(LogLoaderTest, DropsLinesBeforeTheFirstRecentOneAndKeepsThemInMemory) {
    folder.Write({{"LOGBatt.csv", HeaderLine() + Lines({old1, old2, recent1, recent2})}});
    const LogLoadReport report = Load(start);
    EXPECT_EQ(report.error, std::nullopt);
    EXPECT_EQ(report.linesLeftOut, 0u);
    EXPECT_EQ(report.firstLeftOutLine, 0u);
    EXPECT_EQ(File(), HeaderLine() + Lines({recent1, recent2}));
    EXPECT_EQ(Times(),
              (std::vector<FileTime>{TimeOf(2012, 2, 29, 23, 0), TimeOf(2012, 3, 1, 12, 0),
                                     TimeOf(2012, 3, 1, 12, 1), TimeOf(2012, 3, 31, 12, 0)}));
    EXPECT_EQ(log[0], *ParseBattLogLine(old1));
    EXPECT_FALSE(Exists("LOGtemp.csv"));
}

// Only lines before the first recent line go, so old2 stays in the file and in memory, and the log
// keeps file order.
TEST_F(LogLoaderTest, OldLinesAfterARecentOneStay) {
    // The clock was set back after the recent line.
    folder.Write({{"LOGBatt.csv", HeaderLine() + Lines({old1, recent1, old2, recent2})}});
    Load(start);
    EXPECT_EQ(File(), HeaderLine() + Lines({recent1, old2, recent2}));
    EXPECT_EQ(log.size(), 4u);
    EXPECT_FALSE(log.inTimeOrder());
}

// The copy left by a crash is a cut-off line; it is removed even though LOGBatt.csv needs no
// change.
TEST_F(LogLoaderTest, ACopyLeftByACrashGoesEvenWhenNothingIsTrimmed) {
    const std::string content = HeaderLine() + Lines({recent1, recent2});
    folder.Write({{"LOGBatt.csv", content}, {"LOGtemp.csv", HeaderLine() + "2012-03-0"}});
    EXPECT_EQ(Load(start).error, std::nullopt);
    EXPECT_EQ(File(), content);
    EXPECT_FALSE(Exists("LOGtemp.csv"));
}

// Dropping everything would lose the whole log, so with no recent line the file stays byte for
// byte.
TEST_F(LogLoaderTest, NothingRecentDropsNothing) {
    const std::string content = HeaderLine() + Lines({old1, old2});
    folder.Write({{"LOGBatt.csv", content}});
    EXPECT_EQ(Load(start).error, std::nullopt);
    EXPECT_EQ(File(), content);
    EXPECT_EQ(log.size(), 2u);
}

// The entry added beforehand must be cleared, and neither a missing file nor a missing folder is
// created.
TEST_F(LogLoaderTest, MissingFileIsAnEmptyLogAndCreatesNothing) {
    log.Append(TBattLog{});
    const LogLoadReport report = Load(start);
    EXPECT_EQ(report.error, std::nullopt);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    const std::string gone = folder.str() + "/gone";
    EXPECT_EQ(CsvToBattLogArrayAndTrim(gone, start, 43200, log, {}).error, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(gone));
}

// The first line is always taken as the header and kept as read, whatever its text, with its end
// made CR LF; an empty file stays empty.
TEST_F(LogLoaderTest, HeaderOnlyAndEmptyFiles) {
    struct Case {
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"", ""},
        {HeaderLine(), HeaderLine()},
        {std::string(kBattLogHeader), HeaderLine()},
        {std::string(kBattLogHeader) + "\n", HeaderLine()},
        {"\xEF\xBB\xBF"
         "anything, as read\r",
         "\xEF\xBB\xBF"
         "anything, as read\r\n"},
    };
    for (const Case& c : cases) {
        folder.Write({{"LOGBatt.csv", c.before}});
        EXPECT_EQ(Load(start).error, std::nullopt);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(File(), c.after);
        EXPECT_FALSE(Exists("LOGtemp.csv"));
    }
}

// A BOM and odd header text survive; LF and lone CR ends become CR LF. The second file drops
// nothing but is still rewritten, because its ends are not all CR LF.
TEST_F(LogLoaderTest, NormalisesLineEndsAndKeepsTheHeaderAsRead) {
    const std::string header = "\xEF\xBB\xBF"
                               "Date,Time , etc";
    folder.Write({{"LOGBatt.csv", header + "\n" + old1 + "\r" + recent1 + "\n" + recent2}});
    EXPECT_EQ(Load(start).error, std::nullopt);
    EXPECT_EQ(File(), header + "\r\n" + Lines({recent1, recent2}));
    EXPECT_EQ(log.size(), 3u);

    // Nothing to drop, but the line ends still become CR LF.
    folder.Write({{"LOGBatt.csv", header + "\n" + old1 + "\n" + old2}});
    Load(start);
    EXPECT_EQ(File(), header + "\r\n" + Lines({old1, old2}));
}

TEST_F(LogLoaderTest, DamagedLinesAreLeftOutButNeverLostAfterTheTrimPoint) {
    const std::string cut = "2012-03-04,05:0";
    // Replaces the two month digits, making the date 2012-13-01.
    const std::string badDate = SampleLine(At(2012, 3, 1, 12, 0)).replace(5, 2, "13");
    const std::string longGarbage(100'000, 'z');
    folder.Write({{"LOGBatt.csv", HeaderLine() + Lines({old1, "garbage", old2, recent1, "", cut,
                                                        badDate, recent2, longGarbage})}});
    const LogLoadReport report = Load(start);
    EXPECT_EQ(report.error, std::nullopt);
    EXPECT_EQ(report.linesLeftOut, 5u);
    EXPECT_EQ(report.firstLeftOutLine, 3u);
    EXPECT_EQ(report.damagedLinesDropped, 1u);
    EXPECT_EQ(Times(),
              (std::vector<FileTime>{TimeOf(2012, 2, 29, 23, 0), TimeOf(2012, 3, 1, 12, 0),
                                     TimeOf(2012, 3, 1, 12, 1), TimeOf(2012, 3, 31, 12, 0)}));
    EXPECT_EQ(File(), HeaderLine() + Lines({recent1, "", cut, badDate, recent2, longGarbage}));
}

// With nothing recent, the file stays as is and damaged lines are only counted, never dropped.
TEST_F(LogLoaderTest, DamagedLinesStayWhenNothingIsRecent) {
    const std::string content = HeaderLine() + Lines({"garbage", old1, "", old2, "x,y"});
    folder.Write({{"LOGBatt.csv", content}});
    const LogLoadReport report = Load(start);
    EXPECT_EQ(report.linesLeftOut, 3u);
    EXPECT_EQ(report.firstLeftOutLine, 2u);
    EXPECT_EQ(report.damagedLinesDropped, 0u);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(File(), content);

    folder.Write({{"LOGBatt.csv", HeaderLine() + Lines({"garbage", "", "x"})}});
    EXPECT_EQ(Load(start).linesLeftOut, 3u);
    EXPECT_EQ(File(), HeaderLine() + Lines({"garbage", "", "x"}));
}

// 6000 lines, one a minute; minute % 3 == 0 gives Battery, else AC, and the percent is minute %
// 101.
TEST_F(LogLoaderTest, LargeLogKeepsEveryLineAcrossReadChunks) {
    // About 300 KiB: both passes cross many chunk boundaries inside lines.
    std::vector<std::string> lines;
    std::vector<FileTime> times;
    FileTime time = TimeOf(2012, 1, 1, 0, 0);
    for (int minute = 0; minute < 6000; ++minute, time += kTicksPerMinute) {
        const SystemTime calendar = *FileTimeToSystemTime(time);
        lines.push_back(SampleLine(calendar, minute % 3 ? "AC" : "Battery",
                                   std::to_string(minute % 101).c_str()));
        times.push_back(time);
    }
    folder.Write({{"LOGBatt.csv", HeaderLine() + Lines(lines)}});
    const FileTime now = times[4000] + kTicksPerMinute;
    EXPECT_EQ(Load(now, 1).error, std::nullopt);
    EXPECT_EQ(Times(), times);
    // Minute 3 is Battery with 3 percent, checking that fields read across chunk boundaries are
    // right.
    EXPECT_EQ(log[3].acLineStatus, 0);
    EXPECT_EQ(log[3].leftPercent, 3);
    EXPECT_EQ(File(), HeaderLine() + Lines({lines.begin() + 4000, lines.end()}));
}

// The callback records the log size each time it runs, which shows when servicing happened.
TEST_F(LogLoaderTest, ServicesEventsDuringTheLoadButNotEveryLine) {
    std::vector<std::string> lines(5000, recent1);
    folder.Write({{"LOGBatt.csv", HeaderLine() + old1 + "\r\n" + Lines(lines)}});
    std::vector<std::size_t> sizesSeen;
    const auto report = CsvToBattLogArrayAndTrim(
        folder.str(), start, 43200, log, [&] { sizesSeen.push_back(log.size()); },
        std::chrono::nanoseconds(0));
    EXPECT_EQ(report.error, std::nullopt);
    ASSERT_FALSE(sizesSeen.empty());
    // The first call saw fewer than all 5001 entries, so servicing ran while lines were still
    // being parsed.
    EXPECT_LT(sizesSeen.front(), 5001u); // while loading, not after
    // Allows about one call per 1024 lines for each of two passes over the roughly 5002 lines: 2 ×
    // 5002 / 1024 + 1 = 10 in integer math.
    EXPECT_LE(sizesSeen.size(), 2 * 5002 / 1024 + 1);
    EXPECT_EQ(log.size(), 5001u);
}

// A power failure may cut the last line anywhere; the next append and the next load must
// still keep every whole line and put the new sample on a line of its own.
TEST_F(LogLoaderTest, LastLineCutAtAnyByte) {
    // The cut runs over every byte after the header, so it lands inside text, between CR and LF
    // and at line starts.
    const std::vector<std::string> lines = {recent1, SampleLine(At(2012, 3, 30, 8, 0), "Battery"),
                                            SampleLine(At(2012, 3, 30, 8, 1), "Battery", "7")};
    const std::string full = HeaderLine() + Lines(lines);
    const std::string next = SampleLine(At(2012, 3, 31, 12, 0), "AC", "100");
    for (std::size_t cut = HeaderLine().size(); cut < full.size(); ++cut) {
        const std::string prefix = full.substr(0, cut);
        folder.Write({{"LOGBatt.csv", prefix}});
        // The append comes before the load, so the new sample can follow a cut line with no line
        // end before it.
        ASSERT_EQ(AppendTextToFile(Path("LOGBatt.csv"), next + "\r\n"), std::nullopt);

        const LogLoadReport report = Load(start);
        ASSERT_EQ(report.error, std::nullopt);
        // Lines whose text is all there, and whether part of the next one is.
        std::size_t whole = 0;
        std::size_t nextStart = HeaderLine().size();
        // A line counts as whole once its text is there, even without its CR LF; nextStart then
        // moves past the text and the two-byte end.
        while (whole < lines.size() && nextStart + lines[whole].size() <= cut) {
            nextStart += lines[whole++].size() + 2;
        }
        const bool fragment = cut > nextStart;
        ASSERT_GE(log.size(), whole + 1) << cut;
        for (std::size_t i = 0; i < whole; ++i) {
            EXPECT_EQ(log[i], *ParseBattLogLine(lines[i])) << cut;
        }
        EXPECT_EQ(log.entries().back(), *ParseBattLogLine(next)) << cut;
        // A fragment may or may not parse (one cut only in its last field still has five fields),
        // so only the total of loaded and left-out lines is checked.
        EXPECT_EQ(log.size() + report.linesLeftOut, whole + 1 + (fragment ? 1 : 0)) << cut;

        const std::string file = File();
        // The file must end with CR LF, the new sample and CR LF, so the sample is on a line of
        // its own, and the first CR is followed by its LF.
        EXPECT_EQ(file.substr(file.size() - next.size() - 4), "\r\n" + next + "\r\n") << cut;
        EXPECT_EQ(file.find('\r', 0) + 1, file.find('\n', 0)) << cut;
    }
}

// A directory named LOGtemp.csv stops the copy, and the error names the temporary path.
TEST_F(LogLoaderTest, FailedReplacementKeepsTheOldFile) {
    const std::string content = HeaderLine() + Lines({old1, "garbage", old2, recent1, recent2});
    folder.Write({{"LOGBatt.csv", content}});
    std::filesystem::create_directory(folder.path() / "LOGtemp.csv");
    const LogLoadReport report = Load(start);
    EXPECT_EQ(report.error, (FileError{Path("LOGtemp.csv"), EISDIR}));
    // Nothing was dropped, because the rewrite never finished; the file is unchanged, though the
    // four entries still loaded.
    EXPECT_EQ(report.damagedLinesDropped, 0u);
    EXPECT_EQ(File(), content);
    EXPECT_EQ(log.size(), 4u);

    std::filesystem::remove(folder.path() / "LOGtemp.csv");
    const LogLoadReport retry = Load(start);
    EXPECT_EQ(retry.error, std::nullopt);
    EXPECT_EQ(retry.damagedLinesDropped, 1u);
    // Once the directory is gone, the same load trims and drops "garbage".
    EXPECT_EQ(File(), HeaderLine() + Lines({recent1, recent2}));
}

TEST_F(LogLoaderTest, FullDiskWhileWritingTheCopyKeepsTheOldFile) {
    std::vector<std::string> lines(2000, recent1);
    lines.insert(lines.begin(), old1);
    const std::string content = HeaderLine() + Lines(lines);
    folder.Write({{"LOGBatt.csv", content}});
    {
        // 70 000 bytes lets the copy get past its first 64 KiB but not its end, so the write fails
        // partway.
        test::FileSizeLimit limit(70'000); // past the first 64 KiB flush, before the end
        EXPECT_EQ(Load(start).error, (FileError{Path("LOGtemp.csv"), EFBIG}));
    }
    EXPECT_EQ(File(), content);
    // The part-written copy is removed, and the entries are still loaded.
    EXPECT_FALSE(Exists("LOGtemp.csv"));
    EXPECT_EQ(log.size(), 2001u);
}

TEST_F(LogLoaderTest, LockedFileIsLoadedButNotTrimmed) {
    const std::string content = HeaderLine() + Lines({old1, recent1});
    folder.Write({{"LOGBatt.csv", content}});
    {
        test::HeldLock lock(Path("LOGBatt.csv"));
        // A lock held elsewhere blocks the rewrite with EWOULDBLOCK, yet both entries still load
        // and the file is untouched.
        EXPECT_EQ(Load(start).error, (FileError{Path("LOGBatt.csv"), EWOULDBLOCK}));
        EXPECT_EQ(log.size(), 2u);
        EXPECT_EQ(File(), content);
    }
    EXPECT_EQ(Load(start).error, std::nullopt);
    EXPECT_EQ(File(), HeaderLine() + Lines({recent1}));
}

TEST_F(LogLoaderTest, UnreadableLogIsReportedAndLeftAlone) {
    std::filesystem::create_directory(folder.path() / "LOGBatt.csv");
    // A directory in the log's place is reported with EISDIR and left as it is.
    EXPECT_EQ(Load(start).error, (FileError{Path("LOGBatt.csv"), EISDIR}));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "LOGBatt.csv"));

    folder.Write({{"plain", "x"}});
    // A plain file given as the folder reports ENOTDIR for the path of the log inside it.
    EXPECT_EQ(CsvToBattLogArrayAndTrim(Path("plain"), start, 43200, log, {}).error,
              (FileError{Path("plain") + "/LOGBatt.csv", ENOTDIR}));
}

TEST_F(LogLoaderTest, ReadOnlyFolderKeepsTheOldFile) {
    // Root ignores permission bits, so the folder could not be made read-only to it.
    if (!test::PermissionsBind()) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    const std::string content = HeaderLine() + Lines({old1, recent1});
    folder.Write({{"LOGBatt.csv", content}});
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    // A folder with no write permission stops the copy from being created, so the error is EACCES
    // for LOGtemp.csv.
    EXPECT_EQ(Load(start).error, (FileError{Path("LOGtemp.csv"), EACCES}));
    EXPECT_EQ(File(), content);
}

} // namespace
} // namespace zemtrel
