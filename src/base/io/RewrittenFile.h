#pragma once
// Writing a file again from its start. A file there already that only this name reaches, a plain file
// this user owns and may write, is replaced by a new empty one with its permissions (made beside it and
// renamed over it, so that the old one stays when no new one can be made): the file system then takes
// the contents as those of a new file, where it sends a file emptied and written again to the disk as
// it closes, which costs a large file's writer a good part of its time. Any other file (a link, one
// with other names, one that may not be written) is opened as fopen opens it.
#include <cstdio>
#include <string>

// mode: "w" or "wb". Null when the file cannot be opened, as fopen.
std::FILE* ioOpenRewrittenFile(const std::string& path, const char* mode);
