/*
 * Finds a per-user private folder and takes an exclusive, non-blocking flock on a Zemtrel_MUTEX
 * file inside it. The descriptor stays open while the InstanceLock lives, so the lock ends with
 * the object or the process.
 */
#include "app/instance_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zemtrel {
namespace {

bool IsPrivateFolderOfUser(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link to a folder fails the S_ISDIR test. All group and
    // other permission bits (077) must be clear.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

std::string PrivateRuntimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && *runtime == '/' && IsPrivateFolderOfUser(runtime)) {
        return runtime;
    }
    const std::string fallback = "/tmp/zemtrel-" + std::to_string(::getuid());
    // An existing folder passes here and is checked below.
    if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    // Someone else's folder, a link or a folder others can enter is never used.
    return IsPrivateFolderOfUser(fallback) ? fallback : std::string{};
}

InstanceLock::InstanceLock(std::string folder) : folder_(std::move(folder)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

InstanceLock::Result InstanceLock::TryAcquire() {
    if (folder_.empty()) {
        return Result::Failed;
    }
    const std::string path = folder_ + "/Zemtrel_MUTEX";
    // O_NOFOLLOW refuses a link at the marker path, and O_CLOEXEC keeps the descriptor out of
    // child processes.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        return Result::Failed;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        return Result::Acquired;
    }
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    return error == EWOULDBLOCK ? Result::HeldByAnother : Result::Failed;
}

} // namespace zemtrel
