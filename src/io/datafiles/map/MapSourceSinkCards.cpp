// The source/sink cards of older map files: each writes values of the current feature into the
// coverage's attribute set, or for a node into the reader's node table, which the coverage's arcs
// take over when the block ends.
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "plots/series/XYSeries.h"

namespace {

// The feature a card writes: a node, or a kind and id of the attribute set's tables.
struct SinkTarget {
  bool node = false;
  int kind = -1, id = -1;
};

SinkTarget resolveTarget(const MapReadState& state) {
  if (const fpointrec* point = state.curPoint)
    return point->type == 'n' ? SinkTarget{true, FK_NODE, point->info->id} : SinkTarget{false, FK_POINT, point->info->id};
  if (state.curArc) return {false, FK_ARC, state.curArc->id};
  // The universal polygon has no row, so cards on it write nothing.
  if (state.curPolygon && state.curCoverage && state.curPolygon != state.curCoverage->polygons.head)
    return {false, FK_POLYGON, state.curPolygon->id};
  return {};
}

// The node's last row of the node table, made when the node has none yet; a card that writes a type
// takes the node's first row once and appends a row of its own after that.
int nodeRow(MapReadState& state, ECovAtts& atts, int id, bool typed) {
  EAttTable& nodes = state.nodeTable;
  int last = nodes.GetNumRows() - 1;
  int lastId = -1;
  const bool ownRow = last >= 0 && nodes.GetIntValue(last, nodes.GetColumnIndex(ATT_ID_COLUMN), lastId) && lastId == id;
  if (!ownRow || (typed && state.nodeRowUsed)) {
    const bool fresh = !ownRow;
    atts.AddRowToTable(id, FK_NODE, nodes);
    last = nodes.GetNumRows() - 1;
    if (fresh) state.nodeRowUsed = false;
  }
  if (typed) state.nodeRowUsed = true;
  return last;
}

class SinkWriter {
 public:
  SinkWriter(MapReadState& state, ECovAtts& atts, SinkTarget target) : m_state(state), m_atts(atts), m_target(target) {}

  void Type(const std::string& type) {
    if (m_target.node) {
      m_row = nodeRow(m_state, m_atts, m_target.id, true);
      m_state.nodeTable.SetStringValueByName(m_row, m_atts.GetTypeColumnName(), type);
    } else if (EAttTable* table = m_atts.GetTable(m_target.kind)) {
      const int row = m_atts.FindRow(m_target.kind, m_target.id);
      if (row >= 0) table->SetStringValueByName(row, m_atts.GetTypeColumnName(), type);
    }
  }
  void Double(const std::string& column, double value) {
    if (m_target.node)
      m_state.nodeTable.SetDoubleValueByName(lastNodeRow(), column, value);
    else
      m_atts.SetDoubleValue(m_target.kind, m_target.id, column, value);
  }
  void Int(const std::string& column, int value) {
    if (m_target.node)
      m_state.nodeTable.SetIntValueByName(lastNodeRow(), column, value);
    else
      m_atts.SetIntValue(m_target.kind, m_target.id, column, value);
  }

 private:
  int lastNodeRow() {
    if (m_row < 0) m_row = nodeRow(m_state, m_atts, m_target.id, false);
    return m_row;
  }
  MapReadState& m_state;
  ECovAtts& m_atts;
  SinkTarget m_target;
  int m_row = -1;
};

// A copy of the file's series for the feature, or -1 (and the read's warning) when the file lacks it.
int seriesCopy(MapReadState& state, int fileId) {
  const int found = xyFindSeriesByFileId(fileId);
  const int copy = found == -1 ? -1 : xyCopySeries(found);
  if (copy == -1) state.seriesMissing = true;
  return copy;
}

// The switch, then a constant (non-zero switch) or a series file id; a field missing leaves the card
// without effect.
bool valueOrSeries(MapReadState& state, SinkWriter& writer, std::string& line, const std::string& column) {
  int constant = 0;
  if (!ioReadInt(line, constant)) return false;
  if (constant != 0) {
    double value = 0.0;
    if (!ioReadDouble(line, value)) return false;
    writer.Double(column, value);
    return true;
  }
  int fileId = 0;
  if (!ioReadInt(line, fileId)) return false;
  writer.Int(column + ATT_SERIES_SUFFIX, seriesCopy(state, fileId));
  return true;
}

// The 1-based species index of a per-species card; outside the file's species the read stops.
bool speciesColumn(MapReadState& state, std::string& line, const std::string& base, std::string& column) {
  int index = 0;
  if (!ioReadInt(line, index)) return false;
  const std::vector<EMtSpecies>& species = state.transport.species;
  if (index < 1 || static_cast<std::size_t>(index) > species.size()) {
    utMessage(MSG_ERROR, "feReadMapFile: species id is larger than the number of species");
    state.failed = true;
    return false;
  }
  column = species[static_cast<std::size_t>(index - 1)].name + " " + base;
  return true;
}

// The value-or-series field comes before the species index, so it is held until the column is known.
void speciesValue(MapReadState& state, SinkWriter& writer, std::string& line, const std::string& base) {
  int constant = 0, fileId = 0;
  double value = 0.0;
  if (!ioReadInt(line, constant) || !(constant != 0 ? ioReadDouble(line, value) : ioReadInt(line, fileId))) return;
  std::string column;
  if (!speciesColumn(state, line, base, column)) return;
  if (constant != 0)
    writer.Double(column, value);
  else
    writer.Int(column + ATT_SERIES_SUFFIX, seriesCopy(state, fileId));
}

void number(SinkWriter& writer, std::string& line, const std::string& column) {
  double value = 0.0;
  if (ioReadDouble(line, value)) writer.Double(column, value);
}

}  // namespace

bool feiReadSourceSinkCard(MapReadState& state, int card, std::string& line) {
  switch (card) {
    case MC_GENHHEAD: case MC_GENHCOND: case MC_DRAINCOND: case MC_DRAINELEV: case MC_RIVERSTAGE: case MC_RIVERCOND:
    case MC_RIVERELEV: case MC_SPECHCONC: case MC_SPECCCONC: case MC_MLSCONC: case MC_GENHCONC: case MC_RIVERCONC: break;
    default: return false;
  }
  ECovAtts* atts = fcGetCoverageAtts(state.curCoverage);
  const SinkTarget target = resolveTarget(state);
  if (!atts || target.kind == -1) return true;
  // The concentration cards take a node like a point: nodes have no point rows, so they write nothing there.
  const bool concentration = card == MC_SPECHCONC || card == MC_SPECCCONC || card == MC_MLSCONC;
  SinkWriter writer(state, *atts, concentration && target.node ? SinkTarget{false, FK_POINT, target.id} : target);
  switch (card) {
    case MC_GENHHEAD: writer.Type("gen. head"); valueOrSeries(state, writer, line, "Head-Stage"); break;
    case MC_GENHCOND: number(writer, line, "Cond."); break;
    case MC_DRAINCOND: number(writer, line, "Cond."); break;
    case MC_DRAINELEV: writer.Type("drain"); number(writer, line, "Bot. elev."); break;
    case MC_RIVERSTAGE: writer.Type("river"); valueOrSeries(state, writer, line, "Head-Stage"); break;
    // On a node the conductance goes to its last row, so that it reaches the river arcs at the block's end.
    case MC_RIVERCOND: number(writer, line, "Cond."); break;
    case MC_RIVERELEV: number(writer, line, "Bot. elev."); break;
    case MC_SPECHCONC: speciesValue(state, writer, line, "conc."); break;
    case MC_SPECCCONC: writer.Type("spec. conc."); speciesValue(state, writer, line, "conc."); break;
    case MC_MLSCONC: writer.Type("mass loading"); speciesValue(state, writer, line, "mass rate"); break;
    case MC_GENHCONC: case MC_RIVERCONC: speciesValue(state, writer, line, "conc."); break;
    default: break;
  }
  return true;
}
