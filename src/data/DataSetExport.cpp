/*
 * Writes one dataset with its steps to a file of its own, as text cards or as binary cards. Both
 * writers refuse a null dataset and load its step records, collect the sizes and the owner's GUID,
 * open the file, then write the header cards, the steps in order and an end card. The first failed
 * read or write ends the work with false, and the file is closed before it is deleted. An
 * installed kriging hook adds its record straight after the scalar step it belongs to.
 */
#include "data/DataSetExport.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/DatasetFileKriging.h"
#include "data/ObjectSizes.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "data/ShortestText.h"
#include "platform/MessageBoxes.h"

namespace {

// The owner keeps its default Guid when no owner GUID was found; the ASCII writer then leaves out
// the OBJGUID card.
struct ExportSizes {
  int nd;
  int nc;
  Guid owner;
};

// Also loads the step records of a dataset that reads from a ZOPA group.
bool checkDataset(functionrec* dataset) {
  if (dataset) {
    dataset->EnsureTimesteps();
    return true;
  }
  ouBeep();
  utMessage(MSG_WARNING, "No data currently defined");
  return false;
}

ExportSizes exportSizes(const functionrec& dataset, int objectCode) {
  // The dataset's own counts stand unless fnGetObjectSizes sets others for this object type.
  ExportSizes sizes{dataset.GetNumValues(), dataset.GetNumActive(), Guid{}};
  fnGetObjectSizes(objectCode, sizes.nd, sizes.nc);
  if (objectCode == OBJECT_TIN || objectCode == OBJECT_SCAT2D || objectCode == OBJECT_SCAT3D) {
    if (const EDataSetOwner* owner = fnGetDataSetOwner(objectCode)) sizes.owner = owner->GetGuid();
  }
  return sizes;
}

// True means only that the stream accepted the line, not that it has reached the disk.
bool put(std::FILE* file, const std::string& line) { return std::fputs((line + "\n").c_str(), file) >= 0; }

// Right-aligns in at least six columns: 42 gets four blanks in front, while 1234567 keeps its
// seven digits. The buffer holds a 32-bit int of either sign with room to spare.
std::string padded(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%6d", value);
  return buffer;
}

bool writeAsciiStep(std::FILE* file, functionrec& dataset, int step, bool vector) {
  std::vector<float> scalars;
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> flags;
  // Just one of scalars and vectors is filled, so of the two value loops below the other runs zero
  // times.
  const bool read = vector ? dataset.GetVectorValues(step, vectors, flags) : dataset.GetScalarValues(step, scalars, flags);
  if (!read) return false;
  // The digit after TS tells a reader whether activity flags come before the values: 1 when they
  // do, 0 when the values follow at once.
  bool ok = put(file, std::string("TS ") + (flags.empty() ? "0 " : "1 ") + fnShortestText(dataset.GetTime(step)));
  // Once ok is false the short circuit keeps put from being called again, so nothing is written
  // after a failed line.
  for (unsigned char flag : flags) ok = ok && put(file, flag ? "1" : "0");
  for (float value : scalars) ok = ok && put(file, fnShortestText(value));
  for (const EVector3f& v : vectors) {
    ok = ok && put(file, fnShortestText(v.x) + " " + fnShortestText(v.y) + " " + fnShortestText(v.z));
  }
  return ok;
}

}  // namespace

// A name such as "head (active 3)" becomes "head". Without that text find gives npos, and substr
// then returns the whole name.
std::string fnExportName(const std::string& name) { return name.substr(0, name.find(" (active")); }

std::string fnObjectKeyword(int objectCode) {
  static const char* const keywords[] = {"tin", "borehole", "mesh2d", "grid2d", "scat2d", "mesh3d", "grid3d", "scat3d"};
  // Codes start at 1 and the array at 0, so code 5 takes entry 4, "scat2d". The range test keeps
  // other codes from indexing outside the array.
  return objectCode >= 1 && objectCode <= 8 ? keywords[objectCode - 1] : "";
}

bool fnWriteAsciiDataset(const std::string& path, functionrec* dataset, int objectCode, int valueKind) {
  if (!checkDataset(dataset)) return false;
  const ExportSizes sizes = exportSizes(*dataset, objectCode);
  // Binary mode keeps each line end a single newline character on Windows too.
  FilePtr file = openFile(path, "wb");
  if (!file) {
    ouBeep();
    utMessage(MSG_ERROR, "Could not open file for writing. (Check permissions)");
    return false;
  }
  EWaitCursor busy;
  busy.Begin();
  const bool vector = valueKind == VALUE_KIND_VECTOR;
  std::FILE* f = file.get();
  bool ok = put(f, "DATASET") && put(f, "OBJTYPE \"" + fnObjectKeyword(objectCode) + "\"");
  if (dataset->GetRefTime() != DATASET_NONE) ok = ok && fnWriteDataSetRefTime(dataset->GetRefTime(), f, false);
  ok = ok && put(f, vector ? "BEGVEC" : "BEGSCL");
  if (vector) ok = ok && put(f, "VECTYPE 1");
  if (sizes.owner != Guid{}) ok = ok && put(f, "OBJGUID " + utGuidToText(sizes.owner));
  ok = ok && put(f, "ND " + padded(sizes.nd)) && put(f, "NC " + padded(sizes.nc)) &&
       put(f, "NAME \"" + fnExportName(dataset->GetName()) + "\"");
  const auto& writeKriging = fnGetDatasetFileKrigingHooks().writeAscii;
  for (int step = 0; ok && step < dataset->NumTimestepRecords(); ++step) {
    ok = writeAsciiStep(f, *dataset, step, vector);
    // The kriging record has to come before the next TS card, since its place in the file is what
    // ties it to this step.
    if (ok && !vector && writeKriging) ok = writeKriging(f, *dataset, step);
  }
  ok = ok && put(f, "ENDDS");
  // The lines wait in the stream's buffer: a disk that cannot take them tells so only at the close, which
  // reports a failed write and nothing else (a step whose values cannot be read is no disk's fault).
  ok = ioCloseWrittenFileOrReport(file.release(), path) && ok;
  // The close stands before "&& ok" so that it runs after an earlier failure too. The file is
  // therefore no longer open here, and Windows could not delete it if it were.
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return ok;
}

namespace {

// The headers, the steps and the end card into an opened binary file; false at the first failure.
bool writeBinaryBody(std::FILE* out, functionrec* dataset, const ExportSizes& sizes, int valueKind) {
  const std::string name = fnExportName(dataset->GetName());
  std::vector<float> scalars;
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> flags;
  // The two headers differ: the vector one carries the dataset's headerTag, the scalar one its
  // GUID. The value and flag buffers are reused from step to step.
  if (valueKind == VALUE_KIND_VECTOR) {
    if (!fnWriteBinaryVectorHeader(sizes.nd, sizes.nc, 0, dataset->headerTag, name, dataset->GetRefTime(), out,
                                   sizes.owner)) {
      return false;
    }
    for (int step = 0; step < dataset->NumTimestepRecords(); ++step) {
      if (!dataset->GetVectorValues(step, vectors, flags) ||
          !fnWriteBinaryVectorTimestep(sizes.nd, sizes.nc, flags, vectors, dataset->GetTime(step), out)) {
        return false;
      }
    }
  } else {
    if (!fnWriteBinaryScalarHeader(sizes.nd, sizes.nc, 0, name, dataset->GetRefTime(), dataset->guid, out,
                                   sizes.owner)) {
      return false;
    }
    const auto& writeKriging = fnGetDatasetFileKrigingHooks().writeBinary;
    for (int step = 0; step < dataset->NumTimestepRecords(); ++step) {
      if (!dataset->GetScalarValues(step, scalars, flags) ||
          !fnWriteBinaryScalarTimestep(sizes.nd, sizes.nc, flags, scalars, dataset->GetTime(step), out)) {
        return false;
      }
      // This failure is reported here; the other failures in this function just return false.
      if (writeKriging && !writeKriging(out, *dataset, step)) {
        ouBeep();
        utMessage(MSG_ERROR,
                  "Error writing to binary data set file. Scalar info not stored! (Check permissions or disk space on "
                  "current device)");
        return false;
      }
    }
  }
  return fnWriteBinaryDatasetEnd(out);
}

}  // namespace

bool fnWriteBinaryDataset(const std::string& path, functionrec* dataset, int objectCode, int valueKind) {
  if (!checkDataset(dataset)) return false;
  const ExportSizes sizes = exportSizes(*dataset, objectCode);
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, objectCode, path, 4);
  if (!file) return false;
  EWaitCursor busy;
  busy.Begin();
  const bool ok = writeBinaryBody(file.get(), dataset, sizes, valueKind);
  // Closes the file before the removal below, which would fail on Windows while the file is open.
  file.reset();
  // A file cut short would read as a dataset with fewer steps than the one exported.
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return ok;
}
