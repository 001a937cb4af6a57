#include "engine/SearchStop.h"

#include <ctime>

namespace {

// The thread's processor time as a point on the steady clock's scale: only differences between
// two readings on the same thread mean anything.
SearchStop::Clock::time_point ProcessorNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return SearchStop::Clock::time_point(std::chrono::duration_cast<SearchStop::Clock::duration>(
        std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
}

}  // namespace

SearchStop::Clock::time_point SearchStop::Now() const {
    if (m_clock) return m_clock();
    return m_processor ? ProcessorNow() : Clock::now();
}
