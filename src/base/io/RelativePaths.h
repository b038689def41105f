#pragma once
// References between files are stored relative to the folder of the file that holds them and
// resolved against the folder of the file being read, so a project folder can move as a whole.
// Either slash separates folders in what is read; what these routines make uses this platform's
// separator. A path may begin with a drive ("C:") or with two backslashes and a server name.
#include <string>

// Replaces a path on the same drive or server as the base folder by a path relative to the folder
// ("..\maps\a.shp"); any other path stays. Windows paths compare ignoring case, others exactly.
void ioMakeRelativePath(const std::string& baseFolder, std::string& path);

// Replaces a relative path by the full path it names from the base folder; full paths, drive paths
// and network paths stay. The result is then resolved to the file on disk that it names ignoring
// case and slash kind (ioResolveExistingPath), when there is one.
void ioMakeFullPath(const std::string& baseFolder, std::string& path);

// A path without separator gets the folder in front; one that begins with ".\" or "./" gets the
// folder in place of those two characters; any other path stays.
void ioAddFolderToBareName(std::string& path, const std::string& folder);

// A path in the folder becomes its bare file name; one below it becomes "./" and the rest below
// the folder; any other path stays.
void ioMakeRelativeInside(std::string& path, const std::string& folder);
