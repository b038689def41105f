// Indexing a budget file: one time step per (KSTP, KPER), and where each term's data starts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/CcfStream.h"
#include "platform/MessageBoxes.h"

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
// Progress is shown only for files larger than this many bytes.
constexpr long kProgressSize = 30000;

// The label must match in all sixteen characters, padding included: "FLOW LOWER FACE " needs its
// trailing blank. The derived terms 10, 12 and 14 have null labels and are never answered; -1
// means the label belongs to no term.
int plainTerm(const std::string& label) {
  static const char* const labels[CCF_TERM_COUNT] = {
      "         STORAGE", "   CONSTANT HEAD", "          DRAINS", " HEAD DEP BOUNDS", "   RIVER LEAKAGE",
      "  STREAM LEAKAGE", "           WELLS", "        RECHARGE", "              ET", "    LAKE SEEPAGE",
      nullptr,            "FLOW LOWER FACE ", nullptr,            "FLOW RIGHT FACE ", nullptr,
      "FLOW FRONT FACE "};
  for (int term = 0; term < CCF_TERM_COUNT; ++term)
    if (labels[term] && label == labels[term]) return term;
  return -1;
}

// The word may stand anywhere in the label, so padding and extra words do not matter: "    LAKE
// SEEPAGE" is found through "LAKE" as term 9. The first hit wins, so the order of the entries
// decides for a label that holds two of them.
int compactTerm(const std::string& label) {
  static const std::pair<const char*, int> words[] = {
      {"STORAGE", 0},       {"FLOW RIGHT FACE", 13}, {"FLOW FRONT FACE", 15}, {"FLOW LOWER FACE", 11},
      {"DRAINS", 2},        {"HEAD DEP BOUNDS", 3},  {"RIVER LEAKAGE", 4},    {"STREAM LEAKAGE", 5},
      {"WELLS", 6},         {"CONSTANT HEAD", 1},    {"RECHARGE", 7},         {"ET", 8},
      {"LAKE", 9}};
  for (const auto& [word, term] : words)
    if (label.find(word) != std::string::npos) return term;
  return -1;
}

// Null when there is no item or when its record is of another class; both scans then give up
// before opening anything.
ECcfFunction* functionOf(ETreeItemCcfFunc* item) { return item ? dynamic_cast<ECcfFunction*>(item->GetRecord()) : nullptr; }

bool gridExists() {
  if (geNum3DGridCells() > 0) return true;
  ouBeep();
  utMessage(MSG_WARNING, "Cannot read CCF file without first reading in a grid");
  return false;
}

long fileSize(std::FILE* file) {
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::rewind(file);
  return size;
}

// The first four bytes decide byte order and markers; false after reporting a short file.
bool readLayout(std::FILE* file, const std::string& path, bool& swap, bool& markers) {
  unsigned char b[4];
  if (std::fread(b, 1, 4, file) != 4) {
    utMessage(MSG_ERROR, std::feof(file) ? "Premature end of file " + path : "Could not read from file.");
    return false;
  }
  ccfDecideLayout(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24), swap, markers);
  // The same four bytes are the first record marker or the first KSTP, so the scan must read them
  // again.
  std::rewind(file);
  return true;
}

// Compares addresses without following the pointer, so it can be asked about a function that may
// already have been freed.
bool listed(const ECcfFunction* record) {
  const auto& list = ge3DGrid().ccfData;
  return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == record; });
}

// The step of the record (KSTP, KPER): a new one when either differs from the previous record's.
ccftimesteprec* stepFor(ECcfFunction& record, int kstp, int kper, int& lastKstp, int& lastKper) {
  // Only the record just before is compared, which relies on the records of one step standing
  // together. The test for an empty list makes the first record open a step whatever its numbers
  // are.
  if (!record.steps.empty() && kstp == lastKstp && kper == lastKper) return &record.steps.back();
  lastKstp = kstp, lastKper = kper;
  ccftimesteprec* step = mfNewCCFFunctionTimestep(record);
  if (!step) throw CcfReadError(false);
  // KPER 2 with KSTP 15 gives 200015; the key stands in until mfMatchCCFTimesteps puts a dataset
  // time in its place.
  step->time = kper * 100000.0 + kstp;
  return step;
}

}  // namespace

bool mfIndexCCFFile(ETreeItemCcfFunc* item) {
  ECcfFunction* record = functionOf(item);
  if (!record || !gridExists()) return false;
  FileHandle file(std::fopen(record->filePath.c_str(), "rb"), &std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error:  Unable to open CCF file, " + record->filePath + ".");
    return false;
  }
  const long size = fileSize(file.get());
  EProgress progress;
  if (size > kProgressSize)
    progress.Begin(("Reading MODFLOW CCF File (" + ouGetFileName(record->filePath) + ")").c_str(), 0.01, 0.0);
  if (!readLayout(file.get(), record->filePath, record->swapped, record->markers)) return false;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  mfiClearCCFTimeSteps(*record);
  CcfStream in(file.get(), record->markers, record->swapped);
  try {
    int lastKstp = 0, lastKper = 0;
    while (in.BytesLeft() > 0) {
      const std::int64_t header = in.Begin();
      const int kstp = in.Int(), kper = in.Int();
      ccftimesteprec* step = stepFor(*record, kstp, kper, lastKstp, lastKper);
      const int term = plainTerm(in.Text16());
      // A plain term's offset points at the three dimensions inside the header, not at the values,
      // because mfReadCCFInfo checks them again. In a file with markers the first one is 4 + 8 +
      // 16 = 28, so a real offset is never the 0 that means absent.
      const std::int64_t position = in.Position();
      const int ncol = in.Int(), nrow = in.Int(), nlay = in.Int();
      // The header gives columns first: ncol belongs to nj and nrow to ni.
      if (ncol != nj || nrow != ni || nlay != nk) {
        // A compact file gives a negative layer count.
        file.reset();
        // The compact scan opens the file and shows progress on its own, so this scan's handle and
        // progress are ended before it starts.
        progress.End();
        if (mfIndexCompactCCFFile(item)) return true;
        ouBeep();
        utMessage(MSG_WARNING, "Rows, columns, or layers of CCF file do not match the current grid");
        // The compact scan may have deleted the function already, clearing only its own pointer.
        // This one could then dangle, so it is looked up in the grid's list before it is used.
        if (listed(record)) mfDeleteCCFFunction(record);
        return false;
      }
      // A record with an unknown label still has its values skipped below but leaves no offset. If
      // a label comes twice in a step, the later position stays.
      if (term >= 0) step->offsets[static_cast<std::size_t>(term)] = position;
      in.End(header);
      const std::int64_t data = in.Begin();
      // SkipReals answers the length of the last sub-record, and that is what the final trailing
      // marker has to equal.
      in.End(in.SkipReals(static_cast<std::int64_t>(ni) * nj * nk, data));
      if (size > kProgressSize) progress.Update(static_cast<double>(in.Position()) / static_cast<double>(size));
    }
  } catch (const CcfReadError& error) {
    utMessage(MSG_ERROR, error.endOfFile ? "Premature end of file " + record->filePath : "Could not read from file.");
    mfDeleteCCFFunction(record);
    return false;
  }
  record->currentStep = 0;
  mfSetCurrentCCFFunction(record);
  record->indexed = true;
  // The match may drop the function and clear the pointer, so nothing may use the record after
  // this call.
  return mfMatchCCFTimesteps(record);
}

bool mfIndexCompactCCFFile(ETreeItemCcfFunc* item) {
  ECcfFunction* record = functionOf(item);
  if (!record || !gridExists()) return false;
  FileHandle file(std::fopen(record->filePath.c_str(), "rb"), &std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error: Unable to open CCF file, " + record->filePath);
    return false;
  }
  const long size = fileSize(file.get());
  EProgress progress;
  if (size > kProgressSize) progress.Begin("Reading MODFLOW CCF File", 0.01, 0.0);
  if (!readLayout(file.get(), record->filePath, record->swapped, record->markers)) return false;
  // Coming from the plain scan, the list already holds a step made from the first header; without
  // this it would appear twice.
  mfiClearCCFTimeSteps(*record);
  record->compact = true;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  CcfStream in(file.get(), record->markers, record->swapped);
  bool reachedEnd = false;
  try {
    int lastKstp = 0, lastKper = 0;
    for (;;) {
      int kstp = 0, kper = 0, ncol = 0, nrow = 0, nlay = 0, type = 1;
      std::string label;
      try {
        // Having no bytes left where a header would begin is the normal way out, so it is thrown
        // into the handler just below.
        if (in.BytesLeft() <= 0) throw CcfReadError(true);
        const std::int64_t header = in.Begin();
        kstp = in.Int(), kper = in.Int();
        label = in.Text16();
        // The layer count is negative in a compact file; its absolute value is what must equal nk.
        ncol = in.Int(), nrow = in.Int(), nlay = std::abs(in.Int());
        in.End(header);
        // Stream leakage is saved as a full array without the second header.
        if (label.find("STREAM LEAKAGE") == std::string::npos) {
          const std::int64_t second = in.Begin();
          type = in.Int();
          in.Real(), in.Real(), in.Real();
          in.End(second);
        }
      } catch (const CcfReadError&) {
        reachedEnd = true;
        break;
      }
      ccftimesteprec* step = stepFor(*record, kstp, kper, lastKstp, lastKper);
      const int term = compactTerm(label);
      // Both headers are behind at this point, so a compact offset points at the start of the data
      // record itself, unlike a plain one.
      if (term >= 0) step->offsets[static_cast<std::size_t>(term)] = in.Position();
      if (ncol != nj || nrow != ni || nlay != nk) {
        utMessage(MSG_ERROR, "Rows, columns, and layers of CCF file do not match the current grid.");
        break;
      }
      const std::int64_t cells = static_cast<std::int64_t>(ni) * nj * nk, layer = static_cast<std::int64_t>(ni) * nj;
      // Stream leakage has no second header, keeps the initial type 1 and so is passed over here
      // as a full array.
      if (type == 0 || type == 1) {
        const std::int64_t length = in.Begin();
        in.End(in.SkipReals(cells, length));
      } else if (type == 2 || type == 5) {
        mfForEachCCFListEntry(in, type == 5, [](int, float) {});
      } else if (type == 3 || type == 4) {
        // The offset alone does not tell the reader whether a layer record comes before the
        // values, so the type is kept with the step.
        if (term == 7) step->rechargeArrayType = type;
        if (term == 8) step->etArrayType = type;
        // Type 3 holds two records of one layer each, layer numbers and then values; type 4 holds
        // the values only, so its loop starts at 1. Integers and reals both take four bytes, so
        // SkipReals serves for either.
        for (int array = type == 3 ? 0 : 1; array < 2; ++array) {
          const std::int64_t length = in.Begin();
          in.End(in.SkipReals(layer, length));
        }
      } else {
        // An unknown type has no known length to skip, so the scan stops with reachedEnd still
        // false and the function is deleted.
        break;
      }
      if (size > kProgressSize) progress.Update(static_cast<double>(in.Position()) / static_cast<double>(size));
    }
  } catch (const CcfReadError& error) {
    if (error.badCount) utMessage(MSG_ERROR, "Premature end of file " + record->filePath);
    reachedEnd = false;
  }
  file.reset();
  progress.End();
  // Only a throw while reading a header sets reachedEnd. A grid mismatch, an unknown type or a
  // failure inside the data all end here.
  if (!reachedEnd) {
    mfDeleteCCFFunction(record);
    return false;
  }
  record->indexed = true;
  // A dropped function leaves no record to make current, so the match comes before the last two
  // steps.
  if (!mfMatchCCFTimesteps(record)) return false;
  record->currentStep = 0;
  mfSetCurrentCCFFunction(record);
  return true;
}
