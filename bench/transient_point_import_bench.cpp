// Importing 10^5 dated rows of "Flow rate TS" for 100 named points of the active coverage, against
// inserting the same values into 100 series with xyInsertPoint. The target: within 3x of the inserts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/RowDateTime.h"
#include "io/textimport/TransientFeatureImport.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"

namespace {

// kRows divides evenly by kPoints, so each point gets one row on each of 100000 / 100 = 1000 days.
constexpr int kRows = 100000, kPoints = 100;

// Uses months of 28 days and years of 12 * 28 = 336 days, so each day number gives a valid,
// distinct date, in rising order. Day 0 is 1/1/2000, day 336 is 1/1/2001 and day 999, the last one
// used, is 12/20/2002.
std::string dateOf(int day) {
  return std::to_string(1 + (day / 28) % 12) + "/" + std::to_string(1 + day % 28) + "/" +
         std::to_string(2000 + day / 336);
}

// Row i: point W(i % 100) on day i / 100, value i.
const std::string& tableFile() {
  // The static's initializer writes the file on the first call; later calls only return the path.
  // The process id in the name keeps simultaneous runs apart.
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("zelt-transient-points-" + std::to_string(::getpid()) + ".csv"))
            .string();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fprintf(out, "Name,Date,Time,Flow\n");
    for (int i = 0; i < kRows; ++i)
      std::fprintf(out, "W%d,%s,12:00:00,%d\n", i % kPoints, dateOf(i / kPoints).c_str(), i);
    std::fclose(out);
    return file;
  }();
  return path;
}

void makeCoverage() {
  ptResetTree();
  fcDeleteAllCoverageAtts();
  fcInstallAttributeLayer();
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  item->GetModel()->m_model = "MODFLOW";
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  atts.SetBcTypes({"Wells"});
  // The tables are rebuilt once the boundary condition type is set, and only then is the point
  // table fetched and filled.
  atts.RebuildTables();
  EAttTable& table = *atts.GetTable(FK_POINT);
  for (int i = 0; i < kPoints; ++i) {
    fpointrec* point = nullptr;
    const Point3d at{double(i), 0.0, 0.0};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    // The names W0 to W99 must match those in the table file, since the rows identify their points
    // by name. The row is found by the feature's id.
    table.SetStringValueByName(table.FindRowById(point->info->id), "Name", "W" + std::to_string(i));
  }
  // The import call is given no coverage, so the one it should fill has to be made active first.
  feSetActiveCoverage(coverage, false);
}

ETextImportMapping mapping() {
  ETextImportMapping m;
  m.m_kind = kTiTransientPoint;
  m.m_parseOptions.m_delimiters = TI_COMMA;
  m.m_parseOptions.m_startRow = 1;
  m.m_parseOptions.m_headingRow = 1;
  // The extra line is the heading.
  m.m_parseOptions.m_lineCount = kRows + 1;
  // The types follow the order of the file's columns: Name, Date, Time, Flow.
  for (const char* type : {"Name", "Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "Flow rate TS"}) {
    EImportColumn column;
    column.m_type = type;
    m.m_columns.push_back(column);
  }
  return m;
}

void BM_TransientPointImportAgainstInserts(benchmark::State& state) {
  RecordingUserInterface ui;  // the step question is answered No
  makeCoverage();
  const ETextImportMapping columns = mapping();
  std::vector<double> days(kRows / kPoints);
  // Parses the same date and time text that the file holds, so the inserts use the import's times
  // without paying for parsing in the loop.
  for (int d = 0; d < static_cast<int>(days.size()); ++d) days[d] = *tiParseUserDateTime(dateOf(d) + " 12:00:00");
  std::vector<int> series(kPoints);
  // Stays false after one failed import, and the && then skips the later ones.
  bool imported = true;
  timeAgainstReference(
      state, [] { xyDeleteAllSeries(); },
      [&] { imported = imported && daiImportTransientPointData(tableFile(), columns); },
      [&] {
        // Deleting the series invalidates the old ids, so each is replaced by that of a new, empty
        // series.
        xyDeleteAllSeries();
        for (int& id : series) id = xyNewSeries(XY_NO_LIST, nullptr, nullptr, 0, "W");
      },
      [&] {
        // Splits i as the file does: i = 250 goes to series 50 on day 2 with value 250.
        for (int i = 0; i < kRows; ++i) xyInsertPoint(series[i % kPoints], days[i / kPoints], i);
      });
  if (!imported) state.SkipWithError("the import failed");
  xyDeleteAllSeries();
  std::filesystem::remove(tableFile());
}
BENCHMARK(BM_TransientPointImportAgainstInserts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
