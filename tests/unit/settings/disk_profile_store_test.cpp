/*
 * Runs DiskProfileStore on a real temporary folder. Load tells a missing file from a failed read,
 * and it refuses folders, FIFOs and files larger than kMaximumSize. Save returns 0 or an errno
 * value and replaces the whole file. It keeps the file's permissions and any symbolic link, and
 * leaves no extra entries in the folder when it succeeds or fails.
 */
#include "common/profile_file.h"
#include "unit/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace zemtrel {
namespace {

namespace fs = std::filesystem;

class DiskProfileStoreTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (folder.path() / name).string(); }
    // Everything in the folder, so a leftover temporary file shows.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder folder;
    DiskProfileStore store;
};

TEST_F(DiskProfileStoreTest, MissingFileIsMissingNotFailed) {
    const ProfileLoad load = store.Load(PathOf("Zemtrel.ini"));
    EXPECT_EQ(load.status, ProfileLoad::Status::Missing);
    EXPECT_TRUE(load.text.empty());
}

TEST_F(DiskProfileStoreTest, SaveReplacesTheWholeFileAndLeavesNothingElse) {
    // The old text is longer than the new one, so any leftover tail of old bytes would show.
    folder.Write({{"Zemtrel.ini", "[Setup]\r\nLeft=1\r\nOld=a much longer old line\r\n"}});
    ASSERT_EQ(store.Save(PathOf("Zemtrel.ini"), "[Setup]\r\nLeft=2\r\n"), 0);
    const ProfileLoad load = store.Load(PathOf("Zemtrel.ini"));
    EXPECT_EQ(load.status, ProfileLoad::Status::Read);
    EXPECT_EQ(load.text, "[Setup]\r\nLeft=2\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"Zemtrel.ini"});
}

// The mode is owner read and write plus group read, and it must stay the same after the replace.
TEST_F(DiskProfileStoreTest, SaveKeepsThePermissionsOfTheReplacedFile) {
    folder.Write({{"Zemtrel.ini", "x"}});
    fs::permissions(PathOf("Zemtrel.ini"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(store.Save(PathOf("Zemtrel.ini"), "y"), 0);
    EXPECT_EQ(fs::status(PathOf("Zemtrel.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The link remains a link, and the file it points to gets the new content.
TEST_F(DiskProfileStoreTest, SaveThroughALinkReplacesTheLinkedFile) {
    folder.Write({{"real/Zemtrel.ini", "old"}});
    fs::create_symlink(folder.path() / "real" / "Zemtrel.ini", PathOf("Zemtrel.ini"));
    ASSERT_EQ(store.Save(PathOf("Zemtrel.ini"), "new"), 0);
    EXPECT_TRUE(fs::is_symlink(PathOf("Zemtrel.ini")));
    EXPECT_EQ(folder.Read("real/Zemtrel.ini"), "new");
}

// Saving into a missing folder fails with ENOENT and leaves the folder empty.
TEST_F(DiskProfileStoreTest, SaveIntoAMissingFolderFailsAndCreatesNothing) {
    EXPECT_EQ(store.Save(PathOf("gone/Zemtrel.ini"), "x"), ENOENT);
    EXPECT_TRUE(Names().empty());
}

TEST_F(DiskProfileStoreTest, FailedRenameLeavesTheTargetAndNoTemporaryFile) {
    // A non-empty folder named Zemtrel.ini makes the replace fail. The folder keeps its content,
    // and no temporary file is left beside it.
    folder.Write({{"Zemtrel.ini/keep", "inside"}});
    EXPECT_NE(store.Save(PathOf("Zemtrel.ini"), "x"), 0);
    EXPECT_EQ(folder.Read("Zemtrel.ini/keep"), "inside");
    EXPECT_EQ(Names(), std::vector<std::string>{"Zemtrel.ini"});
}

struct FailedLoadCase {
    const char* name;
    int error;
};

TEST_F(DiskProfileStoreTest, LoadRefusesWhatIsNoRegularFile) {
    fs::create_directory(PathOf("folder"));
    ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0600), 0);
    // The file of exactly kMaximumSize bytes still loads, and one byte more fails with EFBIG.
    folder.Write({{"huge", std::string(DiskProfileStore::kMaximumSize + 1, 'x')},
                  {"largest", std::string(DiskProfileStore::kMaximumSize, 'x')}});
    // The FIFO has no writer: a blocking open would hang here.
    for (const FailedLoadCase& c :
         {FailedLoadCase{"folder", EISDIR}, FailedLoadCase{"fifo", EINVAL},
          FailedLoadCase{"huge", EFBIG}}) {
        const ProfileLoad load = store.Load(PathOf(c.name));
        EXPECT_EQ(load.status, ProfileLoad::Status::Failed) << c.name;
        EXPECT_EQ(load.error, c.error) << c.name;
        EXPECT_TRUE(load.text.empty()) << c.name;
    }
    EXPECT_EQ(store.Load(PathOf("largest")).status, ProfileLoad::Status::Read);
}

} // namespace
} // namespace zemtrel
