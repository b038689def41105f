/*
 * Reads a text table of scatter points into a new 2D or 3D set, in a steady form with named
 * columns or a transient form with one dataset over several times. A quick look at the heading
 * picks the importer, which guarded then runs so that memory running out cannot leave a partial
 * set. Each importer parses the whole table into plain vectors through TableFile first, and calls
 * makeSet only once every line has been accepted. Datasets are attached next, and finishSet comes
 * last because it works from the set's active dataset.
 */
#include "io/datafiles/scatter/ScatterTabularImport.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/view/DataExtents.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/cards/TinMaterials.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Only files above this size get a progress display; smaller ones skip the fraction update on each
// line.
constexpr long kScatterTabularImportProgressFileSize = 30000;
// Value names a header may hold besides "ID" and "material".
constexpr int kMaxColumnNames = 49;
constexpr float kFloatMax = 3.4028235e38f;

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Only ASCII letters change, whatever the locale: 'a' (97) less 32 is 'A' (65), and bytes above
// 127 pass through. The unsigned char parameter keeps those bytes from turning negative.
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
  return text;
}

std::vector<std::string> tokens(std::string line) {
  std::vector<std::string> all;
  for (std::string token; ioReadToken(line, token);) all.push_back(token);
  return all;
}

// The words are looked for as substrings, so "NONDETECT -999" matches through "NONDET". Only
// all-upper or all-lower spellings count: "NonDetect" does not match.
bool isNonDetectLine(const std::string& line) {
  for (const char* word : {"NONDET", "nondet", "nodata", "NODATA"})
    if (line.find(word) != std::string::npos) return true;
  return false;
}

// The value after the line's first token; -1 when no number follows. It stays a double: a value
// without an exact single-precision form (0.1) matches no stored value.
double nonDetectValue(std::string line) {
  std::string first;
  ioReadToken(line, first);
  double value = -1.0;
  if (!ioReadDouble(line, value)) value = -1.0;
  return value;
}

// Commas count as blank, so an empty spreadsheet row saved as ",,,," is skipped instead of failing
// as a line with missing values.
bool isBlank(const std::string& line) {
  return line.find_first_not_of(" \t,\r") == std::string::npos;
}

// The pattern is used as a printf format with one string argument, so it must hold exactly one %s.
// Text beyond 1199 characters is cut off.
std::string message(const char* pattern, const std::string& name) {
  char text[1200];
  std::snprintf(text, sizeof text, pattern, name.c_str());
  return text;
}

std::string lineMessage(int line, const std::string& name) {
  char text[1200];
  std::snprintf(text, sizeof text,
                "The number of values on line %d of %s does not correspond with the header of the same file.", line,
                name.c_str());
  return text;
}

// One table being read: its file, name, progress display and optional non-detect value.
class TableFile {
 public:
  // A failed open is reported here, and the object still exists afterwards: callers must test
  // open() before reading, since readLine uses the file pointer unchecked.
  explicit TableFile(const std::string& path) : name_(ouGetFileName(path)) {
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) {
      utMessage(MSG_ERROR, message("Cannot open file %s, check permissions", name_));
      return;
    }
    size_ = daGetFileSize(file_.get());
    if (size_ > kScatterTabularImportProgressFileSize)
      progress_.Begin(message("Reading Tabular Scatter Point File (%s)", name_).c_str(), 0.01), showProgress_ = true;
  }
  ~TableFile() {
    // End is paired with Begin, which ran only for large files. Being in the destructor, it also
    // covers the early returns and exceptions of the importers.
    if (showProgress_) progress_.End();
  }
  bool open() const { return file_ != nullptr; }
  const std::string& name() const { return name_; }
  bool readLine(std::string& line) {
    if (showProgress_) {
      double fraction = 0.0;
      daGetFileFraction(file_.get(), size_, fraction);
      progress_.Update(fraction);
    }
    return ioReadLine(line, file_.get());
  }
  // The first line, or the one after a non-detect line.
  bool readFirstLine(std::string& line) {
    if (!readLine(line)) return false;
    if (!isNonDetectLine(line)) return true;
    // The line counts as a non-detect line even without a number; the value is then -1 and points
    // holding -1 become inactive.
    hasNonDetect_ = true;
    nonDetect_ = nonDetectValue(line);
    return readLine(line);
  }
  bool hasNonDetect() const { return hasNonDetect_; }
  double nonDetect() const { return nonDetect_; }

 private:
  File file_;
  std::string name_;
  long size_ = 0;
  EProgress progress_;
  bool showProgress_ = false;
  bool hasNonDetect_ = false;
  double nonDetect_ = -1.0;
};

// One parsed data line, held outside the project until the whole table has been accepted.
struct TablePoint {
  std::string label;
  double x = 0, y = 0, z = 0;
  int materialId = 0;
};

// The new set with its points in file order; made only after the whole table was read. `made` holds
// the set from its creation on, so that memory running out while it fills can take it away again.
scatterrec* makeSet(int kind, const std::string& name, const std::vector<TablePoint>& points, scatterrec*& made) {
  scatterlisttype& list = scGetScatterList(kind);
  scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, true) : scCreate3DScatterSet(list, true);
  if (!set) return nullptr;
  // This must come before the steps below that can run out of memory: guarded deletes only what
  // `made` points to.
  made = set;
  scSetScatterSetName(set, name);
  int id = 0;
  for (const TablePoint& p : points) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, false);
    // Ids run from 1 in file order, so the point with id n belongs to entry n - 1 of each value
    // column.
    v->id = ++id;
    v->x = p.x, v->y = p.y, v->z = p.z;
    v->name = p.label;
    // Materials are ensured here and not while parsing, so a refused table adds none to the
    // project.
    v->materialId = tnEnsureMaterial(p.materialId);
  }
  vrReverseVertexList(set->points);
  return set;
}

// Must run after the datasets are attached: it copies the active one's values to the points. A set
// without datasets skips that part but still gets its centre, its rebuild request and a redraw.
void finishSet(scatterrec& set) {
  if (functionrec* active = set.points.scalars.GetActive(true)) {
    vrLoadScalarsFromFunction(set.points, active);
    if (set.kind == SCATTER_KIND_2D) scAddDataSet(active, &set);
  }
  scComputeScatterSetCenter(&set);
  set.rebuildLists = SCATTER_REBUILD_ALL;
  FrameAllData(0, 0);
  drRequestRedraw(0);
}

std::vector<unsigned char> activityFlags(const std::vector<float>& values, double nonDetect) {
  std::vector<unsigned char> flags;
  flags.reserve(values.size());
  // The comparison is exact, done in double: with a non-detect value of -999, the values 12 and
  // -999 give the flags 1 and 0.
  for (float v : values) flags.push_back(static_cast<double>(v) == nonDetect ? 0 : 1);
  return flags;
}

// Runs one importer; memory running out is reported under the importer's name and the set made so
// far is deleted again, so the project is left as it was.
bool guarded(const char* routine, int kind, bool (*import)(const std::string&, int, scatterrec*&),
             const std::string& fileName) {
  scatterrec* made = nullptr;
  try {
    return import(fileName, kind, made);
  } catch (const std::bad_alloc&) {
    if (made) scDeleteScatterSet(scGetScatterList(kind), made);
    utOutOfMemory(routine);
    return false;
  }
}

// Reads the form with a column header. Every data line must supply all the columns the header
// announces; the first one that does not ends the import before any set exists.
bool readSteadyTable(const std::string& fileName, int kind, scatterrec*& made) {
  TableFile table(fileName);
  if (!table.open()) return false;
  const int coordinates = kind == SCATTER_KIND_2D ? 2 : 3;
  std::string line;
  if (!table.readFirstLine(line)) {
    utMessage(MSG_WARNING, message("No data found in %s.", table.name()));
    return false;
  }
  std::vector<std::string> header = tokens(line);
  if (header.empty() || (upper(header[0]) != "ID" && upper(header[0]) != "X")) {
    utMessage(MSG_WARNING, message("Header in %s not consistent with file format.", table.name()));
    return false;
  }
  const bool withLabels = upper(header[0]) == "ID";
  // With the label column gone, index 0 is x in both header forms, and the coordinate count alone
  // tells where the value columns begin.
  if (withLabels) header.erase(header.begin());
  // The value columns after the coordinates; the material column (if any) is one of them.
  int materialColumn = -1;
  std::vector<std::string> columnNames;
  for (std::size_t i = 0; i < header.size(); ++i) {
    // The match is case-sensitive and only the first "material" is taken; a second one becomes an
    // ordinary dataset name. The index is relative to the first value column.
    if (static_cast<int>(i) >= coordinates && header[i] == "material" && materialColumn < 0)
      materialColumn = static_cast<int>(i) - coordinates;
    else if (static_cast<int>(i) >= coordinates)
      columnNames.push_back(header[i]);
  }
  // The coordinates are part of this count, so the limit of 49 leaves 47 datasets for a 2D table
  // and 46 for a 3D one.
  const int names = static_cast<int>(header.size()) - (materialColumn >= 0 ? 1 : 0);
  if (names > kMaxColumnNames) {
    utMessage(MSG_WARNING, message("Header in %s not consistent with file format.", table.name()));
    return false;
  }
  // For a 2D header "ID X Y conc material depth", five names remain after ID goes: materialColumn
  // is 1, names is 4, m is 2 and valueColumns is 3.
  const int m = names - coordinates;
  // This is only a warning: the import goes on and makes a set of bare points.
  if (m <= 0) utMessage(MSG_WARNING, message("%s contains no data sets for the given scatter point set.", table.name()));
  const int valueColumns = std::max(m, 0) + (materialColumn >= 0 ? 1 : 0);

  std::vector<TablePoint> points;
  // m is negative when the header has fewer names than coordinates; without the max, the cast
  // would turn it into an enormous size.
  std::vector<std::vector<float>> columns(static_cast<std::size_t>(std::max(m, 0)));
  int lineNumber = 1;
  while (table.readLine(line)) {
    if (isBlank(line)) continue;
    ++lineNumber;
    TablePoint p;
    p.materialId = vrGetDefaultMaterialId();
    bool ok = (!withLabels || ioReadToken(line, p.label)) && ioReadDouble(line, p.x) && ioReadDouble(line, p.y);
    if (coordinates == 3) ok = ok && ioReadDouble(line, p.z);
    if (m > 0) {
      // c walks the columns of the file, while data counts only dataset columns. In the example
      // above, conc goes to columns[0], material to the point and depth to columns[1], which
      // matches the order of columnNames.
      for (int c = 0, data = 0; ok && c < valueColumns; ++c) {
        if (c == materialColumn) {
          ok = ioReadInt(line, p.materialId);
        } else {
          float value = 0.0f;
          ok = ioReadFloat(line, value);
          if (ok) columns[static_cast<std::size_t>(data++)].push_back(value);
        }
      }
    }
    if (!ok) {
      utMessage(MSG_WARNING, lineMessage(lineNumber, table.name()));
      return false;
    }
    points.push_back(p);
  }

  scatterrec* set = makeSet(kind, table.name(), points, made);
  if (!set) return false;
  // min_element and max_element return the end iterator for an empty vector, which must not be
  // dereferenced. A table without data lines therefore yields an empty set and still succeeds.
  if (!points.empty()) {
    // From the last column to the first: the set's list holds them in reverse column order.
    for (int c = m - 1; c >= 0; --c) {
      const std::vector<float>& values = columns[static_cast<std::size_t>(c)];
      EDataSetList::ScalarSteps steps;
      steps.name = columnNames[static_cast<std::size_t>(c)];
      steps.values = {values};
      // Each column becomes its own dataset with a single step at time 0.
      steps.times = {0.0};
      steps.minima = {*std::min_element(values.begin(), values.end())};
      steps.maxima = {*std::max_element(values.begin(), values.end())};
      if (table.hasNonDetect()) {
        steps.flags = {activityFlags(values, table.nonDetect())};
        steps.nc = static_cast<int>(values.size());
      }
      scNewScatterDataSet(*set, steps);
    }
  }
  finishSet(*set);
  return true;
}

// Reads the form with a dataset name line, a line of times and then the points. All the steps end
// up in one dataset, unlike the steady form with one dataset per column.
bool readTransientTable(const std::string& fileName, int kind, scatterrec*& made) {
  TableFile table(fileName);
  if (!table.open()) return false;
  const int coordinates = kind == SCATTER_KIND_2D ? 2 : 3;
  std::string line, datasetName, timeLine;
  const bool hasNameLine = table.readFirstLine(line);
  if (!hasNameLine || !table.readLine(timeLine)) {
    utMessage(MSG_WARNING, message("Unexpected end of file in %s.", table.name()));
    return false;
  }
  ioReadToken(line, datasetName);
  std::vector<double> times;
  // Reading stops at the first thing that is not a number; the count reached fixes how many values
  // each point line must have.
  for (double t = 0.0; ioReadDouble(timeLine, t);) times.push_back(t);
  if (times.empty()) {
    utMessage(MSG_WARNING, message("%s contains no timesteps for the given data set.", table.name()));
    return false;
  }
  const int steps = static_cast<int>(times.size());
  std::vector<TablePoint> points;
  std::vector<std::vector<float>> columns(static_cast<std::size_t>(steps));
  bool decided = false, withLabels = false;
  // Counted as in the steady table: 1 for the heading (here the name and time lines), then each data line.
  int lineNumber = 1;
  while (table.readLine(line)) {
    if (isBlank(line)) continue;
    ++lineNumber;
    if (!decided) {
      // The first data line decides: exactly the coordinates and the step values means no labels.
      std::string probe = line;
      // The count runs on a copy, so the line is still whole for the real read. With 2 steps in
      // 2D, "1 2 5 6" holds 4 numbers and has no label, while "7 1 2 5 6" holds 5, so 7 is a
      // label. The decision then holds for the whole table.
      int numbers = 0;
      for (double value = 0.0; ioReadDouble(probe, value);) ++numbers;
      withLabels = numbers != steps + coordinates;
      decided = true;
    }
    TablePoint p;
    p.materialId = vrGetDefaultMaterialId();
    bool ok = (!withLabels || ioReadToken(line, p.label)) && ioReadDouble(line, p.x) && ioReadDouble(line, p.y);
    if (coordinates == 3) ok = ok && ioReadDouble(line, p.z);
    std::vector<float> values(static_cast<std::size_t>(steps));
    for (float& v : values) ok = ok && ioReadFloat(line, v);
    if (!ok) {
      utMessage(MSG_WARNING, lineMessage(lineNumber, table.name()));
      return false;
    }
    // The material id after the step values is optional, so the result is not checked.
    ioReadInt(line, p.materialId);
    for (int s = 0; s < steps; ++s) columns[static_cast<std::size_t>(s)].push_back(values[static_cast<std::size_t>(s)]);
    points.push_back(p);
  }

  scatterrec* set = makeSet(kind, table.name(), points, made);
  if (!set) return false;
  if (!points.empty()) {
    EDataSetList::ScalarSteps data;
    data.name = datasetName;
    // Values, flags, times and limits are appended in the same pass, so equal positions describe
    // the same step. Times 0, 10, 20 are stored as 20, 10, 0.
    for (int s = steps - 1; s >= 0; --s) {
      const std::vector<float>& values = columns[static_cast<std::size_t>(s)];
      float low = kFloatMax, high = -kFloatMax;
      std::vector<unsigned char> flags;
      if (table.hasNonDetect()) flags = activityFlags(values, table.nonDetect());
      for (std::size_t i = 0; i < values.size(); ++i) {
        // Inactive values must not affect the limits, or a marker such as -999 would become the
        // minimum. A step without active values keeps the starting limits, low above high.
        if (!flags.empty() && !flags[i]) continue;
        low = std::min(low, values[i]);
        high = std::max(high, values[i]);
      }
      data.values.push_back(values);
      if (!flags.empty()) data.flags.push_back(flags);
      data.times.push_back(times[static_cast<std::size_t>(s)]);
      data.minima.push_back(low);
      data.maxima.push_back(high);
    }
    if (table.hasNonDetect()) data.nc = static_cast<int>(points.size());
    scNewScatterDataSet(*set, data);
  }
  finishSet(*set);
  return true;
}

}  // namespace

bool scImportTabularScatteredData(const std::string& fileName, int kind) {
  return guarded("scImportTabularScatteredData", kind, readSteadyTable, fileName);
}

bool scImportTabularTransientData(const std::string& fileName, int kind) {
  return guarded("scImportTabularTransientData", kind, readTransientTable, fileName);
}

// Looks at the heading only. A file that cannot be opened leaves steady false, and the transient
// importer then reports the failure when it tries to open it.
bool scImportTabularScatterFile(const std::string& fileName, int kind) {
  bool steady = false;
  try {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    std::string line;
    if (file && ioReadLine(line, file.get()) && (!isNonDetectLine(line) || ioReadLine(line, file.get()))) {
      // A match anywhere in the line counts here, but readSteadyTable wants it in first place: a
      // header "name x y" is sent there and refused with the header message.
      for (const std::string& token : tokens(line)) steady = steady || upper(token) == "ID" || upper(token) == "X";
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("scImportTabularScatterFile");
    return false;
  }
  // The probe file was closed at the end of the try block, before the importer opens it again. The
  // call sits outside that block because the importers handle memory running out themselves.
  return steady ? scImportTabularScatteredData(fileName, kind) : scImportTabularTransientData(fileName, kind);
}
