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
// Empties and removes a folder that holds only files. With check, returns 1 (touching nothing) as
// soon as the folder holds anything. Otherwise deletes its files and stops with 2 at the first
// sub-folder, 3 at an entry that cannot be examined or is write-protected, or the system's error
// number; then removes the emptied folder (with check too, when it was empty): 0, 3 for access denied, or the error number. A folder that cannot
// be listed gives 3.
int ouDeleteFolderFiles(const std::string& folder, bool check);
// Finds a file for reading: 1 when name opens as given; else tries each folder of PATH (split at
// ':'), then ".", then the extraFolders (split at ';') and, at the first that opens, replaces name
// by folder + "/" + name and returns 1. 0 when none opens; name is then unchanged.
int ouFindFileOnPath(std::string& name, const std::string& extraFolders);
