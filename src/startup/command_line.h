#pragma once

#include <optional>

namespace startup {

// Reads the command line before any window or Qt application exists, so that
// --help and --version work on a machine with no display, and a missing
// display ends the program with a clear line instead of Qt's abort.
//
// The program takes `--help`, `--version` or `--high-contrast` alone and
// nothing else; Qt's own options (-platform, -style ...) are refused like any
// other argument.
struct CommandLine
{
    // Set when the program should stop here: 0 after --help or --version, 2
    // for any other argument, 1 when no display answers.
    std::optional<int> exitStatus;
    // --high-contrast: the picture on a black backdrop, every line at least 3:1.
    bool highContrast = false;
};

CommandLine handleCommandLine(int argc, const char* const argv[]);

}  // namespace startup
