#pragma once
// A file that is one of several names of the same contents (hard links) is given contents of its own
// before it is written in place, so that the other names keep theirs.
#include <string>

// Whether the file at path has more than one name.
bool ioIsSharedFile(const std::string& path);
// When the file at path is shared: with keepContents it becomes a private copy of its contents (written
// beside it, then renamed over it), else its name is removed, ready to be written afresh. True when the
// file is not shared (or missing), or was made private; false, with the file as it was, when it could not be.
bool ioMakeFilePrivate(const std::string& path, bool keepContents);
