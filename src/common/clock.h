#pragma once

#include "common/calendar.h"

namespace zemtrel {

// Source of the local wall-clock time; injected so tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time now, milliseconds included.
    virtual SystemTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemTime Now() const override;
};

} // namespace zemtrel
