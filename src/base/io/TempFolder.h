#pragma once
// Where temporary files go. Start-up points this at the program's per-process temporary folder;
// until then it is the system's temporary folder.
#include <functional>
#include <string>

// The source of the folder (with a trailing separator); an empty function restores the default.
void ioSetTempFolderSource(std::function<std::string()> source);
// The temporary folder with a trailing separator.
std::string ioGetTempFolder();
