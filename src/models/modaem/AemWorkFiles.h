#pragma once
// The fixed set of MODAEM working files, copied to a folder the user chooses and deleted after the
// results were read. Neither happens in debug mode. Folders end with a separator.
#include <array>
#include <string>

extern const std::array<const char*, 14> aemWorkFileNames;

// Each working file of from that can be copied goes to the folder to, overwriting; nothing when
// both name the same folder, since a file copied onto itself would be emptied.
void aemCopyFiles(const std::string& from, const std::string& to);
// Each working file of the folder that can be deleted.
void aemRemoveWorkFiles(const std::string& folder);
