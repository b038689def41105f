#pragma once
// File and folder routines of the layer.
#include <string>
#include <vector>

// 1 when copied, else 0; with failIfPresent an existing target is left alone and 0 returned.
int ouCopyFile(const std::string& from, const std::string& to, bool failIfPresent);
// Moves a file. 0 when the target exists and keep is set (nothing is done) or when the move fails;
// the target is replaced only by a move that succeeds, so a failed move loses neither file. 1 moved.
int ouMoveFile(const std::string& from, const std::string& to, bool keep);
// 0 created, 1 exists already, 2 access denied, 3 no space left, else the system's error number.
int ouMakeDirectory(const std::string& path);
// Asks before files in the folder are overwritten: 1 when none of the names exists or the user says
// Yes, 0 for No.
int ouCheckFile(const std::string& folder, const std::vector<std::string>& names);
