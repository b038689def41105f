#pragma once
// The MODPATH starting-locations file (".loc"): one line per particle, "J I K X Y Z XCODE YCODE
// KCODE release-time". Written from the active MODFLOW particle set; read back into it, positions
// given in grid coordinates turned into fractions of their cell.
#include <string>

// 1 when written; 0 when no set holds a particle (nothing made) or the file cannot be created or
// written.
int mpWriteStartingLocationsFile(const std::string& path);
// Adds the file's particles to the active MODFLOW set; lines that cannot be placed are skipped
// after an information message. 0 after an unreadable record: every MODFLOW set is then removed.
int mpiImportStartingLocationsFile(const std::string& path);
