// The battery log files on a POSIX file system: locked appends and the crash-safe
// replacement of LOGBatt.csv after trimming.
#include "power/battery_log_line.h"
#include "power/log_loader.h"
#include "power/log_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zemtrel {
namespace {

constexpr std::size_t kChunkSize = std::size_t{64} * 1024;
// Sample lines are at least 38 bytes, so this many entries never need a reallocation,
// which would briefly hold the array twice.
constexpr std::uint64_t kSmallestLine = 32;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    void Reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and returns 0 or the errno of close.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// 0 or errno.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Bytes read (0 at the end), or -1 with errno set.
ssize_t ReadSome(int fd, char* buffer, std::size_t size, off_t offset) {
    for (;;) {
        const ssize_t count = ::pread(fd, buffer, size, offset);
        if (count >= 0 || errno != EINTR) {
            return count;
        }
    }
}

// What has to go before the text so that it starts on a line of its own.
std::optional<std::string_view> LineEndRepair(int fd, off_t size) {
    if (size <= 0) {
        return std::string_view{};
    }
    char last = 0;
    for (;;) {
        const ssize_t count = ::pread(fd, &last, 1, size - 1);
        if (count == 1) {
            break;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count == 0) {
            errno = EIO;
        }
        return std::nullopt;
    }
    if (last == '\n') {
        return std::string_view{};
    }
    // A lone CR is finished to CR LF; anything else is a line cut short.
    return last == '\r' ? std::string_view("\n") : std::string_view("\r\n");
}

enum class Opened { kCreated, kExisting, kReplaced };

std::optional<FileError> AppendOnce(const std::string& path, std::string_view text,
                                    Opened& opened) {
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    opened = Opened::kCreated;
    if (!fd.valid()) {
        if (errno != EEXIST) {
            return FileError{path, errno};
        }
        fd.Reset(::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC));
        opened = Opened::kExisting;
        if (!fd.valid()) {
            if (errno == ENOENT) {
                opened = Opened::kReplaced; // removed between the two opens
                return std::nullopt;
            }
            return FileError{path, errno};
        }
    }
    // Held by whoever writes or replaces the file; a holder makes this append fail
    // rather than freeze the window.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        return FileError{path, errno};
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd.get(), &held) != 0) {
        return FileError{path, errno};
    }
    if (::stat(path.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
        held.st_dev != named.st_dev) {
        // Replaced (by the trimming) between our open and our lock: use the new file.
        opened = Opened::kReplaced;
        return std::nullopt;
    }

    std::string data;
    if (opened == Opened::kCreated) {
        data = kBattLogHeader;
        data += "\r\n";
    } else {
        const auto repair = LineEndRepair(fd.get(), held.st_size);
        if (!repair) {
            return FileError{path, errno};
        }
        data = *repair;
    }
    data += text;
    if (const int error = WriteAll(fd.get(), data); error != 0) {
        // Leave the file as it was: no half line, no header-only file that would later
        // count as an existing one.
        if (opened == Opened::kCreated) {
            ::unlink(path.c_str());
        } else if (S_ISREG(held.st_mode)) {
            [[maybe_unused]] const int ignored = ::ftruncate(fd.get(), held.st_size);
        }
        return FileError{path, error};
    }
    if (const int error = fd.Close(); error != 0) {
        return FileError{path, error};
    }
    return std::nullopt;
}

// Best effort: the new name is in place and whole either way; this only makes it last
// through a power failure.
void SyncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

// Writes the trimmed copy of the held file to LOGtemp.csv and moves it over LOGBatt.csv.
std::optional<FileError> ReplaceWithTrimmed(int source, const struct stat& sourceInfo,
                                            const std::string& folder, const std::string& path,
                                            std::uint64_t keepFrom, ServiceTicker& ticker) {
    const std::string tempPath = LogFilePath(folder, kTempLogFileName);
    FileDescriptor temp(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!temp.valid()) {
        return FileError{tempPath, errno};
    }
    auto fail = [&](std::string failedPath, int error) {
        if (temp.valid()) {
            temp.Close();
        }
        ::unlink(tempPath.c_str());
        return FileError{std::move(failedPath), error};
    };
    ::fchmod(temp.get(), sourceInfo.st_mode & 07777);

    TrimmedLogCopy copy(keepFrom, &ticker);
    std::vector<char> buffer(kChunkSize);
    std::string out;
    out.reserve(2 * kChunkSize + 2);
    for (;;) {
        const ssize_t count = ReadSome(source, buffer.data(), buffer.size(),
                                       static_cast<off_t>(copy.NextReadOffset()));
        if (count < 0) {
            return fail(path, errno);
        }
        if (count == 0) {
            break;
        }
        copy.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)), out);
        if (out.size() >= kChunkSize) {
            if (const int error = WriteAll(temp.get(), out); error != 0) {
                return fail(tempPath, error);
            }
            out.clear();
        }
    }
    copy.Finish(out);
    if (const int error = WriteAll(temp.get(), out); error != 0) {
        return fail(tempPath, error);
    }
    if (::fsync(temp.get()) != 0) {
        return fail(tempPath, errno);
    }
    if (const int error = temp.Close(); error != 0) {
        return fail(tempPath, error);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        return fail(path, errno);
    }
    SyncFolder(folder);
    return std::nullopt;
}

} // namespace

std::optional<FileError> AppendTextToFile(const std::string& path, std::string_view text) {
    // A replacement between open and lock sends us round again; it happens at most once
    // a start, so a few rounds are plenty.
    for (int round = 0; round < 4; ++round) {
        Opened opened = Opened::kExisting;
        auto error = AppendOnce(path, text, opened);
        if (error || opened != Opened::kReplaced) {
            return error;
        }
    }
    return FileError{path, EAGAIN};
}

LogLoadReport CsvToBattLogArrayAndTrim(const std::string& folder, FileTime currentFileTime,
                                       int deleteTimer, BattLogArray& out,
                                       const std::function<void()>& serviceEvents,
                                       std::chrono::nanoseconds serviceInterval) {
    LogLoadReport report;
    out.Clear();
    const std::string path = LogFilePath(folder, kBattLogFileName);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        // No log yet is the normal first start; anything else is worth telling.
        if (errno != ENOENT) {
            report.error = FileError{path, errno};
        }
        return report;
    }
    // Keeps our own appends (and any other careful writer) out until the file is replaced.
    const bool locked = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
    const int lockError = errno;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        report.error = FileError{path, errno};
        return report;
    }
    if (S_ISREG(info.st_mode)) {
        try {
            out.Reserve(
                static_cast<std::size_t>(static_cast<std::uint64_t>(info.st_size) / kSmallestLine));
        } catch (const std::bad_alloc&) {
            // Grows as it goes instead.
        }
    }

    ServiceTicker ticker(serviceEvents, serviceInterval);
    BattLogScan scan(TrimLimit(currentFileTime, deleteTimer), out, &ticker);
    std::vector<char> buffer(kChunkSize);
    for (off_t offset = 0;;) {
        const ssize_t count = ReadSome(fd.get(), buffer.data(), buffer.size(), offset);
        if (count < 0) {
            // Keep what was read; the file is not touched.
            report.error = FileError{path, errno};
            scan.Finish();
            report.linesLeftOut = scan.linesLeftOut();
            report.firstLeftOutLine = scan.firstLeftOutLine();
            return report;
        }
        if (count == 0) {
            break;
        }
        scan.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
        offset += count;
    }
    scan.Finish();
    report.linesLeftOut = scan.linesLeftOut();
    report.firstLeftOutLine = scan.firstLeftOutLine();

    if (scan.lineCount() == 0 || scan.unchangedByTrim()) {
        if (locked) {
            // A copy a crash left half written; only a trim holding the lock writes it.
            ::unlink(LogFilePath(folder, kTempLogFileName).c_str());
        }
        return report;
    }
    if (!locked) {
        // Someone is writing it: trim at the next start instead.
        report.error = FileError{path, lockError};
        return report;
    }
    report.error = ReplaceWithTrimmed(fd.get(), info, folder, path, scan.keepFrom(), ticker);
    if (!report.error) {
        report.damagedLinesDropped = scan.leftOutBeforeKeep();
    }
    return report;
}

} // namespace zemtrel
