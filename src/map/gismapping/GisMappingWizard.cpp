/*
 * Leads the user from the collected GIS records to finished feature objects. Start collects the
 * records and decides whether there is anything to map, the pages let a target be chosen for every
 * field, and Finish converts the sources and carries the values over. Pages and kinds are tied by
 * number: kind 0, 1 or 2 (points, arcs, polygons) belongs to page kind + 1. Grid and mapping both
 * rest on the column numbers of BuildKindSources, so a name chosen in a grid column reaches the
 * field shown there.
 */
#include "map/gismapping/GisMappingWizard.h"

#include "base/Messages.h"
#include "map/gismapping/AttributeMappingTargets.h"
#include "map/gismapping/FeatureConversion.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"

namespace {

constexpr const char* kNoRecords = "Shapefiles have no records";
constexpr const char* kWizardTitle = "GIS to Feature Objects Wizard";

struct PageTexts {
  const char* title;
  const char* subtitle;
};

// Indexed directly by m_page, so the order here must follow the page numbers.
constexpr PageTexts kPageTexts[] = {
    {"Welcome to the GIS to Feature Objects mapping Wizard!", "This helps you map shapefile data to feature objects."},
    {"Point Attributes Mapping:  ", "Select which point attributes to map to available fields:"},
    {"Arc Attributes Mapping:  ", "Select which arc attributes to map to available fields:"},
    {"Polygon Attributes Mapping:  ", "Select which polygon attributes to map to available fields:"},
    {"Finished!", "Click the 'Finish' button to generate feature objects."},
};

}  // namespace

bool EGISMappingWizard::Start() {
  // Has to come first: it fills m_collected, m_present and the field names that the rest relies
  // on.
  if (!Collect()) return false;
  feGetCoverageAttributeNames(m_coverage, mappingChoices[0], mappingChoices[1], mappingChoices[2]);
  if (AsksForAnyEntry() && m_collected.empty()) {
    utMessage(MSG_WARNING, kNoRecords);
    return false;
  }
  if (m_present[0] || m_present[1] || m_present[2]) return true;
  // Sources that ask for any entry were warned about an empty collection above; here they hold
  // only entries of no mappable kind and end without a message.
  if (!AsksForAnyEntry()) utMessage(MSG_WARNING, kNoRecords);
  return false;
}

void EGISMappingWizard::SaveMappingColumn(int page, std::vector<std::string> names) {
  // The names must be in the order of the grid's columns, because they become the targetNames that
  // firstColumn points into. Pages without a grid are ignored.
  if (page >= kGisPagePoints && page <= kGisPagePolygons) m_kinds[page - 1].committedMapping = std::move(names);
}

int EGISMappingWizard::NextPage() const {
  if (m_page == kGisPageFinished) return m_page;
  // Pages of absent kinds are passed over: with points and polygons only, the points page leads to
  // the polygons page and that one to the finished page.
  for (int page = m_page + 1; page <= kGisPagePolygons; ++page)
    if (m_present[page - 1]) return page;
  return kGisPageFinished;
}

int EGISMappingWizard::BackPage() const {
  if (m_page == kGisPageWelcome) return m_page;
  for (int page = m_page - 1; page >= kGisPagePoints; --page)
    if (m_present[page - 1]) return page;
  return kGisPageWelcome;
}

void EGISMappingWizard::Next() { m_page = NextPage(); }

void EGISMappingWizard::Back() { m_page = BackPage(); }

std::string EGISMappingWizard::WindowTitle() const {
  // One step per present kind plus the finished page. With points and polygons only, there are 3
  // steps, and the polygons page is 1 + 0 + 1 = step 2.
  const int steps = int(m_present[0]) + int(m_present[1]) + int(m_present[2]) + 1;
  int step = 0;
  switch (m_page) {
    case kGisPageWelcome: return kWizardTitle;
    case kGisPagePoints: step = 1; break;
    case kGisPageArcs: step = int(m_present[0]) + 1; break;
    case kGisPagePolygons: step = int(m_present[0]) + int(m_present[1]) + 1; break;
    default:
      return std::string(kWizardTitle) + " -- Step " + std::to_string(steps) + " of " + std::to_string(steps) +
             " (Finished)";
  }
  return std::string(kWizardTitle) + " -- Step " + std::to_string(step) + " of " + std::to_string(steps);
}

std::string EGISMappingWizard::PageTitle() const {
  std::string title = kPageTexts[m_page].title;
  if (GridShown() && m_coverage) title += m_coverage->GetName();
  return title;
}

std::string EGISMappingWizard::PageSubtitle() const { return kPageTexts[m_page].subtitle; }

void EGISMappingWizard::BuildKindSources(int kind) {
  KindPages& pages = m_kinds[kind];
  // Built once, by the first grid or by Finish; a second pass would append the same sources again.
  if (pages.built) return;
  pages.built = true;
  int previousFile = -1, column = 1, fileColumn = 1;
  for (const Collected& entry : m_collected) {
    if (entry.kind != kind) continue;
    // A new file opens a block of columns as wide as its field list, and its entries share the
    // block's first column. With 3 fields in the first file and 2 in the second, the entries get 1
    // and 4, and a third file would start at 6. Entries of one file are expected side by side; a
    // file that came back later would open another block.
    if (entry.file != previousFile) {
      fileColumn = column;
      if (entry.file >= 0 && std::size_t(entry.file) < m_fieldNames.size())
        column += static_cast<int>(m_fieldNames[std::size_t(entry.file)].size());
      previousFile = entry.file;
    }
    pages.sources.push_back(entry.source);
    pages.sourceFileIndex.push_back(entry.file);
    pages.firstColumn.push_back(fileColumn);
  }
}

giMappingGrid EGISMappingWizard::BuildGrid(int page) {
  giMappingGrid grid;
  if (page < kGisPagePoints || page > kGisPagePolygons) return grid;
  const int kind = page - 1;
  BuildKindSources(kind);
  const KindPages& pages = m_kinds[kind];
  int previousFile = -1;
  for (std::size_t k = 0; k < pages.sources.size(); ++k) {
    const int file = pages.sourceFileIndex[k];
    // The same change-of-file test as in BuildKindSources, so that the headings line up with
    // firstColumn. The two must be changed together.
    if (file != previousFile && file >= 0 && std::size_t(file) < m_fieldNames.size()) {
      const std::vector<std::string>& names = m_fieldNames[std::size_t(file)];
      grid.fieldNames.insert(grid.fieldNames.end(), names.begin(), names.end());
    }
    previousFile = file;
  }
  std::size_t entryIndex = 0;
  for (const Collected& entry : m_collected) {
    if (entry.kind != kind) continue;
    // Counts entries of this kind only, which is how pages.firstColumn is indexed.
    const std::size_t k = entryIndex++;
    // Full width for every record; cells outside the block of its own file stay blank.
    std::vector<std::string> row(grid.fieldNames.size());
    const std::vector<std::string> texts = RecordTexts(entry, page);
    const std::size_t fields = entry.file >= 0 && std::size_t(entry.file) < m_fieldNames.size()
                                   ? m_fieldNames[std::size_t(entry.file)].size()
                                   : 0;
    // Stopping at the file's field count keeps surplus texts out of the next file's block.
    for (std::size_t j = 0; j < texts.size() && j < fields; ++j) {
      const std::size_t column = std::size_t(pages.firstColumn[k] - 1) + j;
      if (column < row.size()) row[column] = texts[j];
    }
    grid.rows.push_back(std::move(row));
  }
  grid.choices = mappingChoices[kind];
  // Brings back the names saved earlier when the user returns to the page.
  grid.committedMapping = pages.committedMapping;
  return grid;
}

GISFeatureMapping EGISMappingWizard::KindMapping(int kind) const {
  const KindPages& pages = m_kinds[kind];
  GISFeatureMapping mapping;
  mapping.firstName = pages.firstColumn;
  mapping.sourceIndex = pages.sourceFileIndex;
  mapping.targetNames = pages.committedMapping;
  // Same order as firstName and sourceIndex, so one record number fits all three lists. The
  // objects are left for Finish to fill in.
  for (std::size_t source : pages.sources) mapping.sources.push_back(RecordSource(source));
  return mapping;
}

void EGISMappingWizard::Finish() {
  if (!(m_present[0] || m_present[1] || m_present[2])) return;
  SetMappingSource();
  EGISFeatureConversion& conversion = Conversion();
  for (int kind = 0; kind < 3; ++kind) {
    if (!m_present[kind]) continue;
    // Needed here too, since a kind whose grid was never built has no sources yet.
    BuildKindSources(kind);
    SetConversionSources(kind, m_kinds[kind].sources);
  }
  if (m_present[0]) {
    conversion.CreateFeaturePoints();
    GISFeatureMapping mapping = KindMapping(0);
    // A null pointer keeps its place in the list, so object i still belongs to record i.
    mapping.objects.assign(conversion.createdPoints.begin(), conversion.createdPoints.end());
    mapping.multipointObjects = conversion.extraMultipointPoints;
    Mapping().SetPointMapping(std::move(mapping));
    Mapping().MapPointAttributes();
  }
  if (m_present[1]) {
    conversion.CreateFeatureArcs();
    GISFeatureMapping mapping = KindMapping(1);
    mapping.objects.assign(conversion.createdArcs.begin(), conversion.createdArcs.end());
    Mapping().SetArcMapping(std::move(mapping));
    Mapping().MapArcAttributes();
    // Must follow the mapping, which walks the pointers in createdArcs: an arc removed earlier
    // would still be listed there.
    feRemoveDuplicateArcs(m_coverage, true);
  }
  if (m_present[2]) {
    conversion.CreateFeaturePolygons();
    GISFeatureMapping mapping = KindMapping(2);
    mapping.objects.assign(conversion.createdPolygons.begin(), conversion.createdPolygons.end());
    // Ties an outer ring to its record: a first shape with two outer rings and a second with one
    // give 0, 0, 1, and both polygons of the first get its values.
    mapping.polygonRecord = conversion.outerRingSource;
    Mapping().SetPolygonMapping(std::move(mapping));
    Mapping().MapPolygonAttributes();
  }
  FinishDrawing();
}
