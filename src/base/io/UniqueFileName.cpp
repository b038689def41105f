#include "base/io/UniqueFileName.h"

#include "base/io/TempFolder.h"
#include "base/text/GuidText.h"
#include "base/text/PathParts.h"

std::string ioUniqueFileName(std::string_view extension, std::string_view folder) {
  std::string name = folder.empty() ? ioGetTempFolder() : std::string(folder);
  // A folder given without its final separator still gets the file inside it.
  if (!name.empty() && !isPathSeparator(name.back())) name.push_back(PATH_SEPARATOR);
  name += utGuidToText(newGuid());
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  if (!extension.empty()) name.append(".").append(extension);
  return name;
}
