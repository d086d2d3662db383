#include "engine/render/ThreadPriority.hpp"

namespace eng {

// The browser schedules the page's workers itself; there is nothing to lower.
void LowerThisThreadPriority() {}

}  // namespace eng
