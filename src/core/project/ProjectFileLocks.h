#pragma once
// Project files held open while the project uses them, so that a second instance cannot write them.
// The lock is an exclusive advisory lock, which every instance of the program takes before writing.
#include <string>
#include <vector>

// False when the file cannot be opened or another process holds its lock (not reported here).
// Locking a path that is already held succeeds and changes nothing.
bool daLockProjectFile(const std::string& path);
// Releases every lock; failures while closing are ignored.
void daUnlockProjectFiles();
// The paths whose locks are held, as they were taken.
std::vector<std::string> daLockedProjectFilePaths();
// True when another process holds the lock of the file at path (this program's own locks do not
// count, whatever path they were taken under).
bool daIsProjectFileLockedElsewhere(const std::string& path);
