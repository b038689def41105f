#pragma once
// Names for new temporary files that cannot clash: folder + GUID text + extension.
#include <string>
#include <string_view>

// The folder (the temporary folder of TempFolder.h when empty), the text of a new GUID, and "."
// with the extension when one is given (a leading dot of the extension is not doubled).
std::string ioUniqueFileName(std::string_view extension = {}, std::string_view folder = {});
