/*
 * Turns the command-line parameters after the program path into a start-up delay or a message to
 * show. No parameters give neither; two or more give a message that lists each one, numbered from
 * 1. A single parameter must be "/d" followed by a non-negative 32-bit decimal. Any other single
 * parameter gets a message made of the reason text of the first check it fails, the argument
 * itself and fixed wording.
 */
#include "app/start_argument.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace zemtrel {
namespace {

const std::string kCrLf = "\r\n";
const std::string kR1 = "引数は\"/dn\"の形式です。nは秒数です。" + kCrLf + kCrLf;
const std::string kR2 = "引数の先頭が\"/d\"でありません。" + kCrLf + kCrLf;
const std::string kR3 = "\"/d\"に続く文字が数字ではありません。" + kCrLf + kCrLf;
const std::string kR4 = "\"/d\"に続く数値が負です。" + kCrLf + kCrLf;
const std::string kS1 = "与えられた引数は \"";
const std::string kS2 = "\" です。";
const std::string kM1 = "引数はひとつにしてください。" + kCrLf;
const std::string kM2 = "例: \" /d10\"と記述すると起動時に10秒の遅延を入れます。";
const std::string kM3 = "与えられた引数は ";
const std::string kM4 = " 個です。";
const std::string kM5 = " 番目の引数は \"";

// Plain decimal digits with an optional sign, within the signed 32-bit range.
std::optional<std::int32_t> ToInt32(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a leading '-' but not '+', so a '+' is stepped over here; "+-5"
    // would then read as negative, so it is refused instead.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Empty digits, overflow and trailing text all fail: "12x" stops at 'x', and "99999999999"
    // reports a result out of range.
    if (begin == end || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Characters, not bytes: the argument arrives as UTF-8.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting every other byte gives one
        // per character.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    return count;
}

} // namespace

StartArgument ParseStartArgument(const std::vector<std::string>& parameters) {
    StartArgument result;
    if (parameters.empty()) {
        return result;
    }
    if (parameters.size() >= 2) {
        result.message = kM1 + kM2 + kCrLf + kCrLf + kM3 + std::to_string(parameters.size()) + kM4;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            result.message += kCrLf + std::to_string(i + 1) + kM5 + parameters[i] + kS2;
        }
        return result;
    }
    const std::string& argument = parameters.front();
    const std::string* reason = nullptr;
    std::optional<std::int32_t> seconds;
    // The checks run in the order of kR1 to kR4, and the first one that fails picks the reason.
    // "/d" alone has two characters and lands here, while "/d5" goes on.
    if (CharacterCount(argument) <= 2) {
        reason = &kR1;
    } else if (argument.compare(0, 2, "/d") != 0) {
        reason = &kR2;
    } else if (seconds = ToInt32(argument.substr(2)); !seconds) {
        reason = &kR3;
    } else if (*seconds < 0) {
        reason = &kR4;
    }
    if (reason) {
        result.message = *reason + kS1 + argument + kS2 + kCrLf;
        return result;
    }
    // Milliseconds in 64 bits: every accepted n pauses exactly n seconds.
    result.delayMilliseconds = static_cast<std::int64_t>(*seconds) * 1000;
    return result;
}

} // namespace zemtrel
