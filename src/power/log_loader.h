#pragma once

#include "common/calendar.h"
#include "power/batt_log.h"
#include "power/log_writer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zemtrel {

// One piece of a line inside one chunk of the file. A line longer than what is left of
// a chunk comes in several pieces, so no line ever has to be held whole.
struct LinePiece {
    std::string_view text;    // without line-end characters
    std::uint64_t offset = 0; // position of text in the whole stream
    bool startsLine = false;
    bool endsLine = false;
};

// Splits a byte stream, fed chunk by chunk, into lines ending at CR LF, a lone CR or a
// lone LF. An unfinished last line counts as a line.
class LineSplitter {
public:
    // The chunk must stay alive until Next() returns nullopt.
    void Feed(std::string_view chunk);
    std::optional<LinePiece> Next();
    // At the end of the stream: true when an unfinished last line has just ended.
    bool Finish();
    // True while every line so far ended in CR LF (an unfinished last line does not).
    bool allCrLf() const { return allCrLf_; }
    // Bytes consumed so far.
    std::uint64_t position() const { return position_; }
    // Goes on at a line start further on, the chunk fed so far being used up.
    void SkipTo(std::uint64_t lineStart);

private:
    std::string_view chunk_;
    std::size_t at_ = 0; // consumed part of chunk_
    // Where the next CR and LF of the chunk are (its size when there is none), so that
    // each byte is searched once however the line ends are mixed; -1 before the search.
    std::ptrdiff_t nextCr_ = -1;
    std::ptrdiff_t nextLf_ = -1;
    std::uint64_t position_ = 0;
    bool atLineStart_ = true;
    bool afterCr_ = false;
    bool allCrLf_ = true;
};

// Calls serviceEvents once the interval has passed, looking at the clock only every
// 1024 lines so that a fast load pays almost nothing for it.
class ServiceTicker {
public:
    ServiceTicker(std::function<void()> serviceEvents, std::chrono::nanoseconds interval);
    void Line();

private:
    std::function<void()> serviceEvents_;
    std::chrono::nanoseconds interval_;
    std::chrono::steady_clock::time_point last_;
    unsigned count_ = 0;
};

// The retention limit, CurrentFILETIME - deleteTimer minutes, kept inside 64 bits.
FileTime TrimLimit(FileTime currentFileTime, int deleteTimer);

// The first pass over LOGBatt.csv: fills the array with every sample line that parses,
// counts the damaged ones and finds where the kept part of the file starts.
class BattLogScan {
public:
    BattLogScan(FileTime limit, BattLogArray& out, ServiceTicker* ticker = nullptr);
    void Feed(std::string_view chunk);
    void Finish();

    std::size_t lineCount() const { return lineCount_; }
    std::size_t linesLeftOut() const { return linesLeftOut_; }
    // 1-based line number in the file; 0 when no line was left out.
    std::size_t firstLeftOutLine() const { return firstLeftOutLine_; }
    // Damaged lines before keepFrom(), which the trimmed file no longer holds.
    std::size_t leftOutBeforeKeep() const { return firstRecentLine_ ? leftOutBeforeRecent_ : 0; }
    // Offset of the first line after the header that stays in the file.
    std::uint64_t keepFrom() const;
    // True when the trimmed file would be byte for byte the file as it is.
    bool unchangedByTrim() const;

private:
    void EndLine();

    FileTime limit_;
    BattLogArray& out_;
    ServiceTicker* ticker_;
    LineSplitter splitter_;
    std::string line_; // the current line when it spans chunks
    bool lineTooLong_ = false;
    bool lineInBuffer_ = false;
    std::string_view lineView_; // the current line when it lies inside one chunk
    std::uint64_t lineStart_ = 0;
    std::size_t lineCount_ = 0;
    std::size_t linesLeftOut_ = 0;
    std::size_t firstLeftOutLine_ = 0;
    std::size_t leftOutBeforeRecent_ = 0;
    std::optional<std::uint64_t> firstDataLine_;
    std::optional<std::uint64_t> firstRecentLine_;
    std::uint64_t endOffset_ = 0;
};

// The second pass: the header line as read, then every line from keepFrom on, each
// ending in CR LF.
class TrimmedLogCopy {
public:
    explicit TrimmedLogCopy(std::uint64_t keepFrom, ServiceTicker* ticker = nullptr);
    void Feed(std::string_view chunk, std::string& out);
    void Finish(std::string& out);
    // Where reading can go on after the chunks fed so far: past the dropped lines once the
    // header is through, so they need not be read at all.
    std::uint64_t NextReadOffset();

private:
    std::uint64_t keepFrom_;
    ServiceTicker* ticker_;
    LineSplitter splitter_;
    bool headerDone_ = false;
    bool copying_ = false;
};

struct LogLoadReport {
    std::size_t linesLeftOut = 0;        // damaged lines, not in BattLogArray
    std::size_t firstLeftOutLine = 0;    // 1-based line number in the file; 0 when none
    std::size_t damagedLinesDropped = 0; // of those, the ones the trim removed from the file
    std::optional<FileError> error;      // the file could not be read, locked or replaced
};

// Reads folder/LOGBatt.csv into out (cleared first) and rewrites the file without the
// lines before the first entry within deleteTimer minutes of currentFileTime; when no
// entry is that recent, nothing is dropped. Damaged lines are left out of out but stay
// in the file unless they come before that entry. A missing file is an empty log and
// nothing is created; a file already in its trimmed form is not rewritten. The file is
// replaced through LOGtemp.csv, so it always holds either its old or its trimmed
// content; after any error it is as it was (a read error keeps the entries read so far,
// a file locked by someone else is loaded but not trimmed). serviceEvents (may be
// empty) is called every serviceInterval or so to keep the window alive.
LogLoadReport
CsvToBattLogArrayAndTrim(const std::string& folder, FileTime currentFileTime, int deleteTimer,
                         BattLogArray& out, const std::function<void()>& serviceEvents,
                         std::chrono::nanoseconds serviceInterval = std::chrono::milliseconds(10));

} // namespace zemtrel
