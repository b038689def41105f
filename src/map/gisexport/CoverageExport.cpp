/*
 * Exports a coverage's points, arcs and polygons to separate shapefiles named after one chosen
 * path. Planning comes first: it settles the coverage, splits the path into folder and prefix, and
 * records which kinds have data. Running the plan asks once about files that would be replaced,
 * then calls one exporter per ticked kind. The three exporters share a template that writes a
 * shape and a table record per feature and differ only in the list, the shape writer and the id
 * they pass. Kinds are indexed 0 points, 1 arcs, 2 polygons in the suffixes, the plan's arrays and
 * the exporter table, so these must keep the same order.
 */
#include "map/gisexport/CoverageExport.h"

#include <filesystem>
#include <functional>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/gisexport/CoverageShapefiles.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr const char* kSuffixes[] = {"_pts.shp", "_arcs.shp", "_polys.shp"};

// Writes one shape and one dBase record per feature, then finishes the trio.
template <class Feature>
bool exportFeatures(const coveragerec* coverage, const std::string& folder, const std::string& fileName, int kind,
                    Feature* first, std::function<bool(shapefilepair&, const Feature*)> writeShape,
                    std::function<int(const Feature*)> idOf) {
  shapefiletrio trio;
  if (!giOpenShapefileTrio(coverage, folder, fileName, kind, trio)) return false;
  int record = 0;
  // The record number advances with the feature, so shape and attribute rows stay in step, counted
  // from 0.
  for (const Feature* feature = first; feature; feature = feature->next, ++record) {
    // A failed shape ends the export of this kind; both files are closed before leaving, since
    // nothing after this would close them.
    if (!writeShape(trio.shapes, feature)) {
      giiCloseShapefile(trio.shapes);
      giCloseDBaseFile(trio.table);
      return false;
    }
    giWriteFeatureAttributes(coverage, trio, kind, idOf(feature));
    giWriteDBaseRecord(*trio.table, record);
  }
  if (!giiFinishShapefile(trio.shapes)) {
    giCloseDBaseFile(trio.table);
    return false;
  }
  // The dBase header carries the number of records, so it is written after them. Its result is
  // kept aside so that the table is closed even when the header failed; the projection is written
  // only if both succeeded.
  const bool header = giWriteDBaseHeader(*trio.table);
  return giCloseDBaseFile(trio.table) && header && giWriteShapefileProjection(folder, fileName);
}

// A point without a feature part has no id of its own and is written with 0.
int pointId(const fpointrec* p) { return p->info ? p->info->id : 0; }

bool fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool giExportPointsToShapefile(const coveragerec* coverage, const std::string& folder, const std::string& fileName) {
  return exportFeatures<fpointrec>(coverage, folder, fileName, FK_POINT, coverage->points.head, giiWritePointRecord,
                                   pointId);
}

bool giExportArcsToShapefile(const coveragerec* coverage, const std::string& folder, const std::string& fileName) {
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  // The elevation column exists only for the length of the export. It is taken out again whether
  // or not the writing succeeded, but only if this call added it.
  const bool added = atts && atts->AddArcElevationColumn(coverage);
  const bool written = exportFeatures<farcrec>(coverage, folder, fileName, FK_ARC, coverage->arcs.head,
                                               giiWriteArcRecord, [](const farcrec* a) { return a->id; });
  if (added) atts->RemoveArcElevationColumn();
  return written;
}

bool giExportPolygonsToShapefile(const coveragerec* coverage, const std::string& folder,
                                 const std::string& fileName) {
  // The list's first polygon record is skipped, so a list with that record alone exports no
  // polygons.
  fpolyrec* first = coverage->polygons.head ? coverage->polygons.head->next : nullptr;
  return exportFeatures<fpolyrec>(coverage, folder, fileName, FK_POLYGON, first, giiWritePolygonRecord,
                                  [](const fpolyrec* p) { return p->id; });
}

bool giPlanCoverageExport(const std::string& path, coveragerec* coverage, coverageexportplan& plan) {
  plan = coverageexportplan{};
  plan.coverage = coverage ? coverage : feGetActiveCoverage();
  if (!plan.coverage) {
    utMessage(MSG_ERROR, "Nothing to export.");
    return false;
  }
  // Both kinds of slash separate folders, and the folder keeps its last one so that names can
  // simply be appended. The path out/wells.shp gives folder out/, prefix wells and the point file
  // wells_pts.shp.
  const std::size_t slash = path.find_last_of("/\\");
  plan.folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  plan.prefix = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last extension goes, and it is looked for in the name alone, so a dot in a folder
  // name does no harm: site.v2.shp becomes site.v2.
  const std::size_t dot = plan.prefix.find_last_of('.');
  if (dot != std::string::npos) plan.prefix.resize(dot);
  for (int kind = 0; kind < 3; ++kind) plan.fileNames[kind] = plan.prefix + kSuffixes[kind];
  const coveragerec* c = plan.coverage;
  plan.has = {c->points.head || c->nodes.head, c->arcs.head != nullptr,
              c->polygons.head && c->polygons.head->next};
  // Each kind with data starts out ticked; the run tests both arrays, so ticking a kind without
  // data has no effect.
  plan.checked = plan.has;
  return true;
}

// Needs one to three names, which the caller ensures by asking only when a file exists and by
// having three kinds. Three names read as a, b, and c.
std::string giExistingFilesQuestion(const std::vector<std::string>& names) {
  if (names.size() == 1) return "The file " + names[0] + " already exists. Do you want to replace the existing file?";
  std::string list = names[0];
  if (names.size() == 2)
    list += " and " + names[1];
  else
    list += ", " + names[1] + ", and " + names[2];
  return "The files " + list + " already exist. Do you want to replace the existing files?";
}

bool giRunCoverageExport(const coverageexportplan& plan) {
  std::vector<std::string> existing;
  for (int kind = 0; kind < 3; ++kind)
    if (plan.checked[kind] && plan.has[kind] && fileExists(plan.folder + plan.fileNames[kind]))
      existing.push_back(plan.fileNames[kind]);
  if (!existing.empty()) {
    MessageBoxRequest question;
    question.text = giExistingFilesQuestion(existing);
    question.caption = ouApplicationName();
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNo;
    // Any answer but Yes stops the run before a file is written, so the kinds are exported
    // together or not at all.
    if (ouMessageBox(question) != IDYES) return false;
  }
  EWaitCursor busy;
  busy.Begin();
  using Exporter = bool (*)(const coveragerec*, const std::string&, const std::string&);
  const Exporter exporters[] = {giExportPointsToShapefile, giExportArcsToShapefile, giExportPolygonsToShapefile};
  bool all = true;
  // The exporter stands to the left of the && so that it runs even after an earlier kind failed;
  // the result is true only if each one succeeded.
  for (int kind = 0; kind < 3; ++kind)
    if (plan.checked[kind] && plan.has[kind])
      all = exporters[kind](plan.coverage, plan.folder, plan.fileNames[kind]) && all;
  setProjectModifiedFlags(0x1, 1);
  return all;
}
