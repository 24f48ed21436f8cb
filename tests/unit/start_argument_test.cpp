/*
 * Checks how ParseStartArgument turns the argument list into a start delay in milliseconds and a
 * message. A single /d argument with a non-negative decimal count of seconds gives that count
 * times 1000 and an empty message. Any other single argument, or several arguments, gives zero
 * delay and a message.
 */
#include "app/start_argument.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

const std::string R1 = "引数は\"/dn\"の形式です。nは秒数です。\r\n\r\n";
const std::string R2 = "引数の先頭が\"/d\"でありません。\r\n\r\n";
const std::string R3 = "\"/d\"に続く文字が数字ではありません。\r\n\r\n";
const std::string R4 = "\"/d\"に続く数値が負です。\r\n\r\n";

// Builds the expected single-argument message: the reason text, then a line that quotes the
// argument as given and ends in CRLF.
std::string Reason(const std::string& reason, const std::string& argument) {
    return reason + "与えられた引数は \"" + argument + "\" です。\r\n";
}

// 2147484 seconds is 2,147,484,000 ms, above 2,147,483,647, so the delay must be 64-bit.
// 2147483647 is the largest count accepted; larger counts, spaces and hex get R3, while /d-0
// counts as zero with no message.
TEST(StartArgument, SingleArgumentTable) {
    const struct {
        std::string argument;
        std::int64_t delay;
        std::string reason; // empty: no message
    } cases[] = {
        {"/d0", 0, ""},
        {"/d5", 5000, ""},
        {"/d2147483", 2'147'483'000, ""},
        // Past the old 32-bit millisecond product: still exactly n seconds.
        {"/d2147484", 2'147'484'000, ""},
        {"/d2147483647", 2'147'483'647'000LL, ""},
        {"/d", 0, R1},
        {"ab", 0, R1},
        {"あい", 0, R1},
        {"/D5", 0, R2},
        {"xy5", 0, R2},
        {"/d5s", 0, R3},
        {"/d12345678901", 0, R3},
        {"/d2147483648", 0, R3},
        {"/d 5", 0, R3},
        {"/d0x10", 0, R3},
        {"/d-3", 0, R4},
        {"/d-0", 0, ""},
    };
    for (const auto& c : cases) {
        const StartArgument result = ParseStartArgument({c.argument});
        EXPECT_EQ(result.delayMilliseconds, c.delay) << c.argument;
        EXPECT_EQ(result.message, c.reason.empty() ? "" : Reason(c.reason, c.argument))
            << c.argument;
    }
}

TEST(StartArgument, NoArgumentNoDelay) {
    const StartArgument result = ParseStartArgument({});
    EXPECT_EQ(result.delayMilliseconds, 0);
    EXPECT_EQ(result.message, "");
}

TEST(StartArgument, SeveralArgumentsListEachAndNeverDelay) {
    const StartArgument result = ParseStartArgument({"a", "/d5"});
    EXPECT_EQ(result.delayMilliseconds, 0);
    // Both arguments are numbered from 1 and quoted, even the valid /d5, and unlike the
    // single-argument message the last line has no trailing CRLF.
    EXPECT_EQ(result.message, "引数はひとつにしてください。\r\n"
                              "例: \" /d10\"と記述すると起動時に10秒の遅延を入れます。\r\n"
                              "\r\n"
                              "与えられた引数は 2 個です。\r\n"
                              "1 番目の引数は \"a\" です。\r\n"
                              "2 番目の引数は \"/d5\" です。");
}

} // namespace
} // namespace zemtrel
