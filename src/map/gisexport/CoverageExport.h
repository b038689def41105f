#pragma once
// A coverage exported as up to three shapefiles, one per feature kind (prefix + "_pts.shp",
// "_arcs.shp", "_polys.shp"), each with a dBase table of the features' attribute values. The plan
// is what the export dialog shows; running it asks before replacing files and runs the exporters.
#include <array>
#include <string>
#include <vector>

class coveragerec;

enum CoverageExportKind { EXPORT_POINTS = 0, EXPORT_ARCS = 1, EXPORT_POLYGONS = 2 };

struct coverageexportplan {
  coveragerec* coverage = nullptr;
  std::string folder;  // the path up to its file name, separator included
  std::string prefix;  // the file name without its extension
  std::array<std::string, 3> fileNames;
  std::array<bool, 3> has{};      // the coverage has points (or nodes), arcs, polygons
  std::array<bool, 3> checked{};  // the kinds to write; those the coverage lacks are never written
};

// The plan of exporting the coverage (the active one for null) to the path. False after the error
// "Nothing to export." when there is no coverage.
bool giPlanCoverageExport(const std::string& path, coveragerec* coverage, coverageexportplan& plan);
// "The file a.shp already exists. Do you want to replace the existing file?" and its plural forms.
std::string giExistingFilesQuestion(const std::vector<std::string>& names);
// Asks before replacing existing files (No: nothing written, false), then runs the exporter of each
// checked kind the coverage has and marks the project modified.
bool giRunCoverageExport(const coverageexportplan& plan);

// The exporters: the trio, one shape and one dBase record per feature in list order, the finish.
// False after the writer's message; files written so far stay on disk.
bool giExportPointsToShapefile(const coveragerec* coverage, const std::string& folder, const std::string& fileName);
// The arc table carries the temporary real column "Arc_elev" (start node z) while it runs.
bool giExportArcsToShapefile(const coveragerec* coverage, const std::string& folder, const std::string& fileName);
bool giExportPolygonsToShapefile(const coveragerec* coverage, const std::string& folder, const std::string& fileName);
