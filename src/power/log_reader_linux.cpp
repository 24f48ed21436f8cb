// Reading a battery log for reports, without touching the file.
#include "power/log_loader.h"
#include "power/log_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zemtrel {
namespace {

constexpr std::size_t kChunkSize = std::size_t{256} * 1024;

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Bytes read (0 at the end), or -1 with errno set.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t count = ::read(fd, buffer, size);
        if (count >= 0 || errno != EINTR) {
            return count;
        }
    }
}

} // namespace

LogReadReport LoadBattLogReadOnly(const std::string& path, BattLogArray& out) {
    LogReadReport report;
    out.Clear();
    ReadOnlyFile file(path);
    if (file.get() < 0) {
        report.error = FileError{path, errno};
        return report;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        report.error = FileError{path, errno};
        return report;
    }
    // read() on a folder fails only after open succeeded; say so plainly instead.
    if (S_ISDIR(info.st_mode)) {
        report.error = FileError{path, EISDIR};
        return report;
    }

    // Nothing is trimmed, so the limit only has to lie before every entry.
    BattLogScan scan(std::numeric_limits<FileTime>::min(), out);
    std::vector<char> buffer(kChunkSize);
    for (;;) {
        const ssize_t count = ReadSome(file.get(), buffer.data(), buffer.size());
        if (count < 0) {
            report.error = FileError{path, errno};
            break;
        }
        if (count == 0) {
            break;
        }
        scan.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
    scan.Finish();
    report.linesLeftOut = scan.linesLeftOut();
    report.firstLeftOutLine = scan.firstLeftOutLine();
    return report;
}

} // namespace zemtrel
