#pragma once
// The machine's memory, in KB. The page file of the system this layer stands for is swap here.

// Each output may be null. Outputs are left unchanged when the system does not tell the value.
void ouGetMemoryStatus(long long* totalPhysical, long long* availablePhysical, long long* totalPageFile,
                       long long* availablePageFile);
