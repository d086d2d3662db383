// UsableCores: the processor cores this process may run on (its affinity mask, as set by
// `taskset`, a container's CPU set or a job scheduler), which is what thread pools are sized by:
// a 4-core mask on a 64-core machine gets 4 drawing threads, not 64 that take turns.
#pragma once

namespace eng {

// At least 1.
int UsableCores();

}  // namespace eng
