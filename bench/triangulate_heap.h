#pragma once
// Heap accounting for the triangulation benchmark: every malloc of the process is counted, so that the
// peak memory of one triangulator can be compared with another's on the same points.
#include <cstddef>

// False when the counters are not available (sanitizer builds keep their own allocator).
bool heapCounting();
// Forgets the peak so far: the peak becomes the bytes allocated now.
void heapResetPeak();
std::size_t heapCurrentBytes();
std::size_t heapPeakBytes();
