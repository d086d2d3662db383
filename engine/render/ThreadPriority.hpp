// ThreadPriority: work that no frame waits for (pictures decoded for later) runs on threads that
// give way to the frames' own threads when the cores are all busy.
#pragma once

namespace eng {

// Lowers the calling thread's scheduling priority (where the system lets a thread do so; a no-op
// elsewhere). Threads made by this thread afterwards get the lower priority too.
void LowerThisThreadPriority();

}  // namespace eng
