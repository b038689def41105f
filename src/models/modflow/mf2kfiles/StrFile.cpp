/*
 * Writes the stream package to a fixed-width STR file and reads one back. mfWriteStrFile takes
 * reaches, segments and values per period from the model data and the options from the stream
 * record. ReadStrFile runs a strreader, which sets the options in that record and passes reaches,
 * tributaries and diversions to a stream cache, one period after another. Both sides keep the same
 * order within a period: a count line, the reaches, the width, slope and roughness lines if the
 * stage is computed, then tributaries and diversions.
 */
#include "models/modflow/mf2kfiles/StrFile.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bccache/StreamIOCache.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/MapIdBlock.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/PackageReader.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kStream = 4;
constexpr int kFlowUnits = 20200;
// Row numbers in the table filled by GetStreamValues, which the writer indexes by row, reach and
// period. Their order must match that table, and all seven rows must be there.
enum { kStage, kConductance, kBottom, kTop, kWidth, kSlope, kRoughness };

std::string realField(double value, int width) { return ouFormatReal(value, -1, width, FORMAT_RIGHT_ALIGN); }

// CONST of the flow unit label; other labels keep the record's.
double constantOfUnits(double kept) {
  std::string label;
  if (!gnGetUnitsLabel(kFlowUnits, label)) return kept;
  // With time in seconds the constant is 1.0 for metres and 1.486 for feet. Daily units multiply
  // it by 86400 seconds, so feet per day gives 1.486 * 86400 = 128390.4.
  if (label == "(m^3/d)") return 86400.0;
  if (label == "(ft^3/d)") return 128390.4;
  if (label == "(m^3/s)") return 1.0;
  if (label == "(ft^3/s)") return 1.486;
  return kept;
}

// A fixed field: blank reads as 0, anything else must be a whole number.
struct fieldreader {
  // Held by reference, so a fieldreader serves one line only. After NextLine a new one is needed,
  // which also starts again at column 0.
  const std::string& line;
  int at = 0;

  // The position moves by the full width even past the end of the line, so a short line gives
  // empty text for its remaining fields. On "    3    7" three takes of 5 give "3", "7" and "".
  std::string Take(int width) {
    const std::string field = at < static_cast<int>(line.size()) ? line.substr(static_cast<size_t>(at), static_cast<size_t>(width)) : "";
    at += width;
    const size_t first = field.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : field.substr(first, field.find_last_not_of(" \t") - first + 1);
  }
  bool Int(int width, int& value) {
    const std::string text = Take(width);
    if (text.empty()) return (value = 0), true;
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so it is stepped over.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole field must be used up: "12x" and "1.5" fail, as does a number outside int's range.
    // After a failure value may still hold the leading digits, here 12 or 1.
    return ec == std::errc() && ptr == end;
  }
  bool Real(int width, double& value) {
    std::string text = Take(width);
    if (text.empty()) return (value = 0.0), true;
    std::string rest = text;
    // Text left in rest after the number means the field held something more, and it fails.
    return ioReadDouble(rest, value) && rest.empty();
  }
};

class strreader : EMfPackageReader {
 public:
  strreader(std::FILE* file, std::string name)
      : EMfPackageReader(file), fileName(std::move(name)), occurrences(static_cast<size_t>(mfGridCellCount()), 0) {}

  bool Read() {
    // ReadItem1 dereferences the stream record, so this has to succeed first.
    if (!mfInitializeStream()) return false;
    std::vector<std::string> unused;
    mfReadMapIdComments(file, unused);
    // The comment scan has moved the file position; the heading is read from the top again.
    std::rewind(file);
    int numParams = 0, mxl = 0;
    // The result is kept and not tested at once, so that a heading with parameters gets its own
    // warning and other failures go to ReadError.
    const bool headingRead = ReadFirstLine(numParams, mxl);
    if (numParams >= 1) {
      utMessage(MSG_WARNING, "STR parameters are not supported in this version of KVX.  KVX cannot just ignore "
                             "the parameters and continue.  Cannot read stream package.");
      return false;
    }
    // The error message counts the data lines after item 1; a broken PARAMETER line or a missing
    // item 1 is reported like any other unreadable line.
    linesRead = 0;
    if (!headingRead || !ReadItem1()) return ReadError();
    for (int t = 0; t < mfGetNumStressPeriods(); ++t)
      if (!ReadPeriod(t)) return ReadError();
    // Set only after the last period has read, so a failed import does not reach it.
    if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().str1] = 1;
    progress.Finish();
    return true;
  }

 private:
  // A reported read error answers false, so the importer does not go on with half a stream.
  bool ReadError() {
    utMessage(MSG_ERROR, "Error reading " + fileName + " on line " + std::to_string(linesRead) + ". Aborting.");
    return false;
  }

  bool ReadItem1() {
    fieldreader r{line};
    int mxacts = 0, icalc = 0, cb1 = 0, cb2 = 0;
    double constant = 0.0;
    if (!r.Int(10, mxacts) || !r.Int(10, numSegments) || !r.Int(10, numTributaries) || !r.Int(10, numDiversions) ||
        !r.Int(10, icalc) || !r.Real(10, constant) || !r.Int(10, cb1) || !r.Int(10, cb2))
      return false;
    // Counts that size the segment tables must fit what the file can still hold.
    if (mxacts < 0 || numSegments < 0 || !mfCountFits(numSegments, file) || numTributaries < 0 ||
        numTributaries > std::max(numSegments, 1) || numDiversions < 0)
      return false;
    mfstrrec& s = *mfPackages().stream;
    s.computeStage = icalc > 0;
    s.stageConstant = constant;
    const mfdefaults& d = mfDefaults();
    // The sign of cb1 picks the option and its size the unit: 40 gives option 0 and unit 40, -40
    // gives option 1 and unit 40, and 0 gives option 2 with the default unit. mfWriteStrFile turns
    // these back into 40, -40 and 0.
    s.cellByCellOption = cb1 > 0 ? 0 : cb1 < 0 ? 1 : 2;
    s.fileUnit = cb1 != 0 ? std::abs(cb1) : d.stream.fileUnit;
    s.outOfReachFlowOption = cb2 > 0 ? 0 : 1;
    s.outOfReachFileUnit = cb2 > 0 ? cb2 : d.outOfReachFileUnit;
    calculateStage = icalc > 0;
    return true;
  }

  bool ReadPeriod(int t) {
    cache.NextStressPeriod();
    std::fill(occurrences.begin(), occurrences.end(), 0);
    if (!NextLine()) return false;
    fieldreader heading{line};
    int itmp = 0;
    if (!heading.Int(10, itmp)) return false;
    if (EMfModelData* data = mfModelData().get()) data->SetBcUseLast(t, kStream, itmp < 0);
    // A negative count repeats the period before and has no lines of its own, so the next line
    // read is the next period's count.
    if (itmp < 0) {
      cache.RepeatLastPeriod(t);
      return true;
    }
    if (itmp > 0 && !mfCountFits(itmp, file)) return false;
    int previousReach = 0;
    for (int i = 0; i < itmp; ++i)
      if (!ReadReach(i, previousReach)) return false;
    if (calculateStage) {
      // The width, slope and roughness lines name no reach and are matched by order alone, so the
      // cache must go back to the period's first reach.
      cache.ResetReachCounter();
      for (int i = 0; i < itmp; ++i) {
        double width = 0.0, slope = 0.0, roughness = 0.0;
        if (!NextLine()) return false;
        fieldreader r{line};
        if (!r.Real(10, width) || !r.Real(10, slope) || !r.Real(10, roughness)) return false;
        cache.SetReachExtras(width, slope, roughness);
      }
    }
    if (itmp > 0 && numTributaries > 0) {
      cache.ResetSegmentCounter();
      std::vector<int> numbers(static_cast<size_t>(numTributaries));
      for (int s = 0; s < numSegments; ++s) {
        if (!NextLine()) return false;
        fieldreader r{line};
        // Tributary fields that are not numbers read as 0.
        for (int& n : numbers)
          if (!r.Int(5, n)) n = 0;
        // The lines are read in each period that has reaches, to keep the file position right, but
        // only those of the first period are stored.
        if (t == 0) cache.AddTributaries(numbers.data(), numTributaries);
      }
    }
    if (itmp > 0 && numDiversions > 0) {
      // Upstream numbers come one line per segment, not per diversion, and again by order alone,
      // so the segment counter starts over.
      cache.ResetSegmentCounter();
      for (int s = 0; s < numSegments; ++s) {
        int upstream = 0;
        if (!NextLine()) return false;
        fieldreader r{line};
        if (!r.Int(10, upstream)) return false;
        cache.SetUpstreamSegment(upstream);
      }
    }
    return true;
  }

  bool ReadReach(int index, int& previousReach) {
    if (!NextLine()) return false;
    fieldreader r{line};
    int layer = 0, row = 0, column = 0, segment = 0, reach = 0;
    if (!r.Int(5, layer) || !r.Int(5, row) || !r.Int(5, column) || !r.Int(5, segment) || !r.Int(5, reach)) return false;
    gridcellrec* cell = mfCellAt(layer, row, column);
    if (!cell) {
      utMessage(MSG_WARNING, std::string("The stream package has data that does not ") + "correspond to the current grid.");
      return false;
    }
    // Reach 1 starts a new segment; any other reach must follow its predecessor. After reach 2,
    // both 3 and 1 pass and 4 fails. The first line of a period is not checked.
    if (index > 0 && reach != 1 && reach != previousReach + 1) {
      utMessage(MSG_ERROR, "The ordering of the reaches on segment " + std::to_string(segment) + " " +
                               "is not in sequential order between reaches" + " " + std::to_string(reach) + " and " +
                               std::to_string(previousReach) + ".");
      return false;
    }
    previousReach = reach;
    double flow = 0.0, stage = 0.0, conductance = 0.0, bottom = 0.0, top = 0.0;
    if (reach == 1) {
      if (!r.Real(15, flow)) return false;
    } else {
      // Flow is taken from a segment's first reach only. Elsewhere the field is skipped unparsed,
      // so its text cannot fail the line, but the position must still move on to the stage.
      r.Take(15);
    }
    if (!r.Real(10, stage) || !r.Real(10, conductance) || !r.Real(10, bottom) || !r.Real(10, top)) return false;
    cache.AddCell(static_cast<int>(cell->id()), flow, stage, conductance, bottom, top, segment, reach, 6,
                  occurrences);
    return true;
  }

  std::string fileName;
  EMfBcIOCacheStr cache;
  // One entry per grid cell, zeroed at the start of each period and handed to the cache with every
  // reach.
  std::vector<int> occurrences;
  int numSegments = 0, numTributaries = 0, numDiversions = 0;
  bool calculateStage = false;
};

}  // namespace

bool mfWriteStrFile(const std::string& basePath) {
  mfFilePtr file = mfOpenPackageFile(basePath + ".str");
  if (!file) return false;
  std::FILE* f = file.get();
  mfInitializeStream();
  mfstrrec& record = *mfPackages().stream;
  EMfModelData* data = mfModelData().get();
  std::vector<int> ids, reachSegments, segmentIds, upstream;
  std::vector<BcCellSeries> values;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  if (data && data->GetNumBcs(kStream) > 0) {
    data->GetBcCellIds(kStream, &ids);
    data->GetStreamReachSegmentIds(&reachSegments);
    // The size of ids decides how many reaches are written. Clearing it gives a file without
    // reaches and keeps the value lambda from indexing a missing row.
    if (!data->GetStreamValues(&values) || values.size() < 7) ids.clear();
  }
  if (data) data->GetStreamSegments(&segmentIds, &flows, &tributaries, &upstream);
  // Pads with segment 0 if there are fewer segment ids than cells, so the reach loop can index
  // both lists alike.
  reachSegments.resize(ids.size(), 0);
  size_t ntrib = 0;
  // The longest list sets the number of tributary fields, and shorter ones are filled with 0.
  // Lists of one and three entries give ntrib 3, and the first row ends in two zeros.
  for (const std::vector<int>& list : tributaries) ntrib = std::max(ntrib, list.size());
  const int ndiv = static_cast<int>(std::count_if(upstream.begin(), upstream.end(), [](int u) { return u > 0; }));
  record.stageConstant = constantOfUnits(record.stageConstant);
  const int cb1 = record.cellByCellOption == 0 ? record.fileUnit : record.cellByCellOption == 1 ? -record.fileUnit : 0;
  const int cb2 = record.outOfReachFlowOption == 1 ? 0 : record.outOfReachFileUnit;
  const int reaches = static_cast<int>(ids.size());
  // A series shorter than the number of periods gives 0.0 for the later ones.
  auto value = [&](int row, int e, int t) {
    const std::vector<double>& series = values[static_cast<size_t>(row)][static_cast<size_t>(e)];
    return t < static_cast<int>(series.size()) ? series[static_cast<size_t>(t)] : 0.0;
  };

  std::fprintf(f, "# Generated by KVX 5.0   STR file\n");
  std::fprintf(f, "%10d%10d%10d%10d%10d%s%10d%10d\n", reaches, static_cast<int>(segmentIds.size()),
               static_cast<int>(ntrib), ndiv, record.computeStage ? 1 : 0, realField(record.stageConstant, 10).c_str(),
               cb1, cb2);
  bool flowMissing = false;
  for (int t = 0; t < mfGetNumStressPeriods(); ++t) {
    if (data && data->GetBcUseLast(t, kStream)) {
      std::fprintf(f, "%10d%10d%10d\n", -1, 0, 0);
      continue;
    }
    std::fprintf(f, "%10d%10d%10d\n", reaches, 0, 0);
    int segment = 0, reach = 0;
    for (int e = 0; e < reaches; ++e) {
      const int stored = reachSegments[static_cast<size_t>(e)];
      // Segments are renumbered from 1 in the order of the reaches, a new one starting wherever
      // the stored id changes. Stored ids 7, 7, 3 are written as segment and reach 1 1, 1 2 and 2
      // 1.
      const bool first = e == 0 || stored != reachSegments[static_cast<size_t>(e - 1)];
      segment += first ? 1 : 0;
      reach = first ? 1 : reach + 1;
      double flow = 0.0;
      if (first) {
        const auto at = std::find(segmentIds.begin(), segmentIds.end(), stored);
        const size_t s = static_cast<size_t>(at - segmentIds.begin());
        // A segment or period without a flow is written as 0 and only noted here, so the file is
        // completed and the warning comes once, after the last period.
        if (at == segmentIds.end() || s >= flows.size() || t >= static_cast<int>(flows[s].size()))
          flowMissing = true;
        else
          flow = flows[s][static_cast<size_t>(t)];
      }
      int layer = 0, row = 0, column = 0;
      mfCellPosition(ids[static_cast<size_t>(e)], layer, row, column);
      std::fprintf(f, "%5d%5d%5d%5d%5d%s%s%s%s%s\n", layer, row, column, segment, reach, realField(flow, 15).c_str(),
                   realField(value(kStage, e, t), 10).c_str(), realField(value(kConductance, e, t), 10).c_str(),
                   realField(value(kBottom, e, t), 10).c_str(), realField(value(kTop, e, t), 10).c_str());
    }
    if (record.computeStage)
      for (int e = 0; e < reaches; ++e)
        std::fprintf(f, "%s%s%s\n", realField(value(kWidth, e, t), 10).c_str(), realField(value(kSlope, e, t), 10).c_str(),
                     realField(value(kRoughness, e, t), 10).c_str());
    if (ntrib > 0)
      for (const std::vector<int>& list : tributaries) {
        for (size_t i = 0; i < ntrib; ++i) std::fprintf(f, "%5d", i < list.size() ? list[i] : 0);
        std::fprintf(f, "\n");
      }
    // Once one segment has a positive upstream number, every entry gets a line, zeros included,
    // because the reader takes one line per segment.
    if (ndiv > 0)
      for (int u : upstream) std::fprintf(f, "%10d\n", u);
  }
  if (flowMissing)
    utMessage(MSG_WARNING, std::string("There was an error writing the flow term for one of ") + "stream segments.");
  return ioCloseWrittenFile(file.release());
}

bool ReadStrFile(const mfnamefile& table, EMfSimulation&) {
  mfnamefileentry entry;
  // A simulation without a STR entry has nothing to read, which counts as success. entry holds the
  // open file and must outlive the reader, which gets only the raw pointer.
  if (!mfFindNameFileEntry(table, entry, "STR")) return true;
  strreader reader(entry.file.get(), table.PathOf(entry));
  return reader.Read();
}
