#pragma once
// The test program's own allocator: it can make one chosen allocation fail, so a test sees what a
// routine leaves behind when memory runs out at that point.

// The n-th allocation from now (n >= 1) throws std::bad_alloc; 0 disarms.
void failAllocationAfter(long n);
// Whether the armed failure has happened.
bool allocationFailed();
