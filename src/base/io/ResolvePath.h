#pragma once
// Paths read from files may use either slash and may differ in case from the file on disk (they
// were often written on Windows). This finds the file they mean on this file system.
#include <string>

// The existing file or folder the path names when separators are read as either slash and each
// component is matched ignoring case where no exact match exists; the path unchanged when nothing
// on disk matches. A relative path is resolved from the current directory and stays relative.
std::string ioResolveExistingPath(const std::string& path);
