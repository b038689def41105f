// The text forms of curves: XYS blocks with their point lines, the XY1, XY2 and XY3 forms with an
// optional REFTIME line, and the XY1 writer of simulator files.
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/io/CardBlockReader.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "base/text/LowerCase.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "data/series/SeriesDateText.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "data/series/XYSeriesFiles.h"

namespace {

std::string number(double value) { return ouFormatReal(value, -1, 15, 0); }

// One curve as read from the file, kept apart from the store until the whole block has proved
// good.
struct Block {
  int fileId = 0;
  std::string name;
  std::vector<double> x, y;
  bool isDateTime = false;
};

enum class BlockKind { Xys, Xy12, Xy3 };

class SeriesReader {
 public:
  // Measures the file once and returns to the position it had, so that reading goes on where the
  // caller stood.
  explicit SeriesReader(std::FILE* file) : m_file(file) {
    const long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    m_size = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
  }

  // The header fields after the card name and the point lines; false for a bad block.
  bool ReadBlock(BlockKind kind, std::string header, Block& block) {
    int count = 0, unusedInt = 0;
    double unusedReal = 0.0, x0 = 0.0, dx = 0.0, r = 0.0;
    // The header is consumed from the left, so the order of these reads is the order of the
    // fields. XY3 has its start, step and growth rate before the four fields that are read and
    // dropped.
    bool ok = ioReadInt(header, block.fileId) && ioReadInt(header, count);
    if (ok && kind == BlockKind::Xy3) ok = ioReadDouble(header, x0) && ioReadDouble(header, dx) && ioReadDouble(header, r);
    if (ok && kind != BlockKind::Xys)
      ok = ioReadInt(header, unusedInt) && ioReadInt(header, unusedInt) && ioReadInt(header, unusedInt) &&
           ioReadDouble(header, unusedReal);
    // The count is checked against the rest of the file before memory is reserved for it: with 9
    // bytes left, at most (9 + 1) / 2 = 5 points are believed.
    if (!ok || !ioReadToken(header, block.name) || count < 0 || count > LinesLeftAtMost()) return false;
    reftimerec refTime;
    // XYS blocks have no REFTIME line; for them the first point line decides whether x is a date.
    if (kind != BlockKind::Xys && !CheckRefTime(refTime, block.isDateTime)) return false;
    block.x.reserve(static_cast<std::size_t>(count));
    block.y.reserve(static_cast<std::size_t>(count));
    const int units = gnGetCurrentUnits(nullptr);
    const EDate base = fnDateFromRefTime(refTime);
    std::string line;
    for (int i = 0; i < count; ++i) {
      if (!ioReadLine(line, m_file)) return false;
      // A quote in the first point line marks the whole block as dates. WriteXys puts its dates in
      // quotes, which is how they are recognised here.
      if (kind == BlockKind::Xys && i == 0) block.isDateTime = line.find('"') != std::string::npos;
      double x = 0.0, y = 0.0;
      if (kind == BlockKind::Xy3) {
        if (!ioReadDouble(line, y)) return false;
        // The step grows after it is used, from the second point on: x0 = 0, dx = 1 and r = 0.5
        // give x = 0, 1, 2.5, 4.75.
        x = i == 0 ? x0 : block.x.back() + dx;
        if (i > 0) dx *= 1.0 + r;
      } else if (kind == BlockKind::Xys && block.isDateTime) {
        if (!ReadDateX(line, x) || !ioReadDouble(line, y)) return false;
      } else if (!ioReadDouble(line, x) || !ioReadDouble(line, y)) {
        return false;
      }
      // XY1, XY2 and XY3 hold times relative to the reference time, in the current units, while
      // the store holds dates for calendar curves. For XY3 the converted x is also what the next
      // step is added to.
      if (kind != BlockKind::Xys && block.isDateTime) {
        EDate date;
        fnAddTimeToDate(base, date, x, units);
        x = date.days;
      }
      block.x.push_back(x);
      block.y.push_back(y);
    }
    return true;
  }

 private:
  // Every point line takes at least a character and its line end (the last may lack one).
  long LinesLeftAtMost() const { return (m_size - std::ftell(m_file) + 1) / 2; }

  // A REFTIME line after the header sets the block's reference time; any other line is given back.
  bool CheckRefTime(reftimerec& refTime, bool& isDateTime) {
    std::string line;
    // The end of the file is no error here; a block that still expects points fails in ReadBlock's
    // loop.
    if (!ioReadLine(line, m_file)) return true;
    std::string rest = line, word;
    ioReadToken(rest, word);
    if (word != "REFTIME") {
      // The line just read is the block's first point, so it must be read again by ReadBlock.
      ioBackUpLines(m_file, 1);
      return true;
    }
    if (!fnReadRefTime(line, refTime)) return false;
    isDateTime = refTime.used;
    return true;
  }

  static bool ReadDateX(std::string& line, double& x) {
    std::string text;
    if (!ioReadToken(line, text)) return false;
    if (const std::optional<double> date = xyParseDateText(text)) {
      x = *date;
      return true;
    }
    // A text that is no date may still be a plain number, which is taken as the date value itself.
    return ioReadDouble(text, x);
  }

  std::FILE* m_file;
  long m_size = 0;
};

void writeText(std::FILE* file, const std::string& text) { std::fwrite(text.data(), 1, text.size(), file); }

}  // namespace

// Adds each good block to the store as soon as it is read. When a later block is bad the result is
// false, but the curves before it stay in the store and in ids.
bool CTimeSeriesDatabase::ReadXys(std::FILE* file, const std::string& listName, std::vector<int>* ids,
                                  bool continuePastOthers, bool stopAfterFirst) {
  if (ids) ids->clear();
  if (!file) return false;
  // The token readers answer false here whatever mode the calling reader has set.
  const ioThrowModeScope throwModeOff(0);
  const long start = std::ftell(file);
  const int startLine = ioGetLineNumber(file);
  SeriesReader reader(file);
  bool lastWasCurve = false;
  std::string line;
  while (ioReadLine(line, file)) {
    std::string header = line, card;
    ioReadToken(header, card);
    card = utLowerCase(card);
    const bool xys = card == "xys", xy12 = card == "xy1" || card == "xy2", xy3 = card == "xy3";
    if (xys || xy12 || xy3) {
      Block block;
      if (!reader.ReadBlock(xys ? BlockKind::Xys : xy3 ? BlockKind::Xy3 : BlockKind::Xy12, header, block)) return false;
      // A block without points adds no curve, does not count as the first one for stopAfterFirst,
      // and makes the result false if the file ends after it.
      lastWasCurve = !block.x.empty();
      if (!lastWasCurve) continue;
      CTimeSeriesCurve* curve = AddCurve(listName, static_cast<int>(block.x.size()), block.x.data(), block.y.data());
      if (!curve) return false;
      curve->name = block.name;
      // The file's number is kept beside the store's own id, so that references in the file can be
      // resolved later.
      curve->fileId = block.fileId;
      curve->isDateTime = block.isDateTime;
      if (ids) ids->push_back(curve->id);
      if (stopAfterFirst) return true;
      continue;
    }
    if (card == "lend") return false;
    lastWasCurve = false;
    if (card == "reftime" || continuePastOthers) continue;
    // Another card puts the file and its line number back to where this call began, not to the
    // card itself; curves already added remain.
    std::fseek(file, start, SEEK_SET);
    if (startLine >= 0) ioSetLineNumber(file, startLine);
    return false;
  }
  return lastWasCurve;
}

void CTimeSeriesDatabase::WriteXys(std::FILE* file, int mode, int id) const {
  if (!file) return;
  // The block carries the store's id, which becomes the file id when the text is read again.
  for (const CTimeSeriesCurve* curve : Selected(mode, id)) {
    std::string block = "XYS " + std::to_string(curve->id) + " " + std::to_string(curve->NumPoints()) + " \"" +
                        curve->name + "\"\n";
    for (int i = 0; i < curve->NumPoints(); ++i) {
      const double x = curve->xValues[i];
      block += curve->isDateTime ? "\"" + xyFormatDateText(x) + "\"" : number(x);
      block += " " + number(curve->yValues[i]) + "\n";
    }
    writeText(file, block);
  }
}

void CTimeSeriesDatabase::WriteXY1(std::FILE* file, const reftimerec& refTime, int mode, int id) const {
  if (!file) return;
  const EDate base = fnDateFromRefTime(refTime);
  const int units = gnGetCurrentUnits(nullptr);
  for (const CTimeSeriesCurve* curve : Selected(mode, id)) {
    // The name is written without quotes as the last header field, so blanks would split it: "Well
    // 1 flow" becomes "Well_1_flow".
    std::string name = curve->name;
    for (char& c : name)
      if (c == ' ') c = '_';
    std::string block = "XY1 " + std::to_string(curve->id) + " " + std::to_string(curve->NumPoints()) +
                        " 0 0 0 0.0 " + name + "\n";
    for (int i = 0; i < curve->NumPoints(); ++i) {
      double x = curve->xValues[i];
      // Dates become times since the reference time in the current units; other x values are
      // written as they are. No REFTIME line is written, so the block itself does not say which it
      // was.
      if (curve->isDateTime) fnTimeBetweenDates(base, EDate{curve->xValues[i], true}, x, units);
      block += number(x) + " " + number(curve->yValues[i]) + "\n";
    }
    writeText(file, block);
  }
}

namespace {

// Maps file ids to store ids for the last xyReadSeries. The three functions below share it and
// each read replaces it, so look up ids before reading another file.
std::unordered_map<int, int>& lastReadFileIds() {
  static std::unordered_map<int, int> ids;
  return ids;
}

}  // namespace

bool xyReadSeries(std::FILE* file, const std::string& listName, bool continuePastOthers, bool stopAfterFirst) {
  std::vector<int> ids;
  const bool ended = xyGlobalDatabase().ReadXys(file, listName, &ids, continuePastOthers, stopAfterFirst);
  // A file id used twice names its first curve, as a reader of the file's cards would take it.
  std::unordered_map<int, int>& map = lastReadFileIds();
  // The map is filled even when ReadXys returned false, since the curves added before it stopped
  // are in the store.
  map.clear();
  for (int id : ids) map.emplace(xyGlobalDatabase().FindCurve(id)->fileId, id);
  return ended;
}

// Call this after xyReadSeries and before asking for ids: an id fetched earlier may name a curve
// that is deleted here. Names are not compared, so a curve that differs only in its name is still
// replaced by the held one.
void xyReuseStoredSeriesOfLastRead() {
  CTimeSeriesDatabase& store = xyGlobalDatabase();
  std::unordered_set<int> read;
  // The ids in the map are gathered first; without them an added curve would match itself and be
  // deleted.
  for (const auto& [fileId, id] : lastReadFileIds()) read.insert(id);
  for (auto& [fileId, id] : lastReadFileIds()) {
    const CTimeSeriesCurve* added = store.FindCurve(id);
    if (!added) continue;
    for (const std::unique_ptr<CTimeSeriesCurve>& held : store.Curves()) {
      if (read.count(held->id) || held->fileId != fileId || held->isDateTime != added->isDateTime ||
          held->xValues != added->xValues || held->yValues != added->yValues)
        continue;
      // Deleting may change the list being walked, so the held id is copied beforehand and the
      // loop is left right after. Here id refers into the map, so assigning it redirects the file
      // id.
      const int kept = held->id;
      store.DeleteCurve(added);
      id = kept;
      break;
    }
  }
}

int xyGetSeriesIdForFileId(int fileId) {
  const auto it = lastReadFileIds().find(fileId);
  return it == lastReadFileIds().end() ? -1 : it->second;
}

void xyWriteSeries(std::FILE* file, int mode, int id) { xyGlobalDatabase().WriteXys(file, mode, id); }

void xyWriteSeriesXY1(std::FILE* file, reftimerec refTime, int mode, int id) {
  xyGlobalDatabase().WriteXY1(file, refTime, mode, id);
}
