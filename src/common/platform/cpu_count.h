#pragma once
// The number of processors this process may run on.

namespace qrv {

// The processors in the process's CPU affinity where the platform tells it,
// else the processors the machine has; never less than 1.
unsigned UsableCpuCount();

}  // namespace qrv
