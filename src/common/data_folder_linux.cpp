/*
 * Finds the user's Documents folder the freedesktop way and builds the program's data folder under
 * it. The lookup tries XDG_DOCUMENTS_DIR in the environment first, then the same key in
 * user-dirs.dirs under the config folder, then home plus "/Documents". The home folder comes from
 * HOME, or else from the password database.
 */
#include "common/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace zemtrel {
namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    return {};
}

// One XDG_xxx_DIR="..." line of user-dirs.dirs, with $HOME expanded.
std::string ParseUserDirValue(const std::string& value, const std::string& home) {
    std::string text = value;
    // Example with home /home/u: "\"$HOME/Docs/\"" loses its quotes, becomes /home/u/Docs/ and
    // then loses its trailing slash. A relative path gives empty, and "/" alone is kept.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    if (text.rfind("$HOME", 0) == 0) {
        text = home + text.substr(5);
    } else if (text.empty() || text.front() != '/') {
        return {};
    }
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

std::string DocumentsFolder() {
    const std::string home = HomeFolder();
    if (const char* fromEnvironment = std::getenv("XDG_DOCUMENTS_DIR");
        fromEnvironment && *fromEnvironment == '/') {
        return ParseUserDirValue(fromEnvironment, home);
    }
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::string config = configHome && *configHome == '/' ? configHome : home + "/.config";
    std::ifstream userDirs(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(userDirs, line)) {
        // Only lines that begin with the key match, and the first one giving a usable path wins. A
        // missing file reads as no lines.
        if (line.rfind(key, 0) == 0) {
            if (std::string path = ParseUserDirValue(line.substr(key.size()), home);
                !path.empty()) {
                return path;
            }
        }
    }
    return home.empty() ? std::string{} : home + "/Documents";
}

} // namespace

std::string GetSpecialFolderPath(int folderId) {
    return folderId == CSIDL_PERSONAL ? DocumentsFolder() : std::string{};
}

std::string GetDataFolder() {
    const std::string documents = GetSpecialFolderPath(CSIDL_PERSONAL);
    // No home at all: fall back to the working folder rather than the root.
    const std::string path =
        (documents.empty() ? std::string(1, '.') : documents) + "/Brandvik/Zemtrel";
    std::error_code ignored;
    // The error_code overload keeps failures from throwing; a folder that already exists is no
    // error.
    std::filesystem::create_directories(path, ignored);
    return path;
}

} // namespace zemtrel
