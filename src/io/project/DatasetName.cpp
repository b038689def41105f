/*
 * Takes the format from the version info, falls back on daGetFileKind, then asks that format's
 * name reader.
 */
#include "io/project/DatasetName.h"

#include "data/DataSetFileNames.h"
#include "data/OpenFile.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/project/kinds/FileKinds.h"

std::string daGetDatasetName(const std::string& path) {
  int kind = FK_UNKNOWN;
  {
    // The block ends the FilePtr's life before the calls below use the path again.
    FilePtr file = openFile(path, "rb");
    if (!file) return {};
    kind = daReadVersionInfo(file.get());
  }
  if (kind == FK_UNKNOWN) kind = daGetFileKind(path);
  if (kind == FK_BINARY_DATASET) return daGetBinaryDatasetName(path);
  if (kind == FK_ASCII_DATASET) return daGetAsciiDatasetName(path);
  return {};
}
