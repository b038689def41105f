/*
 * Lets the grid code query and change the numerical models through callbacks that are registered
 * at run time. Setters store a callback in file-wide state, replacing the earlier one, and the
 * matching functions forward to it. While a slot is empty, queries return a fixed default and
 * actions do nothing, so grid code can run with no model registered. Nothing here locks this
 * state.
 */
#include "geom/grid/GridModels.h"

#include <algorithm>
#include <array>
#include <utility>

#include "geom/grid/DataSource.h"
#include "geom/grid/GridEditObservers.h"

namespace {

// Both arrays are indexed by the enum's value, so GridModel::Count is a size and must not be
// passed as a model.
std::array<GridModelHooks, static_cast<size_t>(GridModel::Count)> hooks;
std::array<GridModelArrayValue, static_cast<size_t>(GridModel::Count)> arrayValues;
std::function<ModflowFlowPackage()> flowPackage;
std::function<TransportKind()> transportKind;
std::function<std::vector<std::string>(int)> transportPickerNames;
std::function<double()> minimumThickness;
std::function<int()> stressPeriodCount;
std::function<void(int)> invalidateModflowArrays;
ModflowCellRemoval removeModflowCells;
ModflowGridEdit modflowGridEdit;
ModflowCellRecordAccess modflowCellRecords;

GridModelHooks& hooksOf(GridModel model) { return hooks[static_cast<size_t>(model)]; }

}  // namespace

// The whole record is replaced: a callback left empty in h also clears the one registered before.
void fdiSetGridModelHooks(GridModel model, GridModelHooks h) { hooksOf(model) = std::move(h); }

bool fdiGridModelExists(GridModel model) {
  const GridModelHooks& h = hooksOf(model);
  // A model without an exists callback counts as absent, so its remove callback and its array
  // values are not used either.
  return h.exists && h.exists();
}

void fdiDeleteGridModel(GridModel model) {
  GridModelHooks& h = hooksOf(model);
  // Removal is asked for only while the model reports that it exists, so a repeated call does
  // nothing once it is gone.
  if (fdiGridModelExists(model) && h.remove) h.remove();
}

void fdiSetGridModelArrayValues(GridModel model, GridModelArrayValue values) {
  arrayValues[static_cast<size_t>(model)] = std::move(values);
}

bool fdiGetGridModelArrayValue(GridModel model, int cellId, const datasourcerec& source, double& value) {
  const GridModelArrayValue& values = arrayValues[static_cast<size_t>(model)];
  // On this early return value is left as the caller set it.
  if (!fdiGridModelExists(model) || !values) return false;
  // Stress-period arrays are 1-based; a stored 0 (the layer-contour default) means the first.
  datasourcerec asked = source;
  // The change is made on a copy, so the caller's source keeps its stored period. A period of 0 is
  // asked as 1, and 3 stays 3.
  asked.stressPeriod = std::max(asked.stressPeriod, 1);
  return values(cellId, asked, value);
}

void fdiSetModflowFlowPackageQuery(std::function<ModflowFlowPackage()> query) { flowPackage = std::move(query); }

// With no query registered the answer is Bcf, which callers cannot tell from a real answer of Bcf.
ModflowFlowPackage fdiModflowFlowPackage() { return flowPackage ? flowPackage() : ModflowFlowPackage::Bcf; }

void fdiSetModflowMinimumThicknessQuery(std::function<double()> query) { minimumThickness = std::move(query); }

double fdiModflowMinimumThickness() { return minimumThickness ? minimumThickness() : 0.0; }

void fdiSetModflowStressPeriodCountQuery(std::function<int()> query) { stressPeriodCount = std::move(query); }

int fdiModflowStressPeriodCount() { return stressPeriodCount ? stressPeriodCount() : 0; }

void fdiSetTransportKindQuery(std::function<TransportKind()> query) { transportKind = std::move(query); }

TransportKind fdiTransportKind() { return transportKind ? transportKind() : TransportKind::Mt3dms; }

void fdiSetTransportPickerNames(std::function<std::vector<std::string>(int arrayCode)> names) {
  transportPickerNames = std::move(names);
}

std::vector<std::string> fdiTransportPickerNames(int arrayCode) {
  return transportPickerNames ? transportPickerNames(arrayCode) : std::vector<std::string>{};
}

// The existence test is needed because fdiTransportKind also answers Mt3dms when no query is
// registered.
bool fdiTransportIsMt3dms() { return mtSimulationExists() && fdiTransportKind() == TransportKind::Mt3dms; }

bool mfSimulationExists() { return fdiGridModelExists(GridModel::Modflow); }

bool mtSimulationExists() { return fdiGridModelExists(GridModel::Transport); }

void ptSetModflowArrayInvalidation(std::function<void(int arrayId)> invalidate) {
  invalidateModflowArrays = std::move(invalidate);
}

void ptInvalidateModflowArrays(int arrayId) {
  if (invalidateModflowArrays) invalidateModflowArrays(arrayId);
}

void fdiSetModflowCellRemoval(ModflowCellRemoval remove) { removeModflowCells = std::move(remove); }

void fdiRemoveModflowCells(const std::vector<int>& cellIds, int firstLayer, int lastLayer, bool wholeLayers) {
  if (removeModflowCells) removeModflowCells(cellIds, firstLayer, lastLayer, wholeLayers);
}

void fdiSetModflowGridEdit(ModflowGridEdit edit) { modflowGridEdit = std::move(edit); }

void fdiModflowGridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted) {
  if (modflowGridEdit) modflowGridEdit(position, oldRows, oldCols, oldLayers, axis, count, deleted);
}

void fdiSetModflowCellRecordAccess(ModflowCellRecordAccess access) { modflowCellRecords = access; }

mfcellrec* fdiModflowCellRecord(const gridcellrec* cell) {
  // Null means either that no lookup is registered or that the lookup returned none for this cell.
  return modflowCellRecords.find ? modflowCellRecords.find(cell) : nullptr;
}

mfcellrec* fdiMakeModflowCellRecord(const gridcellrec* cell) {
  // An existing record is returned as it is; make is called only when the lookup finds none. The
  // result can still be null when no make callback is registered.
  if (mfcellrec* record = fdiModflowCellRecord(cell)) return record;
  return modflowCellRecords.make ? modflowCellRecords.make(cell) : nullptr;
}

// Puts every slot back to its unregistered state, so the defaults above apply again, and resets
// the grid edit observers with them. A callback slot added to this file must be cleared here too,
// or it would outlive the reset and could call into objects that no longer exist.
void fdiResetGridModelHooks() {
  for (GridModelHooks& h : hooks) h = {};
  for (GridModelArrayValue& v : arrayValues) v = nullptr;
  flowPackage = nullptr;
  transportKind = nullptr;
  transportPickerNames = nullptr;
  minimumThickness = nullptr;
  stressPeriodCount = nullptr;
  invalidateModflowArrays = nullptr;
  removeModflowCells = nullptr;
  modflowGridEdit = nullptr;
  modflowCellRecords = {};
  fdiResetGridEditObservers();
}
