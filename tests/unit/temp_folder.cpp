/*
 * Gives tests a private scratch folder and a temporary environment variable, each undone by its
 * destructor. TempFolder makes a unique folder with mkdtemp and deletes it with all its contents.
 * ScopedEnvironment restores or removes the variable it changed.
 */
#include "unit/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zemtrel::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zemtrel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner rights are added back on the top folder first, so a test that removed them does not
    // block removal. Errors are ignored because a throw from the destructor would end the program.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::vector<std::pair<std::string, std::string>>& files) const {
    for (const auto& [relative, content] : files) {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
}

std::string TempFolder::Read(const std::string& relative) const {
    std::ifstream file(path_ / relative, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value)
    : name_(std::move(name)) {
    const char* old = std::getenv(name_.c_str());
    // had_ tells an unset variable, which gets unset again, apart from one set to an empty value.
    had_ = old != nullptr;
    if (had_) {
        old_ = old;
    }
    setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (had_) {
        setenv(name_.c_str(), old_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

} // namespace zemtrel::test
