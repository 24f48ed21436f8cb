#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zemtrel::test {

// A fresh folder under the system's temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

    // Writes files given as (relative path, content), creating folders.
    void Write(const std::vector<std::pair<std::string, std::string>>& files) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();

private:
    std::string name_;
    std::string old_;
    bool had_;
};

} // namespace zemtrel::test
