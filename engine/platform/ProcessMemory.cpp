/*
 * Reads the second field of /proc/self/statm, a page count, and scales it to KiB: 2500 pages of
 * 4096 bytes give 10000.
 */
#include "engine/platform/ProcessMemory.h"

#include <unistd.h>

#include <cstdio>

namespace Stage {

long ResidentMemoryKiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace Stage
