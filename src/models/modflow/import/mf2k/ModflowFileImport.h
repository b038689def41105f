#pragma once
// Bringing an existing MODFLOW simulation in: the one entry for every opened MODFLOW file, which
// tells a super file from a name file and routes it, and the MODFLOW-2000 super-file reader.
#include <string>

// ".mfs" super files start from a deleted simulation (MF2KSUP here, MODSUP to the MODFLOW-88/96
// importer); ".mfn" and ".nam" name files import into the current simulation. Failures are shown.
void mfImportModflowFile(const std::string& path);
// True when the super file was read and a 3D grid exists at its end.
bool mfImportMF2KSuperFile(const std::string& path);

// Raised when a MODFLOW-88/96 super file was imported.
void mfSetImportLegacyFlag(bool on = true);
bool mfImportLegacyFlag();
