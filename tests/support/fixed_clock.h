/*
 * A clock that always reports the one time text it was constructed with.
 */
#pragma once

#include "runtime/clock.h"

#include <QString>

class FixedClock final : public runtime::Clock
{
public:
    explicit FixedClock(const QString& time) : time(time.toStdU16String()) {}
    std::u16string TimeText() const override { return time; }

private:
    std::u16string time;
};
