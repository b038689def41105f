#pragma once
// Writing a file that may replace one the user keeps: the contents go to a file beside it, which is
// renamed over it only once every byte is written and closed, so a full disk or a failing write
// leaves the old file as it was instead of a cut-short one.
#include <cstdio>
#include <functional>
#include <string>

enum class ioReplaceResult { Written, NotOpened, NotWritten };

// The write routine writes the whole contents; its result false stops the replacement. On failure
// the partial file is removed and errno tells why.
ioReplaceResult ioWriteReplacingFile(const std::string& path, const std::function<bool(std::FILE*)>& write);
