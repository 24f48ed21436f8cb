/*
 * Checks that the data folder is the user's documents folder plus two fixed subfolder levels,
 * found through the environment or the user-dirs file under the config home, and that it is
 * created on disk again when removed; also checks how error codes become text.
 */
#include "common/data_folder.h"
#include "common/error_text.h"
#include "unit/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zemtrel {
namespace {

// Each test gets a fresh temporary home and points HOME and XDG_CONFIG_HOME at it, so no lookup
// reaches the real user's folders. Members are built in declaration order, so the folder exists
// before the variables use its path.
class DataFolderTest : public ::testing::Test {
protected:
    test::TempFolder home;
    test::ScopedEnvironment homeVariable{"HOME", home.str()};
    test::ScopedEnvironment config{"XDG_CONFIG_HOME", home.str() + "/.config"};
};

TEST_F(DataFolderTest, DefaultsToDocumentsAndCreatesBothLevels) {
    // Clearing the variable makes the lookup fall back to the user-dirs file or to the default
    // Documents folder.
    unsetenv("XDG_DOCUMENTS_DIR");
    const std::string folder = GetDataFolder();
    EXPECT_EQ(folder, home.str() + "/Documents/Brandvik/Zemtrel");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(DataFolderTest, FollowsTheUserDirsFile) {
    unsetenv("XDG_DOCUMENTS_DIR");
    home.Write({{".config/user-dirs.dirs",
                 "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                 "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\n"}});
    // The entry's $HOME is expanded to the test home and its trailing slash is dropped.
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL), home.str() + "/Dokumente");
    EXPECT_EQ(GetDataFolder(), home.str() + "/Dokumente/Brandvik/Zemtrel");
}

TEST_F(DataFolderTest, IsRecreatedWhenRemoved) {
    unsetenv("XDG_DOCUMENTS_DIR");
    const std::string folder = GetDataFolder();
    std::filesystem::remove_all(home.path() / "Documents" / "Brandvik");
    EXPECT_EQ(GetDataFolder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(ErrorText, CodeThenSystemText) {
    // The code comes first in parentheses; codes the system has no text for get nothing after it.
    EXPECT_EQ(GetErrorText(0), "(0)Success");
    EXPECT_EQ(GetErrorText(ENOENT), "(2)No such file or directory");
    EXPECT_EQ(GetErrorText(ENOSPC), "(28)No space left on device");
    EXPECT_EQ(GetErrorText(99999), "(99999)");
    EXPECT_EQ(GetErrorText(-1), "(-1)");
}

} // namespace
} // namespace zemtrel
