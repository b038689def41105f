/*
 * Turns the boundary values held by mesh nodes, boundary faces and wells into editable table rows,
 * and writes the edited rows back. A caller collects the selected entities, builds a table from
 * that vector and later applies the table with the same vector, because a row is tied to its
 * entity by position alone and the ids shown are not read back. Building goes through fillGroup
 * and applying through applyGroup, each handling one column group and one owned value at a time,
 * so head, flow and concentration follow the same rules. Applying changes the mesh records
 * directly and, for wells, can also remove records from the mesh's list.
 */
#include "models/femwater/FemwaterBcTables.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <unordered_set>

#include "base/Messages.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "plots/series/XYSeries.h"

namespace {

// A constant well value smaller than this is no source at all.
constexpr double kSmallestWellValue = 1e-7;

// The series flag is 1 for a group's curve column; the other columns leave it at 0.
void addColumn(EAttTable& table, const char* name, int valueType, int editor, int seriesFlag = 0) {
  table.AddColumn(EAttColumn(AttColumnDescription{name, valueType, editor, seriesFlag}));
}

// The four columns of a group; the curve column only when curves are allowed.
void addGroupColumns(EAttTable& table, const FwBcColumnGroup& group, bool faceKind, bool curves) {
  // The value type chosen here is what fwRowBcSet later tests to tell a kind choice from a check
  // box, so the two places have to change together.
  if (faceKind)
    addColumn(table, group.bc, ATT_STRING, ATT_EDIT_COMBOBOX);
  else
    addColumn(table, group.bc, ATT_INT, ATT_EDIT_TOGGLE);
  addColumn(table, group.value, ATT_STRING, ATT_EDIT_COMBOBOX);
  addColumn(table, group.constant, ATT_DOUBLE, ATT_EDIT_DOUBLE);
  if (curves) addColumn(table, group.transient, ATT_INT, ATT_EDIT_BUTTON, 1);
}

// A row's initial values from a slot; curves false shows a transient value as a constant 0.0.
void fillGroup(EAttTable& table, int row, const FwBcColumnGroup& group, const fwbcrec* bc, bool faceKind,
               bool curves = true) {
  // With curves false, a stored transient value gives the row "Constant", 0.0 and curve -1, even
  // though its check box is still set.
  const bool transient = bc && bc->valueType == FW_TRANSIENT && curves;
  // bcType is used directly as an index into the three face choices, so it must be 0, 1 or 2.
  // "NONE" is not in that list and stands for a missing value.
  if (faceKind)
    table.SetStringValueByName(row, group.bc, bc ? fwFaceBcChoices()[bc->bcType] : kFwFaceNone);
  else
    table.SetIntValueByName(row, group.bc, bc ? 1 : 0);
  table.SetStringValueByName(row, group.value, transient ? kFwTransient : kFwConstant);
  table.SetDoubleValueByName(row, group.constant, bc && bc->valueType != FW_TRANSIENT ? bc->value : 0.0);
  table.SetIntValueByName(row, group.transient, transient ? bc->curveId : -1);
}

// The position in the choice list is the stored kind, the reverse of the lookup in fillGroup:
// "Flux" gives 1. Text that matches no entry falls back to FW_RAIN_SEEP.
int faceKindOf(const std::string& choice) {
  const std::vector<const char*>& kinds = fwFaceBcChoices();
  for (int k = 0; k < static_cast<int>(kinds.size()); ++k)
    if (choice == kinds[k]) return k;
  return FW_RAIN_SEEP;
}

// Running out of memory is kept apart from an absent value because it stops the whole apply, while
// absent values can lead to a well being removed.
enum class GroupResult { Absent, Present, OutOfMemory };

// The row's group into the slot: freed when the group is not set, else made (zero-filled) when
// missing and given the constant or the curve. A constant smaller than minimum counts as absent.
GroupResult applyGroup(const EAttTable& table, int row, const FwBcColumnGroup& group, bool faceKind,
                       std::unique_ptr<fwbcrec>& slot, double minimum = 0.0) {
  if (!fwRowBcSet(table, row, group)) {
    slot.reset();
    return GroupResult::Absent;
  }
  // An existing record is reused and overwritten only in part. After a switch from a curve to a
  // constant, curveId still holds the former curve, and valueType alone tells which field counts.
  if (!slot) {
    // The nothrow form gives null instead of throwing, so the failure can travel back as a result
    // and be reported by the caller.
    slot.reset(new (std::nothrow) fwbcrec{});
    if (!slot) return GroupResult::OutOfMemory;
  }
  if (faceKind) {
    std::string choice;
    table.GetStringValueByName(row, group.bc, choice);
    slot->bcType = faceKindOf(choice);
  }
  if (fwRowIsTransient(table, row, group)) {
    // Stays -1 while no curve is picked. The value is then still stored as transient and counts as
    // present, but there is no curve to put in the list.
    int curve = -1;
    table.GetIntValueByName(row, group.transient, curve);
    slot->valueType = FW_TRANSIENT;
    slot->curveId = curve;
    if (curve != -1) xySetSeriesListName(curve, kFwBcCurveList);
    return GroupResult::Present;
  }
  double value = 0.0;
  table.GetDoubleValueByName(row, group.constant, value);
  slot->valueType = FW_CONSTANT;
  slot->value = value;
  // The constant is already in the slot at this point; only the result calls it absent. With a
  // minimum of 1e-7, 5e-8 gives Absent and -0.2 gives Present, as the sign is ignored. With the
  // default of 0.0 the test cannot succeed, so a zero on a node or face is a real value.
  return std::fabs(value) < minimum ? GroupResult::Absent : GroupResult::Present;
}

// The link is null for a node without a boundary record, so callers test the result before using
// it.
bdnoderec* boundaryRecordOf(const noderec* node) { return static_cast<bdnoderec*>(node->boundaryLink); }

bool outOfMemory(const char* routine) {
  utOutOfMemory(routine);
  return false;
}

}  // namespace

const std::vector<const char*>& fwFaceBcChoices() {
  static const std::vector<const char*> choices{"Variable", "Flux", "Flux gradient"};
  return choices;
}

bool fwRunHasFlow(int simulationType) { return simulationType != 1; }
bool fwRunHasTransport(int simulationType) { return simulationType != 0; }

bool fwRowBcSet(const EAttTable& table, int row, const FwBcColumnGroup& group) {
  const int column = table.GetColumnIndex(group.bc);
  if (column < 0) return false;
  // Face groups hold text and the others a number, so the column's type decides how the cell is
  // read. Both readings start from the value that means "not set".
  if (table.GetColumnValueType(column) == ATT_STRING) {
    std::string choice = kFwFaceNone;
    table.GetStringValue(row, column, choice);
    return choice != kFwFaceNone;
  }
  int set = 0;
  table.GetIntValue(row, column, set);
  return set != 0;
}

// A choice that is missing or empty is not equal to "Transient" and so reads as constant.
bool fwRowIsTransient(const EAttTable& table, int row, const FwBcColumnGroup& group) {
  std::string choice;
  table.GetStringValueByName(row, group.value, choice);
  return choice == kFwTransient;
}

std::vector<noderec*> fwSelectedNodes() { return seSelectedMeshNodes(me3DMesh()); }

std::vector<bdfacerec*> fwSelectedBoundaryFaces() {
  std::vector<bdfacerec*> faces;
  for (bdfacerec* face = me3DMesh().boundaryFaces; face; face = face->next)
    if (face->flags & BD_SELECTED) faces.push_back(face);
  return faces;
}

std::vector<fwwellrec*> fwSelectedWells() {
  std::vector<fwwellrec*> wells;
  for (fwwellrec* well = me3DMesh().fwWells; well; well = well->next)
    if (well->selected) wells.push_back(well);
  return wells;
}

// The head group is added for each run type, while the concentration group needs a run with
// transport. A node without a boundary record still gets a row with unset groups, which keeps rows
// and nodes at the same positions.
EAttTable fwBuildNodeBcTable(const std::vector<noderec*>& nodes, int simulationType) {
  EAttTable table;
  const bool transport = fwRunHasTransport(simulationType);
  addColumn(table, fwcol::kNodeId, ATT_INT, ATT_EDIT_NONE);
  addGroupColumns(table, kFwHeadGroup, false, true);
  if (transport) addGroupColumns(table, kFwConcGroup, false, true);
  table.AppendRows(static_cast<int>(nodes.size()));
  for (int row = 0; row < static_cast<int>(nodes.size()); ++row) {
    const bdnoderec* record = boundaryRecordOf(nodes[row]);
    table.SetIntValueByName(row, fwcol::kNodeId, nodes[row]->id);
    fillGroup(table, row, kFwHeadGroup, record ? record->headBc.get() : nullptr, false);
    if (transport) fillGroup(table, row, kFwConcGroup, record ? record->concBc.get() : nullptr, false);
  }
  return table;
}

EAttTable fwBuildFaceBcTable(const std::vector<bdfacerec*>& faces, int simulationType) {
  EAttTable table;
  const bool flow = fwRunHasFlow(simulationType), transport = fwRunHasTransport(simulationType);
  addColumn(table, fwcol::kElementId, ATT_INT, ATT_EDIT_NONE);
  addColumn(table, fwcol::kFaceIndex, ATT_INT, ATT_EDIT_NONE);
  if (flow) addGroupColumns(table, kFwFlowGroup, true, true);
  if (transport) addGroupColumns(table, kFwConcGroup, true, true);
  table.AppendRows(static_cast<int>(faces.size()));
  for (int row = 0; row < static_cast<int>(faces.size()); ++row) {
    const bdfacerec* face = faces[row];
    // A face without an element shows the id 0.
    table.SetIntValueByName(row, fwcol::kElementId, face->element ? face->element->id : 0);
    table.SetIntValueByName(row, fwcol::kFaceIndex, face->face);
    if (flow) fillGroup(table, row, kFwFlowGroup, face->flowBc.get(), true);
    if (transport) fillGroup(table, row, kFwConcGroup, face->concBc.get(), true);
  }
  return table;
}

// The transient flag describes the run, not a single value. It goes both to the columns and to the
// filling of the rows, so that a row does not say "Transient" in a table without a curve column.
EAttTable fwBuildWellBcTable(const std::vector<fwwellrec*>& wells, int simulationType, bool transient) {
  EAttTable table;
  const bool flow = fwRunHasFlow(simulationType), transport = fwRunHasTransport(simulationType);
  addColumn(table, fwcol::kNodeId, ATT_INT, ATT_EDIT_NONE);
  if (flow) addGroupColumns(table, kFwFlowGroup, false, transient);
  if (transport) addGroupColumns(table, kFwConcGroup, false, transient);
  table.AppendRows(static_cast<int>(wells.size()));
  for (int row = 0; row < static_cast<int>(wells.size()); ++row) {
    const fwwellrec* well = wells[row];
    table.SetIntValueByName(row, fwcol::kNodeId, well->node ? well->node->id : 0);
    if (flow) fillGroup(table, row, kFwFlowGroup, well->flow.get(), false, transient);
    if (transport) fillGroup(table, row, kFwConcGroup, well->conc.get(), false, transient);
  }
  return table;
}

bool fwApplyNodeBcTable(const EAttTable& table, const std::vector<noderec*>& nodes) {
  for (int row = 0; row < static_cast<int>(nodes.size()); ++row) {
    bdnoderec* record = boundaryRecordOf(nodes[row]);
    if (!record) continue;
    // The first failure ends the expression, so the concentration is not touched when the head
    // could not be allocated. Nothing already applied is rolled back.
    if (applyGroup(table, row, kFwHeadGroup, false, record->headBc) == GroupResult::OutOfMemory ||
        applyGroup(table, row, kFwConcGroup, false, record->concBc) == GroupResult::OutOfMemory)
      return outOfMemory("fwiAssignNodeBC");
  }
  return true;
}

bool fwApplyFaceBcTable(const EAttTable& table, const std::vector<bdfacerec*>& faces) {
  for (int row = 0; row < static_cast<int>(faces.size()); ++row) {
    bdfacerec* face = faces[row];
    if (applyGroup(table, row, kFwFlowGroup, true, face->flowBc) == GroupResult::OutOfMemory ||
        applyGroup(table, row, kFwConcGroup, true, face->concBc) == GroupResult::OutOfMemory)
      return outOfMemory("fwiAssignFaceBC");
  }
  return true;
}

bool fwApplyWellBcTable(const EAttTable& table, const std::vector<fwwellrec*>& wells) {
  // Wells to remove are gathered first and unlinked after the loop, so no well in the vector is
  // freed while rows are still being applied.
  std::unordered_set<const fwwellrec*> empty;
  bool applied = true;
  for (int row = 0; row < static_cast<int>(wells.size()) && applied; ++row) {
    fwwellrec* well = wells[row];
    const GroupResult flow = applyGroup(table, row, kFwFlowGroup, false, well->flow, kSmallestWellValue);
    // The concentration is not tried once the flow has run out of memory.
    const GroupResult conc = flow == GroupResult::OutOfMemory
                                 ? flow
                                 : applyGroup(table, row, kFwConcGroup, false, well->conc, kSmallestWellValue);
    // A well is removed only when both values are absent: a flow of 0.0 with a concentration of
    // 3.0 keeps it. The row that ran out of memory is not gathered.
    if (flow == GroupResult::OutOfMemory || conc == GroupResult::OutOfMemory)
      applied = outOfMemory("fwiAssignPointSourceBC");
    else if (flow == GroupResult::Absent && conc == GroupResult::Absent)
      empty.insert(well);
  }
  // This pass also runs after a failure, so wells emptied by earlier rows still leave the list.
  // Because link points at the pointer leading to the current well, the first well is removed in
  // the same way as the others.
  fwwellrec** link = &me3DMesh().fwWells;
  while (*link) {
    fwwellrec* well = *link;
    if (!empty.count(well)) {
      link = &well->next;
      continue;
    }
    *link = well->next;
    // Cutting the link makes this a list of one, so freeing it cannot reach the wells behind it.
    // link stays where it is, as *link already names the next well. The caller's vector still
    // holds a pointer to the freed well, which must not be used again.
    well->next = nullptr;
    meFreeWellList(well);
  }
  return applied;
}
