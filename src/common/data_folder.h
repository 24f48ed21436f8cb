#pragma once

#include <string>

namespace zemtrel {

// The special folders the program asks for.
inline constexpr int CSIDL_PERSONAL = 5; // the user's Documents folder

// The path of a special folder of the current user; empty when unknown.
std::string GetSpecialFolderPath(int folderId);

// Documents/Brandvik/Zemtrel, created when missing, without a trailing separator.
// Creation failures are not reported here: the file operation that follows fails.
std::string GetDataFolder();

} // namespace zemtrel
