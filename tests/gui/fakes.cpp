/*
 * Implements the fake clock, which moves by whole seconds through file time, and the fake message
 * boxes, which record each text shown.
 */
#include "gui/fakes.h"
#include "unit/calendar_support.h"

namespace zemtrel::test {

FakeClock::FakeClock() {
    Set(2012, 3, 4, 5, 6, 7);
}

void FakeClock::Set(int year, int month, int day, int hour, int minute, int second, int millis) {
    now = LocalTime(year, month, day, hour, minute, second);
    now.wMilliseconds = static_cast<std::uint16_t>(millis);
}

void FakeClock::Advance(int seconds) {
    const std::uint16_t millis = now.wMilliseconds;
    now.wMilliseconds = 0;
    now = *FileTimeToSystemTime(*SystemTimeToFileTime(now) + seconds * kTicksPerSecond);
    now.wMilliseconds = millis;
}

void FakeMessageBoxes::Show(const QString& text) {
    shown << text;
    if (whileOpen) {
        // whileOpen is moved out and cleared before it runs, so a Show inside it records its text
        // without running the action again.
        auto nested = std::move(whileOpen);
        whileOpen = nullptr;
        nested();
    }
}

} // namespace zemtrel::test
