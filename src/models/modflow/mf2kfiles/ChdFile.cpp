#include "models/modflow/mf2kfiles/ChdFile.h"

#include <algorithm>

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

class chdreader : EMfPackageReader {
 public:
  chdreader(std::FILE* file, mfarraysource lists)
      : EMfPackageReader(file, std::move(lists)), occurrences(static_cast<size_t>(mfGridCellCount()), 0) {}

  bool Read() {
    if (!mfInitializeSpecHead()) return false;
    mfReadMapIdComments(file, mapIds);
    std::rewind(file);
    if (!ReadHeading()) return false;
    for (int t = 0; t < mfGetNumStressPeriods(); ++t)
      if (!ReadPeriod(t)) return false;
    if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().chd1] = 1;
    progress.Finish();
    return true;
  }

 private:
  bool ReadHeading() {
    int numParams = 0, mxl = 0;
    if (!ReadFirstLine(numParams, mxl)) return false;
    if (numParams > 0) {
      utMessage(MSG_WARNING, std::string("CHD parameters are not supported in this version of ") +
                                 "KVX. All CHD parameters will be ignored.");
      if (!SkipParameters(line, numParams)) return false;
    }
    int mxact = 0;
    std::string first, second;
    if (!ioReadInt(line, mxact)) return false;
    aux = ioReadToken(line, first) && ioReadToken(line, second) && first == "AUX" && second == "CELLGRP" &&
          !ioReadToken(line, first);
    return true;
  }

  // The definitions after the PARAMETER line; the line after them is item 2, left in item2.
  bool SkipParameters(std::string& item2, int numParams) {
    if (numParams > 0 && !mfCountFits(numParams, file)) return false;
    for (int p = 0; p < numParams; ++p) {
      std::string name, word;
      double value = 0.0;
      int count = 0;
      if (!ioReadToken(item2, name) || !ioReadToken(item2, word) || !ioReadDouble(item2, value) ||
          !ioReadInt(item2, count) || (count > 0 && !mfCountFits(count, file)))
        return false;
      for (int i = 0; i < count; ++i)
        if (!NextLine()) return false;
      if (!NextLine()) return false;
      item2 = line;
    }
    return true;
  }

  bool ReadPeriod(int t) {
    cache.NextStressPeriod();
    std::fill(occurrences.begin(), occurrences.end(), 0);
    int itmp = 0, np = 0;
    if (!NextLine() || !ioReadInt(line, itmp)) return false;
    EMfModelData* data = mfModelData().get();
    if (data) data->SetBcUseLast(t, kSpecHead, itmp < 0);
    if (itmp < 0) {
      cache.RepeatLastPeriod(t);
    } else if (!ioReadInt(line, np)) {
      np = 0;
    }
    for (int i = 0; i < itmp; ++i) {
      int layer = 0, row = 0, column = 0, group = -1;
      double start = 0.0, end = 0.0;
      if (!NextListLine(i) || !ioReadInt(line, layer) || !ioReadInt(line, row) || !ioReadInt(line, column) ||
          !ioReadDouble(line, start) || !ioReadDouble(line, end))
        return false;
      start *= listScale;
      end *= listScale;
      if (aux && !ioReadInt(line, group)) aux = false;
      const bool named = aux && group >= 1 && group <= static_cast<int>(mapIds.size());
      if (gridcellrec* cell = mfCellAt(layer, row, column))
        cache.AddCell(static_cast<int>(cell->id), 1.0, named ? mapIds[static_cast<size_t>(group - 1)] : "", start, end,
                      occurrences);
    }
    if (np > 0 && !mfCountFits(np, file)) return false;
    for (int i = 0; i < np; ++i)
      if (!NextLine()) return false;
    return true;
  }

  EMfBcIOCacheChd cache;
  std::vector<int> occurrences;
  std::vector<std::string> mapIds;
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
    if (!data->GetChdValues(&heads) || heads.size() < 2) ids.clear();
  }
  mapIds.resize(ids.size());
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  auto active = [&](int e) {
    const int id = ids[static_cast<size_t>(e)];
    return id >= 1 && id <= static_cast<int>(ibound.size()) && ibound[static_cast<size_t>(id - 1)] != 0;
  };
  auto head = [&](int which, int e, int t) {
    const std::vector<double>& series = heads[static_cast<size_t>(which)][static_cast<size_t>(e)];
    return t < static_cast<int>(series.size()) ? series[static_cast<size_t>(t)] : 0.0;
  };
  const int count = static_cast<int>(ids.size());
  std::vector<int> inactive;
  for (int e = 0; e < count; ++e)
    if (!active(e)) inactive.push_back(e);

  std::fprintf(f, "# Generated by KVX CHD file\n");
  const std::vector<std::string> blockIds = mfWriteMapIdComments(f, mapIds);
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
  if (!inactive.empty() && data) data->RemoveBcCellsAt(kSpecHead, inactive);
  return written;
}

bool ReadChdFile(const mfnamefile& table, EMfSimulation&) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "CHD")) return true;
  chdreader reader(entry.file.get(), mfArraySource(table, entry.unit, 0));
  return reader.Read();
}
