/*
 * Reads a stream package file into its record and, period by period, into an import cache of
 * reaches. The header line fixes which blocks follow: a period with new data has its reaches
 * first, then channel properties, tributaries and diversions if the header asks for them. The grid
 * and the stress periods must exist beforehand, as they give the size limits and the number of
 * periods. Data that lies outside the grid ends the import with a warning and removes the package.
 */
#include "models/modflow/import/StreamImport.h"

#include <cstdio>
#include <vector>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/bccache/StreamIOCache.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kStreamKind = 4;

class StreamReader : public EMfiPackageReader {
 public:
  using EMfiPackageReader::EMfiPackageReader;

  bool read(mfstrrec& record, bool& mismatch) {
    if (!next())
      return fail(-1, "Cannot read line containing mxstrm, nss, ntrib, ndiv, icalc, const, istcb1, istcb2.");
    int segments = 0, calc = 0, flag1 = 0, flag2 = 0;
    // The header fields must be read in exactly this sequence, because each read takes its text
    // off the line.
    if (!readInt(record.int3)) return fail(line_, "Failed reading mxstrm.");
    if (!readInt(segments) || segments < 0) return fail(line_, "Failed reading nss.");
    // NTRIB is limited because it sizes the vector that each tributary line is read into.
    if (!readInt(tributaries_) || tributaries_ < 0 || tributaries_ > 100000) return fail(line_, "Failed reading ntrib.");
    if (!readInt(diversions_)) return fail(line_, "Failed reading ndiv.");
    if (!readInt(calc)) return fail(line_, "Failed reading icalc.");
    record.computeStage = calc > 0;
    if (!readReal(record.stageConstant)) return fail(line_, "Failed reading CONST.");
    if (!readInt(flag1)) return fail(line_, "Failed reading istcb1.");
    // The sign of ISTCB1 carries the option and its size the unit: 40 gives option 0 and unit 40,
    // -40 gives option 1 and unit 40, and 0 gives option 2 with the default unit.
    record.cellByCellOption = flag1 > 0 ? 0 : flag1 < 0 ? 1 : 2;
    record.fileUnit = flag1 > 0 ? flag1 : flag1 < 0 ? -flag1 : mfDefaults().stream.fileUnit;
    if (!readInt(flag2)) return fail(line_, "Failed reading istcb2.");
    record.outOfReachFlowOption = flag2 > 0 ? 0 : 1;
    record.outOfReachFileUnit = flag2 > 0 ? flag2 : mfDefaults().outOfReachFileUnit;
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    // One counter per grid cell, cleared for each period and handed to the cache with each reach.
    // The max keeps a negative product from becoming a huge size.
    std::vector<int> occurrences(static_cast<std::size_t>(std::max(0, rows * columns * layers)), 0);
    beginProgress("Reading MODFLOW Stream File (%s)");
    for (int p = 0; p < mfGetNumStressPeriods(); ++p) {
      cache_.NextStressPeriod();
      std::fill(occurrences.begin(), occurrences.end(), 0);
      int itmp = 0;
      if (!next()) return fail(-1, "Cannot read line containing itmp.");
      if (!readInt(itmp)) return fail(line_, "Failed reading itmp.");
      // A negative ITMP means the period uses the previous one's data. That is noted in the model
      // data, where there is one, and repeated in the cache.
      if (EMfModelData* data = mfModelData().get()) data->SetBcUseLast(p, kStreamKind, itmp < 0);
      if (itmp < 0) cache_.RepeatLastPeriod(p);
      // With 0 or less no further line is read for the period, so the next line in the file must
      // be the next ITMP.
      if (itmp <= 0) continue;
      // NSS counts only the tributary and diversion lines, whose own reads report a file cut short.
      if (!mfCountFits(itmp, file_))
        return fail(-1, "Cannot read line containing layer, row, column, seg, reach, flow, stage, cond, sbot, stop.");
      if (!readReaches(itmp, rows, columns, layers, occurrences, mismatch)) return false;
      // The channel block has one line for each reach, so it takes the same count as the reach
      // block.
      if (calc > 0 && !readChannels(itmp)) return false;
      // The tributary lines come again in each period that has reaches. They must be read even
      // when they are not kept, or the next block would start on the wrong line.
      if (tributaries_ > 0 && !readTributaries(segments, p == 0)) return false;
      if (diversions_ > 0 && !readDiversions(segments)) return false;
      advance();
    }
    return true;
  }

 private:
  bool readReaches(int count, int rows, int columns, int layers, std::vector<int>& occurrences, bool& mismatch) {
    int previousReach = 0;
    for (int r = 0; r < count; ++r) {
      if (!next())
        return fail(-1, "Cannot read line containing layer, row, column, seg, reach, flow, stage, cond, sbot, stop.");
      int layer = 0, row = 0, column = 0, segment = 0, reach = 0;
      if (!readInt(layer, 5)) return fail(line_, "Failed reading layer.");
      if (!readInt(row, 5)) return fail(line_, "Failed reading row.");
      if (!readInt(column, 5)) return fail(line_, "Failed reading column.");
      if (layer > layers || column > columns || row > rows) {
        // No message here: the caller sees the flag, shows its own warning and deletes the
        // package.
        mismatch = true;
        return false;
      }
      if (!readInt(segment, 5)) return fail(line_, "Failed reading seg.");
      if (!readInt(reach, 5)) return fail(line_, "Failed reading reach.");
      // Reach numbers such as 1, 2, 3, 1, 2 pass, while 1, 3 fails. The first line of a period may
      // have any number, as there is nothing before it to compare.
      if (r > 0 && reach != 1 && reach != previousReach + 1)
        return fail(line_, "The ordering of the reaches on segment " + std::to_string(segment) +
                               " is not in sequential order between reaches " + std::to_string(reach) + " and " +
                               std::to_string(previousReach) + ".");
      previousReach = reach;
      double flow = 0.0, stage = 0.0, conductance = 0.0, bottom = 0.0, top = 0.0;
      // FLOW belongs to reach 1 of a segment; the others carry it on.
      if (free_) {
        // A free-format line must have a FLOW value in every reach, or the later tokens would
        // shift. It is kept for reach 1 only.
        if (!readReal(flow)) return fail(line_, "Failed reading flow.");
        if (reach == 1) flow_ = flow;
      } else if (reach == 1) {
        if (!readReal(flow_, 15)) return fail(line_, "Failed reading flow.");
      } else {
        // The 15 columns of FLOW are dropped without being parsed, so they may be blank. The min
        // covers a line shorter than that.
        text_.erase(0, std::min<std::size_t>(15, text_.size()));
      }
      if (!readReal(stage)) return fail(line_, "Failed reading stage.");
      if (!readReal(conductance)) return fail(line_, "Failed reading cond.");
      if (!readReal(bottom)) return fail(line_, "Failed reading sbot.");
      if (!readReal(top)) return fail(line_, "Failed reading stop.");
      // A reach for which no cell is found is left out, and reading goes on.
      if (gridcellrec* cell = mfCellAt(layer, row, column))
        cache_.AddCell(static_cast<int>(cell->id()), flow_, stage, conductance, bottom, top, segment, reach, 6,
                       occurrences);
      advance();
    }
    return true;
  }

  bool readChannels(int count) {
    // The extras go to the cache by position, so the counter returns to the start before the first
    // line.
    cache_.ResetReachCounter();
    for (int r = 0; r < count; ++r) {
      if (!next()) return fail(-1, "Cannot read line containing width, slope, rough.");
      double width = 0.0, slope = 0.0, rough = 0.0;
      if (!readReal(width)) return fail(line_, "Failed reading width.");
      if (!readReal(slope)) return fail(line_, "Failed reading slope.");
      if (!readReal(rough)) return fail(line_, "Failed reading rough.");
      cache_.SetReachExtras(width, slope, rough);
      advance();
    }
    return true;
  }

  // The tributaries of each segment; only the first period's are kept.
  bool readTributaries(int segments, bool keep) {
    cache_.ResetSegmentCounter();
    std::vector<int> numbers(static_cast<std::size_t>(tributaries_));
    for (int s = 0; s < segments; ++s) {
      if (!next()) return fail(-1, "Cannot read line containing itrib.");
      // The numbers stand in fields of 5 columns: four tributaries fill columns 1 to 20.
      for (int& number : numbers)
        if (!readInt(number, 5)) return fail(line_, "Failed reading itrib.");
      if (keep) cache_.AddTributaries(numbers.data(), tributaries_);
      advance();
    }
    return true;
  }

  bool readDiversions(int segments) {
    cache_.ResetSegmentCounter();
    for (int s = 0; s < segments; ++s) {
      if (!next()) return fail(-1, "Cannot read line containing iupseg.");
      int upstream = 0;
      if (!readInt(upstream)) return fail(line_, "Failed reading iupseg.");
      cache_.SetUpstreamSegment(upstream);
      advance();
    }
    return true;
  }

  // Lives as long as the reader, so destroying the reader is what completes the cache's work.
  EMfBcIOCacheStr cache_;
  int tributaries_ = 0, diversions_ = 0;
  // Reaches read before any reach 1 carry no flow.
  double flow_ = 0.0;
};

int importStream(const std::string& path, mfstrrec& record, bool freeFormat) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  record.fileName = ouGetFileName(path);
  bool mismatch = false, read = false;
  {
    StreamReader reader(path, file, freeFormat);
    read = reader.read(record, mismatch);
  }
  // The reader's cache writes the periods it still holds when it goes: the package is deleted after
  // it, so that those boundary conditions go too.
  if (mismatch) {
    utMessage(MSG_WARNING, "The stream package has data that does not correspond to the current simulation.");
    // The record passed in must not be touched from here on, since it may be the one just deleted.
    // Only the file and the result are used below.
    mfDeleteStream();
  }
  std::fclose(file);
  return read ? 1 : 0;
}

}  // namespace

int mfiImportFormattedStream(const std::string& path, mfstrrec& record) { return importStream(path, record, false); }
int mfiImportFreeFormattedStream(const std::string& path, mfstrrec& record) { return importStream(path, record, true); }
