/*
 * Helpers for the log tests: dates in local time, sample and header lines ended with CR LF, a held
 * exclusive flock, a lowered file size limit and a check for whether permissions apply.
 */
#include "unit/log/log_test_support.h"
#include "unit/calendar_support.h"

#include "power/battery_log_line.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zemtrel::test {

SystemTime At(int year, int month, int day, int hour, int minute, int second) {
    return test::LocalTime(year, month, day, hour, minute, second);
}

FileTime TimeOf(int year, int month, int day, int hour, int minute, int second) {
    return test::LocalFileTime(year, month, day, hour, minute, second);
}

std::string SampleLine(const SystemTime& time, const char* ac, const char* percent) {
    return MakeBattLogLine(time, ac, "High", percent, "Unknown");
}

std::string HeaderLine() {
    return std::string(kBattLogHeader) + "\r\n";
}

// Read-only access is enough for flock; LOCK_NB makes a lock held elsewhere throw instead of
// waiting.
HeldLock::HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("cannot lock " + path);
    }
}

HeldLock::~HeldLock() {
    ::close(fd_);
}

// SIGXFSZ is ignored so that a write past the limit fails with EFBIG instead of ending the
// process; only the soft limit changes, and the destructor restores it and the old handler.
FileSizeLimit::FileSizeLimit(long long bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    old_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::runtime_error("cannot limit the file size");
    }
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(old_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

bool PermissionsBind() {
    return ::geteuid() != 0;
}

} // namespace zemtrel::test
