/*
 * Puts the values of map file cards into attribute tables. A card's target is resolved from the
 * feature being read, and a SinkWriter then sends each value either to the node table held in the
 * read state, where a node may have several rows, or to the coverage's own table for that kind of
 * feature. Along the way the state records which node rows and arcs were given a conductance.
 * feiCarryNodeConductances uses those records afterwards to fill in arcs that had none, so it must
 * run once the coverage's cards have been read.
 */
#include "io/datafiles/map/MapCardValues.h"

#include <map>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/CalibrationTargets.h"
#include "plots/series/XYSeries.h"

namespace {

// Both the recording of conductances in SinkWriter::Double and the later carry to arcs depend on
// this exact column name.
constexpr const char* kConductance = "Cond.";

// The node's last row of the node table, made when the node has none yet; a card that writes a type
// takes the node's first row once and appends a row of its own after that.
int nodeRow(MapReadState& state, ECovAtts& atts, bool typed) {
  EAttTable& nodes = state.nodeAtts;
  int last = nodes.GetNumRows() - 1;
  int lastId = -1;
  // Looks at the table's last row alone, so a node's cards must come together; a node returned to
  // after another one starts a new row.
  const bool ownRow =
      last >= 0 && nodes.GetIntValue(last, nodes.GetColumnIndex(ATT_ID_COLUMN), lastId) && lastId == state.curNodeId;
  // For a new node, a first typed card makes a row and a second typed card appends another. If an
  // untyped value made the row, the first typed card takes that row over.
  if (!ownRow || (typed && state.nodeRowUsed)) {
    atts.AddRowToTable(state.curNodeId, FK_NODE, nodes);
    last = nodes.GetNumRows() - 1;
    // The flag describes the current node, so it is cleared when a row is made for a different
    // one.
    if (!ownRow) state.nodeRowUsed = false;
  }
  if (typed) state.nodeRowUsed = true;
  return last;
}

// The 1-based species index of a per-species card; outside the file's species the read stops.
bool speciesColumn(MapReadState& state, std::string& line, const std::string& base, std::string& column) {
  int index = 0;
  if (!ioReadInt(line, index)) return false;
  const std::vector<EMtSpecies>& species = state.speciesList();
  // Testing for less than 1 first keeps a negative index from becoming a huge unsigned one.
  if (index < 1 || static_cast<std::size_t>(index) > species.size()) {
    utMessage(MSG_ERROR, "feReadMapFile: species id is larger than the number of species");
    state.failed = true;
    return false;
  }
  // With species A and B, index 2 and base "Conc." give the column "B Conc.".
  column = species[static_cast<std::size_t>(index - 1)].name + " " + base;
  return true;
}

}  // namespace

SinkTarget feiResolveSinkTarget(const MapReadState& state) {
  if (const fpointrec* point = state.curPoint)
    return point->type == 'n' ? SinkTarget{true, FK_NODE, point->info->id} : SinkTarget{false, FK_POINT, point->info->id};
  if (state.curArc) return {false, FK_ARC, state.curArc->id};
  // The polygon at the head of the coverage's list is never a target.
  if (state.curPolygon && state.curCoverage && state.curPolygon != state.curCoverage->polygons.head)
    return {false, FK_POLYGON, state.curPolygon->id};
  return {};
}

void feiNoteSinkType(MapReadState& state, const char* name) { state.sinkTypesSeen.insert(name); }

void SinkWriter::Type(const std::string& type) {
  if (m_target.node) {
    // Keeps the row in m_row, so values written later by this writer land beside the type. Values
    // written before Type may go to an earlier row of the node.
    m_row = nodeRow(m_state, m_atts, true);
    m_state.nodeAtts.SetStringValueByName(m_row, "Type", type);
  } else {
    String("Type", type);
  }
}

void SinkWriter::String(const std::string& column, const std::string& value) {
  if (m_target.node) {
    m_state.nodeAtts.SetStringValueByName(LastNodeRow(), column, value);
  } else if (EAttTable* table = m_atts.GetTable(m_target.kind)) {
    const int row = m_atts.FindRow(m_target.kind, m_target.id);
    // A feature without a row is left alone; no row is made for it here.
    if (row >= 0) table->SetStringValueByName(row, column, value);
  }
}

void SinkWriter::Double(const std::string& column, double value) {
  if (m_target.node) {
    const int row = LastNodeRow();
    // A row is recorded only when the value was really stored.
    if (m_state.nodeAtts.SetDoubleValueByName(row, column, value) && column == kConductance)
      m_state.nodeCondRows.insert(row);
  } else if (m_atts.SetDoubleValue(m_target.kind, m_target.id, column, value) && m_target.kind == FK_ARC &&
             column == kConductance) {
    m_state.arcCondIds.insert(m_target.id);
  }
}

void SinkWriter::Int(const std::string& column, int value) {
  if (m_target.node)
    m_state.nodeAtts.SetIntValueByName(LastNodeRow(), column, value);
  else
    m_atts.SetIntValue(m_target.kind, m_target.id, column, value);
}

int SinkWriter::LastNodeRow() {
  if (m_row < 0) m_row = nodeRow(m_state, m_atts, false);
  return m_row;
}

bool SinkWriter::ValueOrSeries(std::string& line, const std::string& column) {
  int constant = 0;
  if (!ioReadInt(line, constant)) return false;
  if (constant != 0) {
    double value = 0.0;
    if (!ioReadDouble(line, value)) return false;
    Double(column, value);
    return true;
  }
  int fileId = 0;
  if (!ioReadInt(line, fileId)) return false;
  // "0 12" copies the series with file id 12 and stores the copy's id, whereas "1 5.5" stores 5.5
  // in the column itself. A missing series stores -1 and still returns true.
  Int(column + ATT_SERIES_SUFFIX, feiSeriesCopy(m_state, fileId));
  return true;
}

// The value-or-series field comes before the species index, so it is held until the column is known.
void SinkWriter::SpeciesValue(std::string& line, const std::string& base) {
  int constant = 0, fileId = 0;
  double value = 0.0;
  if (!ioReadInt(line, constant) || !(constant != 0 ? ioReadDouble(line, value) : ioReadInt(line, fileId))) return;
  std::string column;
  // Checked before the series is copied, so a bad species index leaves no stray copy behind.
  if (!speciesColumn(m_state, line, base, column)) return;
  if (constant != 0)
    Double(column, value);
  else
    Int(column + ATT_SERIES_SUFFIX, feiSeriesCopy(m_state, fileId));
}

void SinkWriter::Number(std::string& line, const std::string& column) {
  double value = 0.0;
  if (ioReadDouble(line, value)) Double(column, value);
}

int feiSeriesCopy(MapReadState& state, int fileId) {
  const int found = xyGetSeriesIdByFileId(fileId);
  const int copy = found == -1 ? -1 : xyCopySeries(found);
  if (copy == -1) state.seriesMissing = true;
  return copy;
}

int feiConfidencePercent(double confidence) {
  // Written as a negated range so that NaN, which fails both comparisons, also gives 0.
  if (!(confidence > -1e6 && confidence < 1e6)) return 0;  // keeps the cast defined
  // Below 1 the value is a fraction: 0.5 gives 50, while 1.0 is already a percentage and gives 1.
  return static_cast<int>(confidence < 1.0 ? confidence * 100.0 : confidence);
}

void feiWriteTargetSpread(SinkWriter& writer, bool stdDevGiven, double given, int percent,
                          const std::string& stdDevColumn, const std::string& intervalColumn) {
  writer.Double(stdDevGiven ? stdDevColumn : intervalColumn, given);
  // The given value is stored by now; outside 1 to 99 the other column is simply not derived.
  if (percent < 1 || percent > 99) return;
  if (stdDevGiven)
    writer.Double(intervalColumn, TargetIntervalFromStdDev(percent, given));
  else
    writer.Double(stdDevColumn, TargetStdDevFromInterval(percent, given));
}

bool feiReadTruncatedInt(std::string& line, int& value) {
  double read = 0.0;
  // The open bounds keep the cast within int: 3.9 gives 3 and -3.9 gives -3, while NaN is refused
  // and value stays unchanged.
  if (!ioReadDouble(line, read) || !(read > -2147483648.0 && read < 2147483648.0)) return false;
  value = static_cast<int>(read);
  return true;
}

void feiCarryNodeConductances(const MapReadState& state, ECovAtts& atts) {
  const EAttTable& nodes = state.nodeAtts;
  const coveragerec* coverage = state.curCoverage;
  const std::string typeColumn = atts.GetTypeColumnName();
  if (!coverage || state.nodeCondRows.empty()) return;
  // (node id, type) of each row that was given a conductance; the last such row of a pair counts.
  std::map<std::pair<int, std::string>, double> given;
  for (const int row : state.nodeCondRows) {
    int id = -1;
    std::string type;
    double value = 0.0;
    if (nodes.GetIntValueByName(row, ATT_ID_COLUMN, id) && nodes.GetStringValueByName(row, typeColumn, type) &&
        nodes.GetDoubleValueByName(row, kConductance, value))
      given[{id, type}] = value;
  }
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    std::string type;
    // An arc's own conductance wins over its nodes', and an arc without a type has nothing to
    // match.
    if (state.arcCondIds.contains(arc->id) || !atts.GetStringValue(FK_ARC, arc->id, typeColumn, type)) continue;
    double sum = 0.0;
    int count = 0;
    for (const fpointrec* end : {arc->startNode, arc->endNode}) {
      // An end counts only if its conductance was given under the arc's type.
      const auto found = end && end->info ? given.find({end->info->id, type}) : given.end();
      if (found == given.end()) continue;
      sum += found->second;
      ++count;
    }
    // Ends of 10 and 20 give 15, a single matching end of 10 gives 10, and no match leaves the arc
    // untouched and avoids dividing by zero.
    if (count > 0) atts.SetDoubleValue(FK_ARC, arc->id, kConductance, sum / count);
  }
}
