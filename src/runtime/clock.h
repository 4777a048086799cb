#pragma once

#include <QString>

namespace runtime {

// The time of day as text; the drill seeds its random sequence from the last
// two characters, the seconds. Tests substitute a fixed clock.
class Clock
{
public:
    virtual ~Clock() = default;

    // "hh:mm:ss" of the local time of day.
    virtual QString TimeText() const = 0;
};

class SystemClock final : public Clock
{
public:
    QString TimeText() const override;
};

}  // namespace runtime
