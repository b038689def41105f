#pragma once
// Opening files by their first token, as far as the kinds that can be read today: TIN card files
// (first token "tin"). Installed behind daOpenFileByType until the project files bring the whole
// table of kinds.
#include <string>

// True when the file was read (a TIN file whose read failed part way still counts: what was read
// before the failure stays). Any other kind ends with "Unknown file type.".
bool daOpenTinFile(const std::string& path);
void daInstallTinFileOpener();
