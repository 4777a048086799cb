/*
 * Gives the local time of day as hh:mm:ss text.
 */
#include "runtime/clock.h"

#include "runtime/numbers.h"

#include <array>
#include <ctime>

namespace runtime {

std::u16string SystemClock::TimeText() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 16> text{};
    // strftime returns 0 when the text does not fit, which gives an empty string; the eight
    // characters fit the 16 bytes.
    const std::size_t length = std::strftime(text.data(), text.size(), "%H:%M:%S", &local);
    return widen({text.data(), length});
}

}  // namespace runtime
