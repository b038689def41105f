/*
 * Carries specified heads between the CHD file and the model data. Reading makes two passes: the
 * first gathers the map ids from the comments, the second takes heading, parameters and stress
 * periods in file order, since periods refer to parameters by name. Cells reach the store through
 * a cache that is advanced once per period. Writing goes the other way, taking ids, map ids and
 * head series from the store by a shared index and dropping inactive cells from the store only
 * after the file is closed. The "use last" flag links both directions: the reader sets it for a
 * repeated period and the writer turns it into -1.
 */
#include "models/modflow/mf2kfiles/ChdFile.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/TokenReader.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bccache/BcIOCache.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/MapIdBlock.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/PackageReader.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kSpecHead = 5;

// A list line of the file: the cell, its two heads (or, in a parameter's list, the factors its
// value scales) and the map id its CELLGRP names.
struct chdentry {
  int layer = 0, row = 0, column = 0;
  double start = 0.0, end = 0.0;
  std::string mapId;
};

class chdreader : EMfPackageReader {
 public:
  // Keeps one counter per grid cell, handed to the cache with each cell added.
  chdreader(std::FILE* file, mfarraysource lists)
      : EMfPackageReader(file, std::move(lists), "Reading CHD package file"),
        occurrences(static_cast<size_t>(mfGridCellCount()), 0) {}

  bool Read() {
    if (!mfInitializeSpecHead()) return false;
    mfReadMapIdComments(file, mapIds);
    // The map id pass has moved the file position; the heading must be read from the top again.
    std::rewind(file);
    if (!ReadHeading()) return false;
    for (int p = 0; p < numParams; ++p)
      if (!ReadParameter()) return false;
    for (int t = 0; t < mfGetNumStressPeriods(); ++t)
      if (!ReadPeriod(t)) return false;
    // Reached only when every period was read, so a file with a format error does not switch the
    // package on here.
    if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().chd1] = 1;
    progress.Finish();
    return true;
  }

 private:
  // PARAMETER NPCHD MXL, then item 2: MXACTC and the auxiliary words.
  bool ReadHeading() {
    // MXL and MXACTC are read to step over them and to check that they are there; no storage is
    // sized by them.
    int mxl = 0;
    if (!ReadFirstLine(numParams, mxl) || (numParams > 0 && !mfCountFits(numParams, file))) return false;
    int mxact = 0;
    std::string first, second;
    if (!ioReadInt(line, mxact)) return false;
    // Only the two words after MXACTC count: options after them (NOPRINT, more variables) leave
    // CELLGRP the first auxiliary column.
    aux = ioReadToken(line, first) && ioReadToken(line, second) && first == "AUX" && second == "CELLGRP";
    return true;
  }

  // A definition "PARNAM CHD Parval NLST [INSTANCES NUMINST]" with its lists, one per instance, each
  // after its instance name; the heads are kept scaled by Parval, as MODFLOW-2000 applies them.
  bool ReadParameter() {
    std::string name, type, word;
    double value = 0.0;
    int count = 0, instances = 0;
    if (!NextLine() || !ioReadToken(line, name) || !ioReadToken(line, type) || !mfSameWord(type, "CHD") ||
        !ioReadDouble(line, value) || !ioReadInt(line, count) || count < 0)
      return false;
    const bool timeVarying = ioReadToken(line, word) && mfSameWord(word, "INSTANCES");
    if (timeVarying && (!ioReadInt(line, instances) || instances < 1 || !mfCountFits(instances, file))) return false;
    // A parameter without instances makes one pass and has no instance name line to read.
    for (int n = 0; n < (timeVarying ? instances : 1); ++n) {
      std::string instance;
      if (timeVarying && (!NextLine() || !ioReadToken(line, instance))) return false;
      // Parameter "p1" is filed under "P1", its instance "wet" under "P1 WET". A repeated name
      // appends to the list already there.
      std::vector<chdentry>& list = parameterLists[UpperCase(name) + (timeVarying ? " " + UpperCase(instance) : "")];
      for (int i = 0; i < count; ++i) {
        chdentry e;
        if (!NextListLine(i) || !ReadEntry(e)) return false;
        // Applied on top of the list's own scale from ReadEntry: with a list scale of 1, a factor
        // of 10.5 and a Parval of 2.0 give a head of 21.0.
        e.start *= value;
        e.end *= value;
        list.push_back(e);
      }
    }
    return true;
  }

  bool ReadEntry(chdentry& e) {
    int group = -1;
    if (!ioReadInt(line, e.layer) || !ioReadInt(line, e.row) || !ioReadInt(line, e.column) ||
        !ioReadDouble(line, e.start) || !ioReadDouble(line, e.end))
      return false;
    e.start *= listScale;
    e.end *= listScale;
    // An unreadable group number does not fail the line. It turns the column off for the rest of
    // the file, and those cells get an empty map id.
    if (aux && !ioReadInt(line, group)) aux = false;
    // Group numbers start at 1: group 1 is mapIds[0], while 0 or a number past the end names
    // nothing.
    const bool named = aux && group >= 1 && group <= static_cast<int>(mapIds.size());
    e.mapId = named ? mapIds[static_cast<size_t>(group - 1)] : "";
    return true;
  }

  void Add(const chdentry& e) {
    // A position for which no cell is found is skipped without an error.
    if (gridcellrec* cell = mfCellAt(e.layer, e.row, e.column))
      cache.AddCell(static_cast<int>(cell->id()), 1.0, e.mapId, e.start, e.end, occurrences);
  }

  // ITMP and NP, the ITMP plain cells (ITMP < 0: the period before's), then the NP parameters whose
  // cells join them. With parameters in the file a period reusing the one before takes only its plain
  // cells, as MODFLOW-2000 does, so its cells are listed anew.
  bool ReadPeriod(int t) {
    cache.NextStressPeriod();
    // The counts apply within one period; left standing, they would make a cell of the period
    // before look like a repeat in this one.
    std::fill(occurrences.begin(), occurrences.end(), 0);
    int itmp = 0, np = 0;
    if (!NextLine() || !ioReadInt(line, itmp)) return false;
    // NP is looked for only in files with parameters, and a missing one counts as 0.
    if (numParams > 0 && !ioReadInt(line, np)) np = 0;
    const bool reuse = itmp < 0 && numParams == 0;
    if (EMfModelData* data = mfModelData().get()) data->SetBcUseLast(t, kSpecHead, reuse);
    if (reuse) {
      cache.RepeatLastPeriod(t);
      return true;
    }
    // With a negative ITMP, plain is not read again and still holds the last list, so the loop
    // below adds those cells once more. This is the path for files with parameters; the others
    // have returned above.
    if (itmp >= 0 && !ReadList(itmp, plain, [&](chdentry& e) { return ReadEntry(e); })) return false;
    for (const chdentry& e : plain) Add(e);
    if (np > 0 && !mfCountFits(np, file)) return false;
    for (int i = 0; i < np; ++i) {
      if (!NextLine()) return false;
      const auto list = FindNamedParameter(parameterLists);
      // A name that no definition introduced is a format error and ends the reading.
      if (list == parameterLists.end()) return false;
      for (const chdentry& e : list->second) Add(e);
    }
    return true;
  }


  EMfBcIOCacheChd cache;
  std::vector<int> occurrences;
  std::vector<std::string> mapIds;
  std::map<std::string, std::vector<chdentry>> parameterLists;  // by upper-case name and instance
  std::vector<chdentry> plain;                                  // the last period's own cells
  int numParams = 0;
  bool aux = false;
};

}  // namespace

bool mfWriteChdFile(const std::string& basePath) {
  mfFilePtr file = mfOpenPackageFile(basePath + ".chd");
  if (!file) return false;
  std::FILE* f = file.get();
  EMfModelData* data = mfModelData().get();
  std::vector<int> ids;
  std::vector<std::string> mapIds;
  std::vector<BcCellSeries> heads;
  if (data && data->GetNumBcs(kSpecHead) > 0) {
    data->GetBcCellIds(kSpecHead, &ids);
    data->GetBcMapIds(kSpecHead, &mapIds);
    // Start and end heads are both needed. Without them the ids are dropped and the file is
    // written with no cells.
    if (!data->GetChdValues(&heads) || heads.size() < 2) ids.clear();
  }
  // Brings the map ids to the length of ids, as both are read with the same index below.
  mapIds.resize(ids.size());
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  // Takes an index into ids, not a cell id. Cell ids start at 1, so id 1 looks at ibound[0]; an id
  // outside the vector counts as inactive.
  auto active = [&](int e) {
    const int id = ids[static_cast<size_t>(e)];
    return id >= 1 && id <= static_cast<int>(ibound.size()) && ibound[static_cast<size_t>(id - 1)] != 0;
  };
  // Series 0 holds the start heads and 1 the end heads; a period beyond the end of a series gives
  // 0.0.
  auto head = [&](int which, int e, int t) {
    const std::vector<double>& series = heads[static_cast<size_t>(which)][static_cast<size_t>(e)];
    return t < static_cast<int>(series.size()) ? series[static_cast<size_t>(t)] : 0.0;
  };
  const int count = static_cast<int>(ids.size());
  std::vector<int> inactive;
  // Collected before writing, because each period's count comes ahead of its cells.
  for (int e = 0; e < count; ++e)
    if (!active(e)) inactive.push_back(e);

  std::fprintf(f, "# Generated by KVX CHD file\n");
  const std::vector<std::string> blockIds = mfWriteMapIdComments(f, mapIds);
  // Counts the inactive cells too, so it is an upper bound for the period counts: with 10 cells, 2
  // of them inactive, the heading says 10 and a period 8.
  std::fprintf(f, "%d AUX CELLGRP\n", count);
  std::string out;
  for (int t = 0; t < mfGetNumStressPeriods(); ++t) {
    if (data && data->GetBcUseLast(t, kSpecHead)) {
      std::fprintf(f, "-1    0\n");
      continue;
    }
    std::fprintf(f, "%d    0\n", count - static_cast<int>(inactive.size()));
    for (int e = 0; e < count; ++e) {
      if (!active(e)) continue;
      int layer = 0, row = 0, column = 0;
      mfCellPosition(ids[static_cast<size_t>(e)], layer, row, column);
      out = std::to_string(layer) + ' ' + std::to_string(row) + ' ' + std::to_string(column) + ' ';
      mfAppendReal(out, head(0, e, t));
      out += ' ';
      mfAppendReal(out, head(1, e, t));
      out += ' ' + std::to_string(mfMapIdNumber(blockIds, mapIds[static_cast<size_t>(e)]));
      std::fprintf(f, "%s\n", out.c_str());
    }
  }
  const bool written = ioCloseWrittenFile(file.release());
  // The list holds indexes into the store's order, so removing earlier would shift the series
  // still being read. It takes place even when the close reports a failure.
  if (!inactive.empty() && data) data->RemoveBcCellsAt(kSpecHead, inactive);
  return written;
}

bool ReadChdFile(const mfnamefile& table, EMfSimulation&) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "CHD")) return true;
  // The reader works on a plain pointer to the stream that entry owns, so entry has to outlive it.
  chdreader reader(entry.file.get(), mfArraySource(table, entry.unit, 0));
  return reader.Read();
}
