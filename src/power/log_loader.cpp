/*
 * Splits a byte stream fed in chunks into line pieces, and uses them for two passes over the
 * battery log. BattLogScan parses each line after the header into the array and records the
 * offsets of the first data line and of the first entry at or past the limit, which keepFrom()
 * picks from. TrimmedLogCopy, with its own splitter over the same bytes, copies the header and
 * every line from that offset on, and can send the reader past the dropped lines.
 */
#include "power/log_loader.h"

#include "power/battery_log_line.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace zemtrel {
namespace {

// No sample line comes near this; longer lines are damaged and are not buffered whole.
constexpr std::size_t kMaxLineLength = std::size_t{64} * 1024;
constexpr unsigned kLinesBetweenClockChecks = 1024;

// Index of the first c at or after from; the text's size when there is none.
std::ptrdiff_t FindFrom(std::string_view text, std::size_t from, char c) {
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found ? static_cast<const char*>(found) - text.data()
                 : static_cast<std::ptrdiff_t>(text.size());
}

} // namespace

// The cached CR and LF positions belong to the old chunk and are cleared; atLineStart_ and
// afterCr_ carry over, so a line or a CR LF pair may span chunks.
void LineSplitter::Feed(std::string_view chunk) {
    chunk_ = chunk;
    at_ = 0;
    nextCr_ = -1;
    nextLf_ = -1;
}

std::optional<LinePiece> LineSplitter::Next() {
    // A CR ending the last piece may be half of CR LF: a following LF, even at the start of the
    // next chunk, is swallowed here; any other byte makes the file not all CR LF.
    if (afterCr_ && at_ < chunk_.size()) {
        afterCr_ = false;
        if (chunk_[at_] == '\n') {
            ++at_;
            ++position_;
        } else {
            allCrLf_ = false;
        }
    }
    if (at_ >= chunk_.size()) {
        return std::nullopt;
    }
    const auto at = static_cast<std::ptrdiff_t>(at_);
    if (nextCr_ < at) {
        nextCr_ = FindFrom(chunk_, at_, '\r');
    }
    if (nextLf_ < at) {
        nextLf_ = FindFrom(chunk_, at_, '\n');
    }
    // For the bytes "ab", CR, LF, "cd": stop is 2, giving "ab" at offset 0; the next call swallows
    // the LF and gives "cd" at offset 4, with endsLine false since stop reaches the size.
    const auto stop = static_cast<std::size_t>(std::min(nextCr_, nextLf_));
    LinePiece piece{chunk_.substr(at_, stop - at_), position_, atLineStart_, stop < chunk_.size()};
    std::size_t next = stop;
    if (piece.endsLine) {
        if (chunk_[stop] == '\r') {
            afterCr_ = true;
        } else {
            allCrLf_ = false;
        }
        ++next;
    }
    atLineStart_ = piece.endsLine;
    position_ += next - at_;
    at_ = next;
    return piece;
}

void LineSplitter::SkipTo(std::uint64_t lineStart) {
    chunk_ = {};
    at_ = 0;
    position_ = lineStart;
    atLineStart_ = true;
    afterCr_ = false;
}

// A CR at the very end was a lone CR; an unfinished last line is closed here and never counts as
// CR LF.
bool LineSplitter::Finish() {
    if (afterCr_) {
        afterCr_ = false;
        allCrLf_ = false;
    }
    if (atLineStart_) {
        return false;
    }
    atLineStart_ = true;
    allCrLf_ = false;
    return true;
}

ServiceTicker::ServiceTicker(std::function<void()> serviceEvents, std::chrono::nanoseconds interval)
    : serviceEvents_(std::move(serviceEvents)), interval_(interval),
      last_(std::chrono::steady_clock::now()) {}

void ServiceTicker::Line() {
    if (!serviceEvents_ || ++count_ % kLinesBetweenClockChecks != 0) {
        return;
    }
    if (std::chrono::steady_clock::now() - last_ >= interval_) {
        serviceEvents_();
        // Time spent in the event loop does not count towards the next interval.
        last_ = std::chrono::steady_clock::now();
    }
}

// A deleteTimer of 0 gives currentFileTime itself and a negative one puts the limit after it; the
// result saturates at the FileTime range instead of overflowing.
FileTime TrimLimit(FileTime currentFileTime, int deleteTimer) {
    // |deleteTimer| * kTicksPerMinute < 2^61, but the difference may still leave 64 bits.
    const FileTime span = static_cast<FileTime>(deleteTimer) * kTicksPerMinute;
    constexpr FileTime kMin = std::numeric_limits<FileTime>::min();
    constexpr FileTime kMax = std::numeric_limits<FileTime>::max();
    if (span > 0 && currentFileTime < kMin + span) {
        return kMin;
    }
    if (span < 0 && currentFileTime > kMax + span) {
        return kMax;
    }
    return currentFileTime - span;
}

BattLogScan::BattLogScan(FileTime limit, BattLogArray& out, ServiceTicker* ticker)
    : limit_(limit), out_(out), ticker_(ticker) {}

void BattLogScan::Feed(std::string_view chunk) {
    splitter_.Feed(chunk);
    // lineView_ points into chunk, so each line that ends in this chunk is handled by EndLine
    // before Feed returns.
    while (const auto piece = splitter_.Next()) {
        if (piece->startsLine) {
            lineStart_ = piece->offset;
            line_.clear();
            lineInBuffer_ = false;
            lineTooLong_ = false;
        }
        if (lineCount_ == 0) {
            // The header line: skipped whatever it holds.
        } else if (piece->startsLine && piece->endsLine) {
            lineView_ = piece->text;
        } else if (!lineTooLong_) {
            lineInBuffer_ = true;
            // A line past kMaxLineLength frees its buffer, ignores its later pieces and is counted
            // as left out.
            if (line_.size() + piece->text.size() > kMaxLineLength) {
                lineTooLong_ = true;
                line_.clear();
                line_.shrink_to_fit();
            } else {
                line_ += piece->text;
            }
        }
        if (piece->endsLine) {
            EndLine();
        }
    }
}

void BattLogScan::Finish() {
    if (splitter_.Finish()) {
        EndLine();
    }
    endOffset_ = splitter_.position();
}

void BattLogScan::EndLine() {
    ++lineCount_;
    if (ticker_) {
        ticker_->Line();
    }
    if (lineCount_ == 1) {
        return;
    }
    if (!firstDataLine_) {
        firstDataLine_ = lineStart_;
    }
    std::optional<TBattLog> entry;
    if (!lineTooLong_) {
        entry = ParseBattLogLine(lineInBuffer_ ? std::string_view(line_) : lineView_);
    }
    if (!entry) {
        ++linesLeftOut_;
        if (firstLeftOutLine_ == 0) {
            firstLeftOutLine_ = lineCount_;
        }
        return;
    }
    out_.Append(*entry);
    // Only the first parsed entry at or past limit_ sets the keep point; the damaged lines counted
    // by then all lie before it.
    if (!firstRecentLine_ && entry->elapsedSeconds >= limit_) {
        firstRecentLine_ = lineStart_;
        leftOutBeforeRecent_ = linesLeftOut_;
    }
}

std::uint64_t BattLogScan::keepFrom() const {
    // No entry recent enough: nothing is dropped (old lines go once a recent one exists).
    if (firstRecentLine_) {
        return *firstRecentLine_;
    }
    return firstDataLine_ ? *firstDataLine_ : endOffset_;
}

bool BattLogScan::unchangedByTrim() const {
    const std::uint64_t firstData = firstDataLine_ ? *firstDataLine_ : endOffset_;
    // A lone LF or CR, or an unfinished last line, anywhere including the header, means the CR LF
    // copy would differ from the file.
    return keepFrom() == firstData && splitter_.allCrLf();
}

TrimmedLogCopy::TrimmedLogCopy(std::uint64_t keepFrom, ServiceTicker* ticker)
    : keepFrom_(keepFrom), ticker_(ticker) {}

void TrimmedLogCopy::Feed(std::string_view chunk, std::string& out) {
    splitter_.Feed(chunk);
    while (const auto piece = splitter_.Next()) {
        if (piece->startsLine) {
            // Offsets here match the scan's for the same bytes, as both splitters count them
            // alike, so keepFrom_ falls on a line start.
            copying_ = !headerDone_ || piece->offset >= keepFrom_;
        }
        if (copying_) {
            out += piece->text;
            if (piece->endsLine) {
                out += "\r\n";
            }
        }
        if (piece->endsLine) {
            headerDone_ = true;
            if (ticker_) {
                ticker_->Line();
            }
        }
    }
}

std::uint64_t TrimmedLogCopy::NextReadOffset() {
    // Before the header ends, reading must go on where it is; afterwards a position short of
    // keepFrom_ jumps straight there.
    if (headerDone_ && splitter_.position() < keepFrom_) {
        splitter_.SkipTo(keepFrom_);
    }
    return splitter_.position();
}

void TrimmedLogCopy::Finish(std::string& out) {
    if (splitter_.Finish() && copying_) {
        out += "\r\n";
    }
}

} // namespace zemtrel
