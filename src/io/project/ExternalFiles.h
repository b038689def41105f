#pragma once
// Files that a project refers to outside itself (model files, solutions, images, drawings): when one
// is gone the user may browse for it, or stop being asked for the rest of the read.
#include <string>

// True when the file at path exists, or the user chose another file, which path then names. With
// askAgain false nothing is asked; the answer "No to all" clears it.
bool daFindExternalFile(bool& askAgain, std::string& path);
