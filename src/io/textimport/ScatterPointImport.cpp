/*
 * Builds a 2D or 3D scatter set from a mapped text file in two stages. ScatterReader first reads
 * the rows into a ReadPoints, and an error there ends the import before a set exists. Then makeSet
 * turns the points into vertices and makeSteps turns the value columns into data sets. Points,
 * values and active flags are matched by index alone, so the vertices must be added in the order
 * the points were read, and duplicates removed after the data sets are attached.
 */
#include "io/textimport/ScatterPointImport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/TextFileScan.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr long kScatterPointImportProgressFileSize = 30000;
constexpr double kFloatEpsilon = 1.1920929e-07;
constexpr float kFloatMax = 3.4028235e38f;

// The tolerance follows the size of the values, because the file's numbers are held as float while
// the no-data value is a double. For -999 it is about 0.00024, so -999.0001 counts as no data and
// -998.9 does not. For a no-data value of 0 just 0 itself matches.
bool isNoData(double value, double noData) {
  return std::fabs(value - noData) <= std::fabs(value + noData) * kFloatEpsilon;
}

std::string lineText(const char* pattern, int line) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, line);
  return text;
}

struct ImportPoint {
  double x = 0, y = 0, z = 0;
  std::string label;
};

// What the import read: the kept points and, per "Data set" column, one value per kept point.
struct ReadPoints {
  // Element i here and element i of each vector in values come from the same row.
  std::vector<ImportPoint> points;
  std::map<int, std::vector<float>> values;  // by file column
  bool anyRead = false;                      // a data row was read, kept or not
};

class ScatterReader {
 public:
  ScatterReader(const ETextImportMapping& mapping, bool is3D) : mapping_(mapping), is3D_(is3D) {}

  // False after a reported error.
  bool Read(std::FILE* file, const std::string& fileName, ReadPoints& out) {
    const ETextImportOptions& options = mapping_.m_parseOptions;
    const int columns = tiCountColumns(file, options);
    const long size = daGetFileSize(file);
    EProgress progress;
    if (size > kScatterPointImportProgressFileSize)
      progress.Begin(("Importing " + std::string(is3D_ ? "3D" : "2D") + " Scatter Point file (" + fileName + ")").c_str(),
                     0.01);
    // The values of the row being read, by file column; kept only with its point.
    std::vector<float> rowValues(static_cast<std::size_t>(std::max(columns, 0)));
    std::vector<int> dataSetColumns;
    for (int k = 0; k < columns && k < static_cast<int>(mapping_.m_columns.size()); ++k)
      if (mapping_.m_columns[static_cast<std::size_t>(k)].m_type == "Data set") dataSetColumns.push_back(k);
    std::vector<std::vector<float>*> kept;
    // These pointers stay valid, since std::map does not move its elements on insertion. The entry
    // is made here, so a data set column is known even when no row is kept.
    for (int k : dataSetColumns) kept.push_back(&out.values[k]);

    const int skip = std::max(1, options.m_startRow) - 1 + (options.m_headingRow ? 1 : 0);
    std::string line;
    int lineNumber = 0;
    for (; lineNumber < skip && tiReadLine(file, line); ++lineNumber) {
    }
    // Only the 2D kind is filtered: the filter page belongs to it.
    const EFilterOptions& filter = mapping_.m_filterOptions;
    // A step of 1 would keep each line; asking for more than 1 also keeps zero out of the
    // remainder below.
    const bool everyNth = !is3D_ && filter.m_everyNth && filter.m_n > 1;
    const bool area = !is3D_ && filter.m_area;
    while (tiReadLine(file, line)) {
      ++lineNumber;
      if (size > kScatterPointImportProgressFileSize) {
        double fraction = 0;
        daGetFileFraction(file, size, fraction);
        progress.Update(fraction);
      }
      if (line.find_first_not_of(" \t\r") == std::string::npos) {
        warnUnreadLines(file, lineNumber);
        break;
      }
      if (everyNth && lineNumber % filter.m_n != 0) continue;
      ImportPoint point;
      int fields = 0;
      if (!readRow(line, columns, point, rowValues, fields)) {
        utMessage(MSG_ERROR, lineText("An error occurred in line %d.", lineNumber) + " Import will be canceled.");
        return false;
      }
      // A short row ends the reading but not the import: the points before it are kept. Its own
      // values must not be, since rowValues may still hold numbers of the row before.
      if (fields < columns) {
        utMessage(MSG_WARNING, lineText("Line %d has fewer fields than the file has columns and was not imported.",
                                        lineNumber));
        break;
      }
      // Set before the area test, so that the importer can tell a file without data from one whose
      // points all lie outside. Points on the area's edge are kept.
      out.anyRead = true;
      if (area && (point.x < filter.m_areaXMin || point.x > filter.m_areaXMax || point.y < filter.m_areaYMin ||
                   point.y > filter.m_areaYMax))
        continue;
      out.points.push_back(std::move(point));
      for (std::size_t d = 0; d < dataSetColumns.size(); ++d)
        kept[d]->push_back(rowValues[static_cast<std::size_t>(dataSetColumns[d])]);
    }
    return true;
  }

 private:
  // Cuts the line's fields and reads them by their column's type; fields counts the fields cut.
  bool readRow(const std::string& line, int columns, ImportPoint& point, std::vector<float>& rowValues, int& fields) {
    const ETextImportOptions& options = mapping_.m_parseOptions;
    const int mapped = static_cast<int>(mapping_.m_columns.size());
    rest_ = line;
    for (fields = 0; fields < columns && tiGetNextField(line, rest_, field_, fields, options); ++fields) {
      if (fields >= mapped) continue;
      const std::string& type = mapping_.m_columns[static_cast<std::size_t>(fields)].m_type;
      if (type == kTiNotMapped) continue;
      tiStripQualifier(field_, options.m_qualifier);
      if (type == "X" || type == "Y" || (type == "Z" && is3D_)) {
        double& target = type == "X" ? point.x : type == "Y" ? point.y : point.z;
        if (!ioReadDouble(field_, target)) return false;
      } else if (type == "Label") {
        for (char c : field_)
          if (c != '"') point.label += c;
      } else if (type == "Data set") {
        if (!ioReadFloat(field_, rowValues[static_cast<std::size_t>(fields)])) return false;
      } else {
        // A Z column in a 2D import ends here too, and the caller then cancels the import.
        return false;
      }
    }
    return true;
  }

  // An empty line ends the data; rows written after it are not silently lost.
  static void warnUnreadLines(std::FILE* file, int emptyLine) {
    std::string rest;
    while (tiReadLine(file, rest)) {
      if (rest.find_first_not_of(" \t\r") != std::string::npos) {
        utMessage(MSG_WARNING, lineText("The lines after line %d were not read.", emptyLine));
        return;
      }
    }
  }

  const ETextImportMapping& mapping_;
  bool is3D_;
  std::string rest_, field_;  // reused from line to line
};

scatterrec* makeSet(const ETextImportMapping& mapping, bool is3D, const std::vector<ImportPoint>& points,
                    const std::vector<unsigned char>& active) {
  scatterlisttype& list = is3D ? scGet3DScatterList() : scGet2DScatterList();
  scatterrec* set = is3D ? scCreate3DScatterSet(list, true) : scCreateScatterSet(list, true);
  if (!set) return nullptr;
  scSetScatterSetName(set, mapping.m_objectName);
  scSetScatterSetVisible(set, true, true);
  int id = 0;
  for (const ImportPoint& p : points) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, true);
    // Ids run from 1 in reading order, so the flag of a vertex is at its id less one.
    v->id = ++id;
    v->x = p.x, v->y = p.y, v->z = p.z;
    v->name = p.label;
    if (!active[static_cast<std::size_t>(id - 1)]) v->flags &= static_cast<unsigned char>(~VERTEX_ACTIVE);
  }
  return set;
}

// One dataset of a name: a step per column at the column's time, sorted by time; dated columns
// give the dataset their earliest date as reference time.
EDataSetList::ScalarSteps makeSteps(const std::string& name, const std::vector<int>& columns,
                                    const ETextImportMapping& mapping, const ReadPoints& read) {
  const ETextImportOptions& options = mapping.m_parseOptions;
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  const EImportColumn& first = mapping.m_columns[static_cast<std::size_t>(columns.front())];
  double offset = 0;
  if (first.m_timeIsDate) {
    // The earliest date becomes the reference time and the steps count from it: dates 37000.5 and
    // 37001.5 give times 0 and 1. The first column decides for the whole data set whether its
    // times are dates.
    offset = first.m_time;
    for (int c : columns) offset = std::min(offset, mapping.m_columns[static_cast<std::size_t>(c)].m_time);
    steps.refTime = offset;
  }
  std::vector<int> order = columns;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return mapping.m_columns[static_cast<std::size_t>(a)].m_time < mapping.m_columns[static_cast<std::size_t>(b)].m_time;
  });
  for (int c : order) {
    const std::vector<float>& values = read.values.at(c);
    std::vector<unsigned char> flags(values.size(), 1);
    // Starting the wrong way round lets the first usable value set both. No-data values are kept
    // out of the range but stay in the step's values.
    float low = kFloatMax, high = -kFloatMax;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (options.m_useNoData && isNoData(values[i], options.m_noDataValue)) {
        flags[i] = 0;
        continue;
      }
      low = std::min(low, values[i]);
      high = std::max(high, values[i]);
    }
    steps.times.push_back(mapping.m_columns[static_cast<std::size_t>(c)].m_time - offset);
    steps.values.push_back(values);
    steps.minima.push_back(low);
    steps.maxima.push_back(high);
    if (options.m_useNoData) steps.flags.push_back(std::move(flags));
  }
  if (options.m_useNoData) steps.nc = static_cast<int>(read.points.size());
  return steps;
}

}  // namespace

bool daImportScatterPointFile(const std::string& fileName, const ETextImportMapping& mapping, bool is3D) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "The file could not be opened for reading.");
    return false;
  }
  EWaitCursor wait;
  wait.Begin();
  ReadPoints read;
  if (!ScatterReader(mapping, is3D).Read(file.get(), fileName, read)) return false;
  if (read.points.empty()) {
    utMessage(MSG_WARNING, read.anyRead ? "No point lay inside the filter area." : "The file holds no points to import.");
    return false;
  }

  std::map<std::string, std::vector<int>> dataSets;  // ascending by name, columns in file order
  // Columns that share a name become steps of one data set: two columns named "conc" at times 0
  // and 10 give one data set with two steps.
  for (const auto& [column, values] : read.values)
    dataSets[mapping.m_columns[static_cast<std::size_t>(column)].m_dataSetName].push_back(column);
  std::vector<unsigned char> active(read.points.size(), 1);
  if (mapping.m_parseOptions.m_useNoData) {
    // One no-data value in one column is enough to make the point inactive for the whole set,
    // while the flags of makeSteps mark it just in the step concerned.
    for (const auto& [column, values] : read.values)
      for (std::size_t i = 0; i < values.size(); ++i)
        if (isNoData(values[i], mapping.m_parseOptions.m_noDataValue)) active[i] = 0;
  }

  scatterrec* set = makeSet(mapping, is3D, read.points, active);
  if (!set) return false;
  for (const auto& [name, columns] : dataSets) scNewScatterDataSet(*set, makeSteps(name, columns, mapping, read));
  if (functionrec* first = set->points.scalars.head()) set->points.scalars.SetActive(first);
  // Must follow the data sets: their values are one per point read, duplicates included, and would
  // not line up with a shortened vertex list.
  scRemoveDuplicatePoints(*set, !is3D);
  wait.End();
  scComputeScatterSetCenter(set);
  fnRefreshActiveFunction(false, is3D ? SCATTER_KIND_3D : SCATTER_KIND_2D);
  functionrec* activeDataSet = set->points.scalars.GetActive(false);
  if (!is3D && activeDataSet) scAddDataSet(activeDataSet, set);
  vrLoadActiveScalars(set->points);
  set->rebuildLists = SCATTER_REBUILD_ALL;
  drRequestRedraw(0);
  return true;
}
