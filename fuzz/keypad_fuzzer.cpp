// Presses arbitrary keys on arbitrary entries with drill::keypad::press and
// checks each press against the keypad's rule: a digit key appends a blank and
// its ASCII digit, the point key appends ".", the clear key empties the entry,
// and an index outside the keypad leaves it alone. Whatever stood in the entry
// before stays, character for character, unless the entry was cleared.
//
// Input: one byte n, then n little-endian UTF-16 code units of text typed into
// the box, then little-endian 16-bit key indices.

#include "drill/keypad.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::u16string expectedAfter(const std::u16string& entry, std::int16_t index)
{
    if (index == 10)
        return {};
    if (index == 11)
        return entry + u'.';
    if (index >= 0 && index <= 9)
        return entry + u' ' + static_cast<char16_t>(u'0' + index);
    return entry;
}

void check(bool held, const char* rule, std::int16_t index, std::size_t before, std::size_t after)
{
    if (held)
        return;
    std::fprintf(stderr, "keypad rule broken: %s (key %d, entry of %zu code units became %zu)\n", rule,
                 static_cast<int>(index), before, after);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::u16string entry;
    for (std::size_t n = 0; n < data[0] && at + 1 < size; ++n, at += 2)
        entry.push_back(static_cast<char16_t>(data[at] | (data[at + 1] << 8)));

    for (; at + 1 < size; at += 2) {
        const auto index = static_cast<std::int16_t>(data[at] | (data[at + 1] << 8));
        const std::u16string before = entry;
        drill::keypad::press(entry, index);

        check(entry == expectedAfter(before, index), "the entry after the press", index, before.size(),
              entry.size());
        check(entry.empty() || entry.compare(0, before.size(), before) == 0, "what stood there stays in front",
              index, before.size(), entry.size());
    }
    return 0;
}
