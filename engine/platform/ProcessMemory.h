#pragma once
// ProcessMemory: the running process's resident memory, for frame logs and benchmarks.

namespace Stage {

/// Resident memory in KiB, from the kernel's own accounting; 0 where it cannot be read.
long ResidentMemoryKiB();

}  // namespace Stage
