/*
 * Reads this process's current (VmRSS) and peak (VmHWM) resident memory, in KiB, from the Linux
 * /proc/self/status file.
 */
#include "window_driver.h"

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

Resident residentMemory()
{
    Resident resident;
    // Where this file cannot be opened, the loop reads nothing and both values stay 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        long kiB = 0;
        fields >> key >> kiB;
        if (key == "VmRSS:")
            resident.nowKiB = kiB;
        else if (key == "VmHWM:")
            resident.peakKiB = kiB;
    }
    return resident;
}

}  // namespace bench
