#include "models/modflow/import/ListPackageImport.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/bccache/BcIOCache.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// The order must match the table in packageOf, which is indexed by the enumerator's value.
enum class ListKind { River, Well, Drain, GeneralHead, SpecHead };

// What tells the five packages apart: their names in messages, values and cell-by-cell unit.
struct ListPackage {
  ListKind kind;
  // The model data's number for this boundary type, used to mark periods that repeat the one
  // before.
  int bcType;
  const char* progress;
  const char* firstLine;  // the variables of line 1
  const char* maxName;
  const char* flagName;   // null: no cell-by-cell flag
  // The unit taken when the flag in the file is 0.
  int defaultUnit;
  const char* recordLine;  // null: no message of its own
  // Names of the reals after layer, row and column, in file order. Their number sets how many are
  // read, and readPeriods has room for three.
  std::vector<const char*> values;
  const char* mismatch;
};

const ListPackage& packageOf(ListKind kind) {
  static const ListPackage packages[] = {
      {ListKind::River, 0, "Reading MODFLOW River File (%s)", "mxrivr, irivcb", "mxrivr", "irivcb", 43,
       "layer, row, column, stage, cond, rbot", {"stage", "cond", "rbot"},
       "The river package has data that does not correspond to the current simulation."},
      {ListKind::Well, 3, "Reading MODFLOW Well File (%s)", "mxwell, iwelcb", "mxwell", "iwelcb", 46,
       "layer, row, column, Q", {"Q"}, "The well package has data that does not correspond to the current simulation."},
      {ListKind::Drain, 1, "Reading MODFLOW Drain File (%s)", "mxdrn, idrncb", "mxdrn", "idrncb", 44,
       "layer, row, column, elevation, cond", {"elevation", "cond"},
       "The drain package has data that does not correspond to the current simulation."},
      {ListKind::GeneralHead, 2, "Reading MODFLOW General Head File (%s)", "mxbnd, ighbcb", "mxbnd", "ighbcb", 45,
       "layer, rwo, column, boundary head, cond", {"head", "cond"},
       "The general head package has data that does not correspond to the current simulation."},
      {ListKind::SpecHead, 5, "Reading MODFLOW Time Var. Spec. Head File (%s)", "mxchd", "mxchd", nullptr, 0, nullptr,
       {"start head", "end head"},
       "The specified head package has data that does not correspond to the current simulation."},
  };
  return packages[static_cast<int>(kind)];
}

// The cache of the package's kind, fed one record at a time.
class ListCache {
 public:
  // The class made here must agree with the casts in add, which switch on the same kind and are
  // not checked at run time.
  explicit ListCache(ListKind kind) : kind_(kind) {
    switch (kind) {
      case ListKind::River: cache_ = std::make_unique<EMfBcIOCacheRiv>(); break;
      case ListKind::Well: cache_ = std::make_unique<EMfBcIOCacheWell>(); break;
      case ListKind::Drain: cache_ = std::make_unique<EMfBcIOCacheDrn>(); break;
      case ListKind::GeneralHead: cache_ = std::make_unique<EMfBcIOCacheGhb>(); break;
      case ListKind::SpecHead: cache_ = std::make_unique<EMfBcIOCacheChd>(); break;
    }
  }
  EMfBcIOCache& cache() { return *cache_; }
  // Rivers, drains and general heads face 6; wells 0; specified heads have no face.
  void add(int cellId, const std::string& name, const double* v, std::vector<int>& occurrences) {
    // The values arrive in file order, but the caches do not all take them so: a drain record
    // lists elevation before conductance, and the two are swapped for its cache. Only wells pass
    // on the name.
    switch (kind_) {
      case ListKind::River:
        static_cast<EMfBcIOCacheRiv&>(*cache_).AddCell(cellId, 1.0, "", 6, v[0], v[1], v[2], occurrences);
        break;
      case ListKind::Well:
        static_cast<EMfBcIOCacheWell&>(*cache_).AddCell(cellId, "", name, 0, v[0], occurrences);
        break;
      case ListKind::Drain:
        static_cast<EMfBcIOCacheDrn&>(*cache_).AddCell(cellId, 1.0, "", 6, v[1], v[0], occurrences);
        break;
      case ListKind::GeneralHead:
        static_cast<EMfBcIOCacheGhb&>(*cache_).AddCell(cellId, 1.0, "", 6, v[0], v[1], occurrences);
        break;
      case ListKind::SpecHead:
        static_cast<EMfBcIOCacheChd&>(*cache_).AddCell(cellId, 1.0, "", v[0], v[1], occurrences);
        break;
    }
  }

 private:
  ListKind kind_;
  std::unique_ptr<EMfBcIOCache> cache_;
};

class ListReader : public EMfiPackageReader {
 public:
  ListReader(const std::string& path, std::FILE* file, const ListPackage& package, bool freeFormat)
      : EMfiPackageReader(path, file, freeFormat), package_(package) {}

  // Line 1: the maximum count and the cell-by-cell flag into mode and unit.
  bool readFirstLine(int& cellByCellMode, int& cellByCellUnit) {
    if (!next()) return fail(-1, std::string("Cannot read line containing ") + package_.firstLine + ".");
    int maximum = 0, flag = 0;
    if (!readInt(maximum)) return fail(line_, std::string("Failed reading ") + package_.maxName + ".");
    // Time-variant specified heads have no flag, so the caller's mode and unit stay as they were.
    if (!package_.flagName) return true;
    if (!readInt(flag)) return fail(line_, std::string("Failed reading ") + package_.flagName + ".");
    // The sign selects the mode and the size is the unit. For a river file, 50 gives mode 0 and
    // unit 50, -50 gives mode 1 and unit 50, and 0 gives mode 2 and the default unit 43.
    cellByCellMode = flag > 0 ? 0 : flag < 0 ? 1 : 2;
    cellByCellUnit = flag > 0 ? flag : flag < 0 ? -flag : package_.defaultUnit;
    return true;
  }

  // Every stress period; false after the message, or with mismatch set when a record lies outside the grid.
  bool readPeriods(ListCache& cache, bool& mismatch) {
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    // One counter for each grid cell, handed to the cache with every record. Without a grid the
    // vector is empty, and a negative product is held at 0.
    std::vector<int> occurrences(static_cast<std::size_t>(std::max(0, rows * columns * layers)), 0);
    const int periods = mfGetNumStressPeriods();
    // Counted across all periods, so well names do not start over: with two wells in the first
    // period, the second begins at w2.
    int wells = 0;
    for (int p = 0; p < periods; ++p) {
      cache.cache().NextStressPeriod();
      // The counters belong to one period; left standing, they would carry a cell's records into
      // the next.
      std::fill(occurrences.begin(), occurrences.end(), 0);
      int itmp = 0;
      if (!next()) return fail(-1, "Cannot read line containing itmp.");
      if (!readInt(itmp)) return fail(line_, "Failed reading itmp.");
      // A negative itmp means that the period reuses the records of the one before. The model data
      // is told for each period, so a count of 0 or more also clears the mark.
      if (EMfModelData* data = mfModelData().get()) data->SetBcUseLast(p, package_.bcType, itmp < 0);
      // The record loop below then runs zero times, so a repeated period takes just its itmp line
      // from the file.
      if (itmp < 0) cache.cache().RepeatLastPeriod(p);
      // A count of records can never exceed the lines left in the file: the record lines are missing.
      const auto missingRecord = [this] {
        return package_.recordLine ? fail(-1, std::string("Cannot read line containing ") + package_.recordLine + ".")
                                   : false;
      };
      if (itmp > 0 && !mfCountFits(itmp, file_)) return missingRecord();
      for (int r = 0; r < itmp; ++r) {
        if (!next()) return missingRecord();
        int layer = 0, row = 0, column = 0;
        if (!readInt(layer)) return fail(line_, "Failed reading layer.");
        if (!readInt(row)) return fail(line_, "Failed reading row.");
        if (!readInt(column)) return fail(line_, "Failed reading column.");
        // Tested before the values are read. No message is given here: importList shows the
        // package's own text once it sees mismatch.
        if (layer > layers || column > columns || row > rows) {
          mismatch = true;
          return false;
        }
        // Values that the package does not have stay 0.0; a well fills only the first.
        double values[3] = {0.0, 0.0, 0.0};
        for (std::size_t v = 0; v < package_.values.size(); ++v)
          if (!readReal(values[v])) return fail(line_, std::string("Failed reading ") + package_.values[v] + ".");
        // The number is used up even when the record resolves to no cell, so names follow the
        // records in the file.
        const std::string name = package_.kind == ListKind::Well ? "w" + std::to_string(wells++) : std::string();
        // A position without a cell is skipped, and the import goes on with the next record.
        if (gridcellrec* cell = mfCellAt(layer, row, column))
          cache.add(static_cast<int>(cell->id()), name, values, occurrences);
        advance();
      }
      advance();
    }
    return true;
  }

 private:
  // Refers to the static table in packageOf, which outlives every reader.
  const ListPackage& package_;
};

// Removes the boundary conditions of one kind from the simulation, whichever periods had been
// read.
void deletePackage(ListKind kind) {
  switch (kind) {
    case ListKind::River: mfDeleteRiver(); break;
    case ListKind::Well: mfDeleteWell(); break;
    case ListKind::Drain: mfDeleteDrain(); break;
    case ListKind::GeneralHead: mfDeleteGeneralHead(); break;
    case ListKind::SpecHead: mfDeleteSpecHead(); break;
  }
}

// The shared reading; the cell-by-cell mode and unit go to the record when it has them.
int importList(const std::string& path, ListKind kind, bool freeFormat, std::string& fileName, int* mode, int* unit) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  // Set as soon as the file opens, so the record keeps the name even when the reading then fails.
  fileName = ouGetFileName(path);
  const ListPackage& package = packageOf(kind);
  bool mismatch = false, read = false;
  {
    ListReader reader(path, file, package, freeFormat);
    reader.beginProgress(package.progress);
    int cellByCellMode = 0, cellByCellUnit = 0;
    if (reader.readFirstLine(cellByCellMode, cellByCellUnit)) {
      // Stored before the periods are read, so a later failure leaves the new mode and unit in the
      // record. Both pointers are null for specified heads.
      if (mode) *mode = cellByCellMode;
      if (unit) *unit = cellByCellUnit;
      ListCache cache(kind);
      read = reader.readPeriods(cache, mismatch);
    }
  }
  // The cache writes the periods it still holds when it goes: the package is deleted after it, so
  // that those boundary conditions go too.
  if (mismatch) {
    utMessage(MSG_WARNING, package.mismatch);
    deletePackage(kind);
  }
  // Comes after the block above, because the reader uses this handle until it is destroyed.
  std::fclose(file);
  return read ? 1 : 0;
}

// A template because the record types are separate; it needs only their fileName, cellByCellOption
// and fileUnit members.
template <class Record>
int importListRecord(const std::string& path, Record& record, ListKind kind, bool freeFormat) {
  return importList(path, kind, freeFormat, record.fileName, &record.cellByCellOption, &record.fileUnit);
}

}  // namespace

// Rivers take the format from the global flag, while the wells, drains and general heads below fix
// it by the function called.
int mfImportRiver(const std::string& path, mfrivrec& record) {
  return importListRecord(path, record, ListKind::River, mfiFreeFormat() != 0);
}
int mfiImportFormattedWell(const std::string& path, mfwelrec& record) {
  return importListRecord(path, record, ListKind::Well, false);
}
int mfiImportFreeFormattedWell(const std::string& path, mfwelrec& record) {
  return importListRecord(path, record, ListKind::Well, true);
}
int mfiImportFormattedDrain(const std::string& path, mfdrnrec& record) {
  return importListRecord(path, record, ListKind::Drain, false);
}
int mfiImportFreeFormattedDrain(const std::string& path, mfdrnrec& record) {
  return importListRecord(path, record, ListKind::Drain, true);
}
int mfiImportFormattedGeneralHead(const std::string& path, mfghbrec& record) {
  return importListRecord(path, record, ListKind::GeneralHead, false);
}
int mfiImportFreeFormatted(const std::string& path, mfghbrec& record) {
  return importListRecord(path, record, ListKind::GeneralHead, true);
}
// Bypasses importListRecord, since this package has no cell-by-cell mode or unit to store.
int mfImportSpecHead(const std::string& path, mfchdrec& record, bool freeFormat) {
  return importList(path, ListKind::SpecHead, freeFormat, record.fileName, nullptr, nullptr);
}
