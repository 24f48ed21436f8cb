/*
 * Keeps profile files on a POSIX disk. Load opens the path without blocking, refuses anything that
 * is not a regular file or that grows past kMaximumSize, and reads it in 16 KiB chunks. Save
 * follows a symbolic link to its target, writes the text to a hidden temporary file in the
 * target's folder, gives it the old file's mode, syncs it, renames it over the target and then
 * syncs the folder. FileDescriptor closes descriptors on every early return, and the temporary
 * file is removed whenever a step up to and including the rename fails.
 */
#include "common/profile_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zemtrel {
namespace {

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // The moved-from object is left at -1, so only one object ever closes the descriptor;
    // CreateTemporaryBeside relies on this when it returns one by value.
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Returns 0 or the errno of close, which can report a late write error.
    int Close() {
        // fd_ is cleared before close is called, so the destructor never closes the descriptor a
        // second time, even when close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// A single write may take only part of the text, so the loop goes on from the offset `done`; an
// interrupted call is retried, and any other failure returns its errno at once.
int WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// A symbolic link is followed, so the file it points to is replaced, not the link.
std::string ResolveTarget(const std::string& path) {
    struct stat status {};
    // lstat rather than stat is needed to see the link itself. When realpath fails, as it does for
    // a dangling link, the path is returned unchanged and the rename replaces the link.
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// "a/b.ini" gives "a", "/b.ini" gives "/" and "b.ini" gives ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden name beside the target, unique within this process and among processes.
FileDescriptor CreateTemporaryBeside(const std::string& target, std::string& temporaryPath) {
    static unsigned counter = 0;
    const std::string folder = FolderOf(target);
    // With no slash, rfind returns npos, and npos + 1 wraps to 0, so the whole target becomes the
    // name.
    const std::string name = target.substr(target.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For "/home/u/zem.ini" in process 4321 with the counter at 0, this is
        // "/home/u/.zem.ini.tmp-4321-0". O_EXCL makes a leftover name fail with EEXIST, and the
        // next attempt takes the next counter value.
        temporaryPath = folder + "/." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
                        std::to_string(counter++);
        // Mode 0666 lets the umask decide, as for any new file of the user.
        FileDescriptor fd(
            ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // Any error other than EEXIST ends the search with errno still set for the caller. After
        // 100 collisions, the invalid descriptor returned below leaves errno at EEXIST.
        if (fd.valid() || errno != EEXIST) {
            return fd;
        }
    }
    return FileDescriptor(-1);
}

} // namespace

ProfileLoad DiskProfileStore::Load(const std::string& path) {
    ProfileLoad load;
    // Non-blocking so that a FIFO in the file's place cannot hang the start-up.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        // A missing file is Missing rather than Failed, but its errno is still recorded.
        load.status = errno == ENOENT ? ProfileLoad::Status::Missing : ProfileLoad::Status::Failed;
        load.error = errno;
        return load;
    }
    // From here on, every early return reports Failed.
    load.status = ProfileLoad::Status::Failed;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        load.error = errno;
        return load;
    }
    if (!S_ISREG(status.st_mode)) {
        // A directory reports EISDIR; sockets, FIFOs and devices report EINVAL.
        load.error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return load;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            load.error = errno;
            load.text.clear();
            return load;
        }
        if (count == 0) {
            break;
        }
        load.text.append(buffer, static_cast<std::size_t>(count));
        // The size is checked after each chunk, so a file of exactly kMaximumSize bytes is
        // accepted and one byte more is refused.
        if (load.text.size() > kMaximumSize) {
            load.error = EFBIG;
            load.text.clear();
            return load;
        }
    }
    load.status = ProfileLoad::Status::Read;
    return load;
}

int DiskProfileStore::Save(const std::string& path, const std::string& text) {
    const std::string target = ResolveTarget(path);
    struct stat old {};
    // stat follows links, so replacing is true only when the resolved target exists.
    const bool replacing = ::stat(target.c_str(), &old) == 0;

    std::string temporaryPath;
    FileDescriptor fd = CreateTemporaryBeside(target, temporaryPath);
    if (!fd.valid()) {
        return errno;
    }
    int error = WriteAll(fd.get(), text);
    // The replaced file keeps its permissions.
    if (error == 0 && replacing && S_ISREG(old.st_mode) &&
        ::fchmod(fd.get(), old.st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    // Close runs on every path, so the descriptor is released before the rename or unlink. Its
    // error counts only when every earlier step succeeded.
    if (const int closeError = fd.Close(); error == 0) {
        error = closeError;
    }
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system and swaps the content in a single step.
    if (error == 0 && ::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    // Every failure up to and including the rename removes the temporary file.
    if (error != 0) {
        ::unlink(temporaryPath.c_str());
        return error;
    }
    // The rename itself is only durable once the folder is on disk.
    FileDescriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        return errno;
    }
    // File systems that cannot sync a directory report EINVAL, and that is not treated as a
    // failure.
    if (::fsync(folder.get()) != 0 && errno != EINVAL) {
        return errno;
    }
    return 0;
}

} // namespace zemtrel
