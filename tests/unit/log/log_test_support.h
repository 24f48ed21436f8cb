#pragma once

#include "common/calendar.h"

#include <string>

namespace zemtrel::test {

SystemTime At(int year, int month, int day, int hour, int minute, int second = 0);
FileTime TimeOf(int year, int month, int day, int hour, int minute, int second = 0);

// A sample line as the writer makes it, without the line end.
std::string SampleLine(const SystemTime& time, const char* ac = "AC", const char* percent = "80");

// Everything before the first sample: the header and CR LF.
std::string HeaderLine();

// An exclusive flock held on the file by another open file description.
class HeldLock {
public:
    explicit HeldLock(const std::string& path);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int fd_;
};

// Writes past the limit fail with EFBIG (the signal that would end the process is
// ignored meanwhile): a full disk that works as root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long old_;
    void (*oldHandler_)(int);
};

// Root writes through permission bits.
bool PermissionsBind();

} // namespace zemtrel::test
