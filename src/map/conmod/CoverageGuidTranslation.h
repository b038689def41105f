#pragma once
// The program-wide table from a coverage GUID text as a file stores it to the text of the GUID the
// coverage got when it was loaded beside a coverage that already had that GUID. The map-file reader
// fills it while it reads a map and empties it before and after; the attribute sections of the
// conceptual-model file read in between look their coverage up through it.
#include <string>

// A key already present takes the new text.
void fcAddGuidTranslation(const std::string& oldGuid, const std::string& newGuid);
void fcClearGuidTranslations();
// The translated text, or the text itself when the table has no entry for it.
std::string fcTranslateCoverageGuid(const std::string& guid);

// Other names of the same routines.
inline void fcMapCoverageGuid(const std::string& oldGuid, const std::string& newGuid) {
  fcAddGuidTranslation(oldGuid, newGuid);
}
inline void fcClearGuidRemap() { fcClearGuidTranslations(); }
