#pragma once

#include <QtGlobal>

#include <array>

namespace ui {

// Controls reached by a 16-bit index, First to Last, as the window names them:
// Text2[questionNumber] with questionNumber from 1 to 10. An index outside the
// array throws std::out_of_range rather than touching another control.
template <typename Control, qint16 First, qint16 Last>
class ControlArray
{
public:
    static constexpr qint16 first = First;
    static constexpr qint16 last = Last;

    Control*& operator[](qint16 index) { return controls.at(slot(index)); }
    Control* operator[](qint16 index) const { return controls.at(slot(index)); }

private:
    static std::size_t slot(qint16 index)
    {
        // A negative difference wraps to a huge slot, which at() refuses.
        return static_cast<std::size_t>(index - First);
    }

    std::array<Control*, Last - First + 1> controls{};
};

}  // namespace ui
