/*
 * Chooses the reader by the kind of file, and fills a dataset through a newly named file of its
 * own.
 */
#include "data/SolutionDataSetFile.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "base/text/PathParts.h"
#include "data/DataSet.h"
#include "data/DataSetFileKind.h"
#include "data/WrittenSolutionFiles.h"

bool fnReadSolutionDataSetFile(const std::string& path, const DataSetImportTarget& target) {
  switch (fnGetDataSetFileKind(path)) {
    case DataSetFileKind::Ascii: return daReadAsciiDatasetFile(path, target);
    case DataSetFileKind::Binary: return fnReadBinaryDataSetFile(path, target);
    default: utMessage(MSG_ERROR, ouGetFileName(path) + " is not a dataset file."); return false;
  }
}

bool fnFillFromSolutionFile(functionrec& dataset, const std::string& path, DataSetImportTarget target) {
  target.fill = &dataset;
  const std::string ownFile = ioUniqueFileName();
  dataset.SetFilePath(ownFile);
  target.written = fnLinkWrittenSolutionFile(path, ownFile);
  // A file that reads well but brings no step counts as a failure too.
  if (fnReadSolutionDataSetFile(path, target) && dataset.NumTimestepRecords() > 0) return true;
  dataset.DeleteTimesteps();
  dataset.SetFilePath(path);
  // Where the own file is a hard link, this removes just the second name; the solution file keeps
  // its contents.
  std::remove(ownFile.c_str());
  return false;
}
