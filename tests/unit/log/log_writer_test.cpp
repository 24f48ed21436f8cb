/*
 * Covers appending one battery sample as a CSV line to LOGBatt.csv in a folder, and also to
 * LOG.csv when the endless flag is on. Failures come back as a FileError holding the full file
 * path and an errno value, and LastLogLine is filled either way. Each test gets a fresh temporary
 * folder from the fixture, so files never carry over between tests. The tests check these rules:
 * the header goes only into files that are created, the main log is written before the endless
 * one, and a cut last line is repaired. They also check locking, rollback after a failed write,
 * and errors for missing, misplaced or read-only paths.
 */
#include "power/log_writer.h"

#include "power/battery_log_line.h"
#include "unit/log/log_test_support.h"
#include "unit/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace zemtrel {
namespace {

using test::At;
using test::HeaderLine;
using test::SampleLine;

class LogWriterTest : public ::testing::Test {
protected:
    // Builds the path exactly as the writer reports it, because the tests compare FileError paths
    // as plain strings.
    std::string Path(const char* name) const { return folder.str() + "/" + name; }
    bool Exists(const char* name) const { return std::filesystem::exists(folder.path() / name); }
    // Uses fixed status texts, so a sample at 2012-03-04 05:08 always produces the expected line
    // below.
    BattLogAppend Add(const SystemTime& time, bool endless) {
        return AddBatteryLogToCsv(folder.str(), time, "AC", "No system battery", "Unknown",
                                  "Unknown", endless);
    }

    test::TempFolder folder;
    // The line has the date, the time with seconds, and the four texts, joined by commas and
    // without a line end.
    const std::string line = "2012-03-04,05:08:00,AC,No system battery,Unknown,Unknown";
};

// The second append adds only its own line, because the header belongs to creation alone.
TEST_F(LogWriterTest, NewFileGetsHeaderThenTheLine) {
    const BattLogAppend result = Add(At(2012, 3, 4, 5, 8), false);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(result.LastLogLine, line);
    EXPECT_EQ(folder.Read("LOGBatt.csv"), HeaderLine() + line + "\r\n");
    // With the endless flag off, LOG.csv is never created.
    EXPECT_FALSE(Exists("LOG.csv"));

    Add(At(2012, 3, 4, 5, 9), false);
    EXPECT_EQ(folder.Read("LOGBatt.csv"),
              HeaderLine() + line + "\r\n" +
                  "2012-03-04,05:09:00,AC,No system battery,Unknown,Unknown\r\n");
}

// Whether the file exists decides the header, not its size, so an existing empty file gets just
// the line.
TEST_F(LogWriterTest, ExistingEmptyFileGetsNoHeader) {
    folder.Write({{"LOGBatt.csv", ""}});
    EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), false).error, std::nullopt);
    EXPECT_EQ(folder.Read("LOGBatt.csv"), line + "\r\n");
}

TEST_F(LogWriterTest, EndlessLogOnlyWhenSwitchedOn) {
    folder.Write({{"LOG.csv", "kept as it is"}});
    Add(At(2012, 3, 4, 5, 8), false);
    EXPECT_EQ(folder.Read("LOG.csv"), "kept as it is");

    // Removing LOG.csv makes the endless append create it and write a header, while LOGBatt.csv
    // already exists and only grows by one line.
    std::filesystem::remove(folder.path() / "LOG.csv");
    EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), true).error, std::nullopt);
    EXPECT_EQ(folder.Read("LOG.csv"), HeaderLine() + line + "\r\n");
    EXPECT_EQ(folder.Read("LOGBatt.csv"), HeaderLine() + line + "\r\n" + line + "\r\n");
}

// A directory in place of LOGBatt.csv fails with EISDIR, and the endless log is then not touched
// at all. The line is still returned so the caller has it.
TEST_F(LogWriterTest, FailedMainLogLeavesEndlessLogAlone) {
    std::filesystem::create_directory(folder.path() / "LOGBatt.csv");
    const BattLogAppend result = Add(At(2012, 3, 4, 5, 8), true);
    EXPECT_EQ(result.error, (FileError{Path("LOGBatt.csv"), EISDIR}));
    EXPECT_EQ(result.LastLogLine, line);
    EXPECT_FALSE(Exists("LOG.csv"));
}

// The main log is written first and succeeds, so only the error from LOG.csv is reported, under
// its own path.
TEST_F(LogWriterTest, FailedEndlessLogIsReportedWithItsName) {
    std::filesystem::create_directory(folder.path() / "LOG.csv");
    const BattLogAppend result = Add(At(2012, 3, 4, 5, 8), true);
    EXPECT_EQ(result.error, (FileError{Path("LOG.csv"), EISDIR}));
    EXPECT_EQ(folder.Read("LOGBatt.csv"), HeaderLine() + line + "\r\n");
}

// The last line as the file holds it, and what the next append must put first.
TEST_F(LogWriterTest, AppendStartsOnAFreshLineAfterACutLine) {
    // Each case gives the existing bytes and what must come before the new "x\r\n". A lone "\r"
    // gets just "\n" to complete CR LF, and a file holding only a byte-order mark counts as a line
    // without an end, so it gets "\r\n".
    struct Case {
        const char* existing;
        const char* before;
    };
    const Case cases[] = {
        {"a\r\n", ""},
        {"a\n", ""},
        {"a\r", "\n"},
        {"a", "\r\n"},
        {"a\r\nb,1", "\r\n"},
        {"\r\n", ""},
        {"\xEF\xBB\xBF", "\r\n"},
    };
    for (const Case& c : cases) {
        folder.Write({{"LOGBatt.csv", c.existing}});
        // AppendTextToFile returns nullopt on success and does the line-end repair itself, with no
        // help from the battery-log wrapper.
        EXPECT_EQ(AppendTextToFile(Path("LOGBatt.csv"), "x\r\n"), std::nullopt);
        EXPECT_EQ(folder.Read("LOGBatt.csv"), std::string(c.existing) + c.before + "x\r\n")
            << c.existing;
    }
}

// The writer's lock attempt fails with EWOULDBLOCK while another descriptor holds the flock.
// Nothing is written and LOG.csv is not tried. Once the lock goes out of scope, the append works
// without a new header.
TEST_F(LogWriterTest, LockedFileFailsUntilReleased) {
    folder.Write({{"LOGBatt.csv", HeaderLine()}});
    {
        test::HeldLock lock(Path("LOGBatt.csv"));
        EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), true).error,
                  (FileError{Path("LOGBatt.csv"), EWOULDBLOCK}));
        EXPECT_EQ(folder.Read("LOGBatt.csv"), HeaderLine());
        EXPECT_FALSE(Exists("LOG.csv"));
    }
    EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), false).error, std::nullopt);
    EXPECT_EQ(folder.Read("LOGBatt.csv"), HeaderLine() + line + "\r\n");
}

// Every write to /dev/full fails with ENOSPC. The test is skipped where that device does not
// exist.
TEST_F(LogWriterTest, FullDeviceIsReported) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    EXPECT_EQ(AppendTextToFile("/dev/full", "x\r\n"), (FileError{"/dev/full", ENOSPC}));
}

TEST_F(LogWriterTest, WriteFailureLeavesFileAsItWas) {
    const std::string before = HeaderLine() + line; // cut short: the repair must go too
    folder.Write({{"LOGBatt.csv", before}});
    {
        // The limit leaves room for the 2-byte "\r\n" repair plus 3 bytes of the line. The write
        // therefore fails partway, and the file must go back to its exact earlier bytes, repair
        // included.
        test::FileSizeLimit limit(static_cast<long long>(before.size()) + 5);
        EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), false).error, (FileError{Path("LOGBatt.csv"), EFBIG}));
        EXPECT_EQ(folder.Read("LOGBatt.csv"), before);
    }
    EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), false).error, std::nullopt);
    // Once the limit is lifted, the repair and the full line both land.
    EXPECT_EQ(folder.Read("LOGBatt.csv"), before + "\r\n" + line + "\r\n");
}

TEST_F(LogWriterTest, FailedCreationLeavesNoFileBehind) {
    // A header-only file would later count as an existing one.
    {
        // With a 10-byte limit the creation write fails with EFBIG, and the new file must be
        // removed.
        test::FileSizeLimit limit(10);
        EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), false).error, (FileError{Path("LOGBatt.csv"), EFBIG}));
    }
    EXPECT_FALSE(Exists("LOGBatt.csv"));
    EXPECT_EQ(Add(At(2012, 3, 4, 5, 8), false).error, std::nullopt);
    EXPECT_EQ(folder.Read("LOGBatt.csv"), HeaderLine() + line + "\r\n");
}

// Creating and then removing the folder gives a path that surely does not exist. The failure names
// the full file path with ENOENT, and the same call works again once the folder is back.
TEST_F(LogWriterTest, VanishedFolderFailsUntilItIsBack) {
    const std::string gone = folder.str() + "/gone";
    std::filesystem::create_directory(gone);
    std::filesystem::remove(gone);
    const auto result = AddBatteryLogToCsv(gone, At(2012, 3, 4, 5, 8), "AC", "No system battery",
                                           "Unknown", "Unknown", true);
    EXPECT_EQ(result.error, (FileError{gone + "/LOGBatt.csv", ENOENT}));
    EXPECT_EQ(result.LastLogLine, line);

    std::filesystem::create_directory(gone);
    EXPECT_EQ(AddBatteryLogToCsv(gone, At(2012, 3, 4, 5, 8), "AC", "No system battery", "Unknown",
                                 "Unknown", true)
                  .error,
              std::nullopt);
    // The recreated folder gets a new LOG.csv with its header.
    EXPECT_EQ(folder.Read("gone/LOG.csv"), HeaderLine() + line + "\r\n");
}

// A regular file used as a folder in the path gives ENOTDIR.
TEST_F(LogWriterTest, FolderThatIsAFileIsReported) {
    folder.Write({{"plain", "x"}});
    EXPECT_EQ(AppendTextToFile(Path("plain") + "/LOGBatt.csv", "x\r\n"),
              (FileError{Path("plain") + "/LOGBatt.csv", ENOTDIR}));
}

// Skipped when permission bits do not bind, as for root. A read-only file gives EACCES and stays
// unchanged.
TEST_F(LogWriterTest, ReadOnlyFileAndFolderAreReported) {
    if (!test::PermissionsBind()) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    folder.Write({{"LOGBatt.csv", HeaderLine()}, {"ro/keep", ""}});
    std::filesystem::permissions(folder.path() / "LOGBatt.csv", std::filesystem::perms::owner_read);
    EXPECT_EQ(AppendTextToFile(Path("LOGBatt.csv"), "x\r\n"),
              (FileError{Path("LOGBatt.csv"), EACCES}));
    EXPECT_EQ(folder.Read("LOGBatt.csv"), HeaderLine());

    // Read and execute without write let the folder be searched, but creating LOG.csv in it fails
    // with EACCES.
    std::filesystem::permissions(folder.path() / "ro", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
    EXPECT_EQ(AppendTextToFile(Path("ro") + "/LOG.csv", "x\r\n"),
              (FileError{Path("ro") + "/LOG.csv", EACCES}));
    // Lets the folder be removed again.
    std::filesystem::permissions(folder.path() / "ro", std::filesystem::perms::owner_all);
}

} // namespace
} // namespace zemtrel
