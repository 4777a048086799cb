#pragma once

#include "runtime/clock.h"

class FixedClock final : public runtime::Clock
{
public:
    explicit FixedClock(QString time) : time(std::move(time)) {}
    QString TimeText() const override { return time; }

private:
    QString time;
};
