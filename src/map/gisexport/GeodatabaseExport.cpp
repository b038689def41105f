/*
 * Creates a geodatabase and fills it with feature classes made from the coverages in the global
 * list. Run controls the order: spatial reference, workspace, edit session, the mapping question,
 * conversion, then saving the edits. ConvertCoverages walks the list and calls
 * CreateCoverageFeatureClass for each geometry kind that has data, and that builds the fields,
 * creates the class and hands the records to the feature writers. The answer to the question is
 * kept in m_mapAttributes, which AddAttributeFields reads later, so it has to be set before
 * conversion starts.
 */
#include "map/gisexport/GeodatabaseExport.h"

#include <algorithm>

#include "base/Messages.h"
#include "data/tree/Questions.h"
#include "gis/coords/CoordState.h"
#include "gis/map/SpatialReference.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/gisexport/GeodatabaseFeatures.h"
#include "platform/UserInterface.h"

namespace {

// The static is created at the first call, so a dialog can be installed even during static
// initialisation, whatever the order of the source files. Until then it is empty and tests as
// false.
GeodatabaseMappingDialog& mappingDialog() {
  static GeodatabaseMappingDialog dialog;
  return dialog;
}

// Releases the spatial reference on every path.
struct referenceholder {
  OGRSpatialReferenceH reference = nullptr;
  ~referenceholder() {
    if (reference) OSRRelease(reference);
  }
};

// The order in which a coverage's classes are created.
constexpr int kKinds[] = {AO_GEOMETRY_POINT, AO_GEOMETRY_POLYLINE, AO_GEOMETRY_POLYGON};

const char* suffixOf(int kind) {
  if (kind == AO_GEOMETRY_POINT) return "_point";
  if (kind == AO_GEOMETRY_POLYLINE) return "_line";
  return "_polygon";
}

// The first record of the polygon list is not exported, so polygons count as present only when a
// second one follows. A list of three records gives two features.
bool hasDataOf(const coveragerec* coverage, int kind) {
  if (kind == AO_GEOMETRY_POINT) return coverage->nodes.head || coverage->points.head;
  if (kind == AO_GEOMETRY_POLYLINE) return coverage->arcs.head != nullptr;
  return coverage->polygons.head && coverage->polygons.head->next;
}

// The attributes a coverage offers to a geodatabase for a kind: names, aliases and field types.
// Coverages offer none yet, so the classes carry the standard fields only.
struct exportattributes {
  std::vector<std::string> names;
  std::vector<std::string> aliases;
  std::vector<OGRFieldType> types;
};

exportattributes exportAttributesOf(const coveragerec*, int) { return {}; }

}  // namespace

void giSetGeodatabaseMappingDialog(GeodatabaseMappingDialog dialog) { mappingDialog() = std::move(dialog); }

// "  Shore line " has its first non-blank at 2 and its last at 11, so 10 characters are kept and
// the result is "Shore_line".
std::string giFeatureClassBaseName(const std::string& coverageName) {
  const char* blanks = " \t\r\n\v\f";
  const std::size_t first = coverageName.find_first_not_of(blanks);
  // A name of blanks only ends here; going on would pass npos to substr, which throws.
  if (first == std::string::npos) return "";
  std::string name = coverageName.substr(first, coverageName.find_last_not_of(blanks) - first + 1);
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

HRESULT GeodatabaseExport::Run() {
  // Declared before the workspace, so it is destroyed after it: the reference outlives the
  // workspace that the dataset ties it to.
  referenceholder reference;
  const HRESULT built = aoBuildSpatialReference(csGetProjectCoordSys(), reference.reference);
  if (aoFailed(built)) {
    utMessage(MSG_ERROR, "Could not create spatial reference, check coordinate system");
    return E_FAIL;
  }
  GDALDriverH factory = nullptr;
  HRESULT result = aoAccessWorkspaceFactory(factory);
  std::unique_ptr<aoWorkspace> workspace;
  // Runs only when the driver was found, so a single test afterwards covers both steps.
  if (!aoFailed(result)) result = aoCreateAccessWorkspace(factory, m_folder, m_name, workspace);
  if (aoFailed(result)) return result;

  // The workspace closes on every path from here, so a failed export leaves no half-open geodatabase.
  result = aoStartEditing(*workspace);
  if (aoFailed(result)) {
    utMessage(MSG_ERROR, "Could not connect to feature dataset");
    return result;
  }
  // Holds plain pointers to the workspace and the reference and owns neither, so it must not be
  // used beyond this function.
  const aoFeatureDataset dataset{workspace.get(), m_name, reference.reference};
  bool answer = false;
  utAskYesNoBool(MSG_QUESTION,
                 "Do you wish to specify which coverage attributes will be mapped to the geodatabase?  If not, all "
                 "attributes will be automatically mapped.",
                 &answer, nullptr);
  m_mapAttributes = answer;
  ConvertCoverages(dataset);
  return aoSaveEdits(*workspace);
}

HRESULT GeodatabaseExport::ConvertCoverages(const aoFeatureDataset& dataset) {
  // Nothing in the loop returns early, so the matching call with 0 at the end is reached.
  utWaitCursor(1);
  HRESULT result = S_OK;
  for (const coveragerec* coverage = feCoverageList.head; coverage; coverage = coverage->next) {
    userInterface().setStatusBarMessage("Converting " + coverage->GetName() + " coverage to feature class(es).", 1);
    const std::string base = giFeatureClassBaseName(coverage->GetName());
    for (int kind : kKinds) {
      // A kind without records gets no feature class at all, rather than an empty one.
      if (!hasDataOf(coverage, kind)) continue;
      OGRLayerH featureClass = nullptr;
      result = CreateCoverageFeatureClass(coverage, base + suffixOf(kind), kind, dataset, featureClass);
    }
    userInterface().clearStatusBarMessage();
  }
  utWaitCursor(0);
  return result;
}

HRESULT GeodatabaseExport::CreateCoverageFeatureClass(const coveragerec* coverage, const std::string& name, int kind,
                                                      const aoFeatureDataset& dataset, OGRLayerH& out) {
  aoFeatureClassFields fields;
  HRESULT result = aoBuildFeatureClassFields(kind, fields, false, false);
  if (!aoFailed(result)) AddAttributeFields(coverage, kind, fields);
  result = aoCreateFeatureClassInDataset(name, dataset, fields, out);
  if (aoFailed(result)) return result;
  // Nodes and free points share one class, the nodes written first.
  if (kind == AO_GEOMETRY_POINT) {
    result = aoWriteFeaturePoints(out, coverage->nodes.head);
    return aoWriteFeaturePoints(out, coverage->points.head);
  }
  if (kind == AO_GEOMETRY_POLYLINE) return aoWriteFeatureArcs(out, coverage->arcs.head);
  // Starts at the second record, as hasDataOf counts them. The caller must have checked hasDataOf,
  // because head is followed here without a test.
  return aoWriteFeaturePolygons(out, coverage->polygons.head->next);
}

HRESULT GeodatabaseExport::AddAttributeFields(const coveragerec* coverage, int kind, aoFeatureClassFields& fields) {
  // Attributes are numbered 0, 1, 2 for points, lines and polygons, while the mapping dialog is
  // given the geometry kind itself. The two numberings must not be mixed.
  const int attributeKind = kind == AO_GEOMETRY_POINT ? 0 : kind == AO_GEOMETRY_POLYLINE ? 1 : 2;
  const exportattributes attributes = exportAttributesOf(coverage, attributeKind);
  std::vector<std::string> names = attributes.names;
  std::vector<std::string> mapped;
  // The mapped names replace the full list only if the user asked for mapping, a dialog is
  // installed and it returned true. Otherwise all names are kept.
  if (m_mapAttributes && mappingDialog() && mappingDialog()(coverage, kind, names, mapped)) names = mapped;
  // Names and types pair up by index, so an unmapped attribute must keep its place in the list.
  // With names "Not mapped", "Depth" and types integer, real, only "Depth" is added, as real. The
  // shorter list ends the loop, so an empty type list adds nothing.
  for (std::size_t i = 0; i < names.size() && i < attributes.types.size(); ++i)
    if (names[i] != "Not mapped") fields.attributes.emplace_back(names[i], attributes.types[i]);
  return S_OK;
}

HRESULT aoExportCoveragesToGeodatabase(const std::string& folder, const std::string& name) {
  GeodatabaseExport exportRecord(folder, name);
  return exportRecord.Run();
}
