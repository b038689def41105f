// A coverage's attribute set as a section of the conceptual-model file, and the table through
// which a section finds a coverage that was loaded under a new GUID.
#include <map>
#include <string>

#include "base/io/CardBlockReader.h"
#include "base/io/QuotableText.h"
#include "base/io/IoExceptions.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CoverageGuidTranslation.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

void writeSet(std::FILE* file, const char* keyword, const std::set<std::string>& set) {
  std::fprintf(file, "%s %d ", keyword, static_cast<int>(set.size()));
  for (const std::string& name : set) std::fprintf(file, "\"%s\" ", ioQuotable(name).c_str());
  std::fprintf(file, "\n");
}

// The count is only a claim: the names stop with the line.
void readSet(std::string& line, std::set<std::string>& set) {
  long n = 0;
  ioReadLong(line, n);
  std::string name;
  for (long i = 0; i < n; ++i) {
    ioReadToken(line, name);
    set.insert(name);
  }
}

void addGridColumn(EAttTable& polygons, const char* from, const char* to) {
  std::vector<double> values;
  if (!polygons.GetDoubleColumnValues(from, values)) return;
  EAttColumn column(AttColumnDescription{to, ATT_DOUBLE, ATT_EDIT_DOUBLE, 0});
  column.Resize(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) column.SetDoubleValue(static_cast<int>(i), values[i]);
  polygons.AddColumn(column);
}

constexpr int TABLE_ORDER[] = {FK_POINT, FK_ARC, FK_POLYGON, FK_ARCGROUP};

}  // namespace

void ECovAtts::WriteCards(std::FILE* file) const {
  const coveragerec* coverage = GetCoverage();
  if (!file || !coverage) return;
  std::fprintf(file, "BEGCOVATTS\n");
  std::fprintf(file, "COVGUID %s\n", m_coverageGuid.c_str());
  std::fprintf(file, "LAY %d %d\n", m_fromLayer, m_toLayer);
  std::fprintf(file, "DEFAULT_ELEV %s\n", ouFormatReal(coverage->GetDefaultElevation(), -1, 15, 0).c_str());
  std::fprintf(file, "VISIBLE %d\n", coverage->visible);
  std::fprintf(file, "INC %d\n", m_includeCoverage ? 1 : 0);
  std::fprintf(file, "BOUND %d\n", m_defineBoundary ? 1 : 0);
  std::fprintf(file, "HOR_ID %d\n", m_horizonId);
  std::fprintf(file, "OBSOPT %d\n", m_obsOption);
  std::fprintf(file, "COVTYPE \"%s\"\n", ioQuotable(m_coverageType).c_str());
  // Only a cleared flag needs the card: a fresh set starts with it on.
  if (!m_useForModflow) std::fprintf(file, "USEFORMF 0\n");
  if (const EConModKVX* model = GetConMod()) std::fprintf(file, "CONMOD %d\n", model->m_id);
  writeSet(file, "BCS", m_bcTypes);
  writeSet(file, "AREAL", m_arealTypes);
  writeSet(file, "OBS", m_obsTypes);
  for (const int kind : TABLE_ORDER) {
    const EAttTable& table = *GetTable(kind);
    if (table.GetNumColumns() == 0) continue;
    std::fprintf(file, "BEGTABLE %d\n", kind);
    table.WriteCards(file);
  }
  std::fprintf(file, "ENDCOVATTS\n");
}

bool ECovAtts::ReadCards(std::FILE* file, const std::string& path, double version) {
  if (!file) return false;
  const bool complete = ioReadCardBlock(file, path, "ENDCOVATTS", [&](const std::string& keyword, std::string& line) {
    coveragerec* coverage = GetCoverage();
    if (keyword == "COVGUID") {
      ioReadToken(line, m_coverageGuid);
      m_coverageGuid = fcTranslateCoverageGuid(m_coverageGuid);
    } else if (keyword == "LAY") {
      ioReadInt(line, m_fromLayer);
      ioReadInt(line, m_toLayer);
    } else if (keyword == "DEFAULT_ELEV" && coverage) {
      double z = 0.0;
      ioReadDouble(line, z);
      coverage->SetDefaultElevation(z);
    } else if (keyword == "VISIBLE" && coverage) {
      unsigned char on = 0;
      ioReadChar(line, on);
      coverage->SetVisible(on, true);
    } else if (keyword == "INC") {
      ioReadBool(line, m_includeCoverage);
    } else if (keyword == "BOUND") {
      ioReadBool(line, m_defineBoundary);
    } else if (keyword == "USEFORMF") {
      ioReadBool(line, m_useForModflow);
    } else if (keyword == "HOR_ID") {
      ioReadInt(line, m_horizonId);
    } else if (keyword == "OBSOPT") {
      ioReadInt(line, m_obsOption);
    } else if (keyword == "COVTYPE") {
      ioReadToken(line, m_coverageType);
    } else if (keyword == "BEGTABLE") {
      int kind = -1;
      ioReadInt(line, kind);
      EAttTable* table = GetTable(kind);
      if (!table) throw ioError("Invalid table id encountered.");
      table->ReadCards(file, path);
      return !std::feof(file);  // a table cut off by the end of the file has warned
    } else if (keyword == "BCS") {
      readSet(line, m_bcTypes);
    } else if (keyword == "AREAL") {
      readSet(line, m_arealTypes);
    } else if (keyword == "OBS") {
      readSet(line, m_obsTypes);
    } else if (keyword == "CONMOD") {
      long id = 0;
      ioReadLong(line, id);
      ETreeItemConMod* item = fcFindConModItem(static_cast<int>(id));
      if (item && coverage && coverage->treeItem) ptMoveItem(coverage->treeItem, item, nullptr);
    }
    return true;
  });
  if (complete && version < 1.0) {
    if (m_arealTypes.count("Top elev.")) addGridColumn(m_polygonTable, "Top elev.", "Grid Top elev.");
    if (m_arealTypes.count("Bottom elev.")) addGridColumn(m_polygonTable, "Bot. elev.", "Grid Bot. elev.");
    UpdateAllTables();
  }
  return true;
}
