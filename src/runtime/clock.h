#pragma once

#include <string>

namespace runtime {

// The time of day as text; the drill seeds its random sequence from the last
// two characters, the seconds. Tests substitute a fixed clock.
class Clock
{
public:
    virtual ~Clock() = default;

    // "hh:mm:ss" of the local time of day.
    virtual std::u16string TimeText() const = 0;
};

class SystemClock final : public Clock
{
public:
    std::u16string TimeText() const override;
};

}  // namespace runtime
