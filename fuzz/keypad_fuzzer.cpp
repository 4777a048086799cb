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

void fail(const char* rule, std::int16_t index, std::size_t before, std::size_t after)
{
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

    // What the entry must hold, built by the rule alone. Each press checks the
    // characters it should have added; the whole entry is compared before
    // every clear and at the end, so a press that disturbs what stood there
    // before is caught too.
    std::u16string model = entry;
    for (; at + 1 < size; at += 2) {
        const auto index = static_cast<std::int16_t>(data[at] | (data[at + 1] << 8));
        const std::size_t before = entry.size();
        if (index == 10 && entry != model)
            fail("the entry before the clear", index, before, entry.size());

        drill::keypad::press(entry, index);

        if (index == 10) {
            model.clear();
            if (!entry.empty())
                fail("the clear key empties the entry", index, before, entry.size());
        } else if (index == 11) {
            model += u'.';
            if (entry.size() != before + 1 || entry.back() != u'.')
                fail("the point key appends \".\"", index, before, entry.size());
        } else if (index >= 0 && index <= 9) {
            const char16_t digit = static_cast<char16_t>(u'0' + index);
            model += u' ';
            model += digit;
            if (entry.size() != before + 2 || entry[before] != u' ' || entry[before + 1] != digit)
                fail("a digit key appends a blank and its ASCII digit", index, before, entry.size());
        } else if (entry.size() != before) {
            fail("a key outside the keypad changes nothing", index, before, entry.size());
        }
    }
    if (entry != model)
        fail("the entry after all presses", 0, model.size(), entry.size());
    return 0;
}
