// The observation settings of a plot in the binary plot file and in the project's cards, and the
// rebuild after reading them.
#include <cstdint>
#include <istream>
#include <ostream>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "plots/observe/EPlotObserve.h"
#include "plots/widget/PlotBinary.h"

namespace {

// Codes ascend in the order writeBlock emits them, but the readers dispatch on the code alone.
// Only the coverage record has a fixed place, at the front, because reading the later records
// depends on the coverage, object kind and measurement index it sets.
enum Record { kCoverage = 10, kActiveOnly = 20, kSolutions = 30, kStatistics = 40, kAllTimes = 50, kSeries = 60,
              kEnd = 90 };
constexpr char kFileProblem[] = "There was a problem with the plot file.";

// The time step kind appears both here and in writesStatistics, so its block carries both records.
// The simulation and summary kinds have no such record, so reading a block leaves their
// activeSolutionOnly as it was.
bool writesActiveOnly(const std::string& t) {
  return t == "Plot Computed" || t == "Plot Computed_WT" || t == "Plot Residual" || t == "Plot Residual_WT" ||
         t == "Plot Timestep" || t == "Plot Timeseries";
}
bool writesStatistics(const std::string& t) {
  return t == "Plot Timestep" || t == "Plot Simulation" || t == "Plot Summary";
}

// The records of the kind, in file order, each as its list of values.
struct BlockWriter {
  virtual ~BlockWriter() = default;
  virtual void Begin(int code) = 0;
  virtual void Int(int value) = 0;
  virtual void Text(const std::string& text) = 0;
  virtual void Time(double value) = 0;
};

// Both file forms get the same sequence from here, so a new value must be added here and in
// readRecord at the same position. A time step plot with chosen solutions writes records 10, 20,
// 30, 40; with activeSolutionOnly set it writes 10, 20, 40.
void writeBlock(const EPlotObserve& p, BlockWriter& w) {
  w.Begin(kCoverage);
  w.Text(p.coverageName);
  w.Int(p.objectKind);
  w.Int(p.measurementIndex);
  const bool activeOnly = writesActiveOnly(p.typeName);
  if (activeOnly) {
    w.Begin(kActiveOnly);
    w.Int(p.activeSolutionOnly ? 1 : 0);
  }
  // With activeSolutionOnly set the names are left out, because the reader looks up whichever
  // solution is current at that moment. The simulation kind has no such setting and so always
  // stores its names.
  if ((activeOnly && !p.activeSolutionOnly) || p.typeName == "Plot Simulation") {
    w.Begin(kSolutions);
    w.Int(int(p.solutionNames.size()));
    for (const std::string& name : p.solutionNames) w.Text(name);
  }
  if (writesStatistics(p.typeName)) {
    w.Begin(kStatistics);
    w.Int(p.showMeanError), w.Int(p.showMeanAbsError), w.Int(p.showRmsError);
  }
  if (p.typeName == "Plot Timeseries") {
    w.Begin(kSeries);
    w.Int(p.showIntervals), w.Int(p.showObserved);
    w.Time(p.timeRangeMin), w.Time(p.timeRangeMax);
    // objectKind decides which selection is stored, and readRecord makes the same choice when it
    // puts the ids back. The kind itself travels in the coverage record, which must therefore come
    // before this one.
    const std::vector<int>& ids = p.objectKind == 1 ? p.arcSelection : p.pointSelection;
    w.Int(int(ids.size()));
    for (int id : ids) w.Int(id);
  } else if (p.typeName == "Plot Summary") {
    w.Begin(kAllTimes);
    w.Int(p.summaryAllTimes);
  }
}

struct BinaryWriter : BlockWriter {
  explicit BinaryWriter(std::ostream& f) : file(f) {}
  void Begin(int code) override { plWriteInt(file, code); }
  void Int(int value) override { plWriteInt(file, value); }
  void Text(const std::string& text) override { plWriteString255(file, text); }
  // Whole time units: the binary form keeps no fractions.
  void Time(double value) override { plWriteInt(file, int(value)); }
  std::ostream& file;
};

struct CardWriter : BlockWriter {
  CardWriter(std::vector<int>& c, std::vector<std::string>& v) : cards(c), values(v) {}
  // Opens a new line paired by index with its code. Append writes to the last line, so Begin has
  // to run before the first value of a block.
  void Begin(int code) override {
    cards.push_back(code);
    values.emplace_back();
  }
  void Int(int value) override { Append(std::to_string(value)); }
  void Text(const std::string& text) override { Append("\"" + text + "\""); }
  void Time(double value) override { Append(ouFormatReal(value, -1, 15, 0)); }
  // Every value is preceded by a blank but the first of the coverage record.
  void Append(const std::string& text) {
    std::string& line = values.back();
    // A coverage named obs with object kind 0 and measurement 2 gives "obs" 0 2 without a leading
    // blank, while a record 20 holding 1 gives a blank and then 1.
    line += (cards.back() == kCoverage && line.empty() ? "" : " ") + text;
  }
  std::vector<int>& cards;
  std::vector<std::string>& values;
};

// The values of one record, read from either form; false when a value is missing.
struct BlockReader {
  virtual ~BlockReader() = default;
  virtual bool Int(int* value) = 0;
  virtual bool Text(std::string* text) = 0;
  virtual bool Time(double* value) = 0;
  // Whether count more values of at least minBytes each can still be there.
  virtual bool CanHold(int count, int minBytes) = 0;
};

struct BinaryReader : BlockReader {
  explicit BinaryReader(std::istream& f) : file(f) {}
  bool Int(int* value) override { return plReadInt(file, value); }
  bool Text(std::string* text) override { return plReadString255(file, text); }
  bool Time(double* value) override {
    int v = 0;
    if (!plReadInt(file, &v)) return false;
    *value = v;
    return true;
  }
  bool CanHold(int count, int minBytes) override {
    // The product is formed in 64 bits, so a large damaged count cannot overflow and pass the
    // test. A count of 1000 with 200 bytes left is refused before the loop starts, and so is a
    // negative count.
    return count >= 0 && std::int64_t(count) * minBytes <= std::int64_t(plBytesLeft(file));
  }
  std::istream& file;
};

struct CardReader : BlockReader {
  explicit CardReader(std::string l) : line(std::move(l)) {}
  bool Int(int* value) override { return ioReadInt(line, *value); }
  bool Text(std::string* text) override { return ioReadToken(line, *text); }
  bool Time(double* value) override { return ioReadDouble(line, *value); }
  bool CanHold(int count, int minBytes) override {
    // The negative test has to come first: converted to size_t, a negative count would become a
    // huge number.
    return count >= 0 && std::size_t(count) * std::size_t(minBytes) <= line.size();
  }
  std::string line;
};

}  // namespace

// The answer is true even when the closing code could not be written; that failure only shows a
// message.
bool EPlotObserve::WriteBinary(std::ostream& file) {
  BinaryWriter w(file);
  writeBlock(*this, w);
  if (!plWriteInt(file, kEnd)) utMessage(MSG_ERROR, kFileProblem);
  return true;
}

bool EPlotObserve::WriteCards(std::vector<int>& cards, std::vector<std::string>& values) {
  CardWriter w(cards, values);
  writeBlock(*this, w);
  // The closing code gets an empty line of its own, which keeps cards and values equal in length
  // for ReadCards to pair by index.
  w.Begin(kEnd);
  return true;
}

namespace {

// One record's values into the plot; false when the record could not be read whole, or names a
// coverage that does not exist (then *missingCoverage is set).
bool readRecord(EPlotObserve& p, int code, BlockReader& r, bool* missingCoverage) {
  // Values go straight into the plot as they are read, so a record that breaks off part way leaves
  // the ones before the break in place.
  switch (code) {
    case kCoverage: {
      if (!r.Text(&p.coverageName)) return false;
      // The stored name is turned into a live pointer here because the later records and
      // CollectObservedObjects work on p.coverage.
      p.coverage = obFindCoverage(p.coverageName);
      if (!p.coverage) {
        *missingCoverage = true;
        return false;
      }
      if (!r.Int(&p.objectKind) || !r.Int(&p.measurementIndex)) return false;
      // The block stores the measurement by index only. Its name is looked up now because
      // ResolveReferences later finds the measurement by name, when the index may have moved.
      p.measurementName = obGetMeasurementName(p.coverage, p.measurementIndex, p.objectKind);
      return true;
    }
    case kActiveOnly: {
      int v = 0;
      if (!r.Int(&v)) return false;
      p.activeSolutionOnly = v != 0;
      // The solution taken is the one current at reading, not the one current when the plot was
      // saved. An index of -1 means there is none, and solutionNames gets no entry.
      if (p.activeSolutionOnly) {
        std::vector<std::string> names;
        int current = -1;
        obGetSolutionList(names, &current, p.coverage, p.measurementIndex, p.objectKind);
        if (current != -1) p.solutionNames.push_back(names[std::size_t(current)]);
      }
      return true;
    }
    case kSolutions: {
      if (p.activeSolutionOnly && p.typeName != "Plot Simulation") return true;
      int n = 0;
      // A count beyond what the rest of the block can hold is damage.
      if (!r.Int(&n) || !r.CanHold(n, 1)) return false;
      // Names are appended one by one, so a failure in the middle keeps those already read.
      for (int i = 0; i < n; ++i) {
        std::string name;
        if (!r.Text(&name)) return false;
        p.solutionNames.push_back(name);
      }
      return true;
    }
    case kStatistics: {
      int a = 0, b = 0, c = 0;
      if (!r.Int(&a) || !r.Int(&b) || !r.Int(&c)) return false;
      p.showMeanError = a != 0, p.showMeanAbsError = b != 0, p.showRmsError = c != 0;
      return true;
    }
    case kAllTimes: {
      int v = 0;
      if (!r.Int(&v)) return false;
      p.summaryAllTimes = v != 0;
      return true;
    }
    case kSeries: {
      int intervals = 0, observed = 0, n = 0;
      if (!r.Int(&intervals) || !r.Int(&observed) || !r.Time(&p.timeRangeMin) || !r.Time(&p.timeRangeMax))
        return false;
      p.showIntervals = intervals != 0, p.showObserved = observed != 0;
      // The count is checked before any id is read. Each id takes at least one byte or character,
      // so 1 is a lower bound that fits both forms.
      if (!r.Int(&n) || !r.CanHold(n, 1)) return false;
      std::vector<int>& ids = p.objectKind == 1 ? p.arcSelection : p.pointSelection;
      for (int i = 0; i < n; ++i) {
        int id = 0;
        if (!r.Int(&id)) return false;
        ids.push_back(id);
      }
      return true;
    }
    default:
      return true;  // an unknown record has no values of its own
  }
}

}  // namespace

// Appends the features that observe the measurement to the vector chosen by objectKind and then,
// beyond what the name says, calls BuildPlot. Both readers therefore call it last, once coverage,
// measurement and solutions are in place.
void EPlotObserve::CollectObservedObjects() {
  if (objectKind == 1) {
    for (farcrec* arc : obGetCoverageArcs(coverage))
      if (obIsObservationArc(arc, measurementIndex)) observationArcs.push_back(arc);
  } else {
    for (fpointrec* point : obGetCoveragePoints(coverage))
      if (obIsObservationPoint(point, measurementIndex)) observationPoints.push_back(point);
  }
  if (typeName == "Plot Timeseries") {
    // Cleared once before the loop, not inside it, because the calls for the different solutions
    // share this one vector.
    observationTimes.clear();
    for (const std::string& name : solutionNames)
      obGetObservationTimes(observationTimes, coverage, measurementIndex, name, objectKind, true);
  }
  BuildPlot();
}

// Damage ends the loop with a message, yet the plot is still built from the records read up to
// that point. A coverage that no longer exists is the one case that answers false, and it does so
// without a message and without building.
bool EPlotObserve::ReadBinary(std::istream& file) {
  Init(typeName);
  BinaryReader r(file);
  bool missingCoverage = false, failed = false;
  for (;;) {
    int code = 0;
    if (!plReadInt(file, &code)) {
      failed = true;
      break;
    }
    if (code == kEnd) break;
    if (!readRecord(*this, code, r, &missingCoverage)) {
      if (missingCoverage) return false;
      failed = true;
      break;
    }
  }
  if (failed) utMessage(MSG_ERROR, kFileProblem);
  CollectObservedObjects();
  return true;
}

// Each record has its own line here, so an unreadable one is passed over silently and the next
// still starts at the right place. The binary form has no such boundaries and must stop at the
// first damage.
bool EPlotObserve::ReadCards(const std::vector<int>& cards, const std::vector<std::string>& values) {
  Init(typeName);
  for (std::size_t i = 0; i < cards.size() && i < values.size(); ++i) {
    if (cards[i] == kEnd) break;
    CardReader r(values[i]);
    bool missingCoverage = false;
    if (!readRecord(*this, cards[i], r, &missingCoverage) && missingCoverage) return false;
  }
  CollectObservedObjects();
  return true;
}
