#pragma once
// The layer's help file: the file that the Help buttons of legacy dialogs and sheets open. Set at
// start-up (the program's information, then the frame with the program's own help file); either
// thread may read or set it.
#include <string>

void ouSetHelpFile(const std::string& path);
// A copy of the current help file path; empty until one is set.
std::string ouGetHelpFile();
