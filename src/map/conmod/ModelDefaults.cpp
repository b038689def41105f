// The initial values that new rows and new columns take, per model, by exact column name; a column
// a model does not name keeps what it has.
#include "map/conmod/ColumnValues.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/SimulatorServices.h"

namespace {

// The values every meshing model gives its mesh and well-screen columns; false for other names.
bool setMeshDefault(EAttTable& table, int column, const std::vector<int>& rows, const std::string& name) {
  // Compares whole names, so a column whose name merely contains one of these is not matched. The
  // screen defaults keep the top above the bottom, -10 against -20, and give a new well a screen
  // 10 long.
  if (name == "Mesh opts.")
    attSetCells(table, column, rows, 3);
  else if (name == "Material")
    attSetCells(table, column, rows, attFirstMaterialId());
  else if (name == "Elem. size")
    attSetCells(table, column, rows, 10.0);
  else if (name == "Bias")
    attSetCells(table, column, rows, 1.1);
  else if (name == "Top scr.")
    attSetCells(table, column, rows, -10.0);
  else if (name == "Bot. scr.")
    attSetCells(table, column, rows, -20.0);
  else
    return false;
  return true;
}

}  // namespace

// The fixed names are tested before the simulation is asked, so "Porosity" takes 0.3 here and does
// not reach fcGetFlowPropertyValue. The layer columns start from the coverage's own layer range.
// Any other name goes to the simulation last, and when that has no value for it the cells keep
// what they hold. The mesh helper is not used, so "Bias" and the screen columns are set in this
// chain.
void ECovAtts::SetModflowDefaults(EAttTable& table, int column, const std::vector<int>& rows) const {
  const std::string name = table.GetColumnName(column);
  if (name == "Type")
    attSetCells(table, column, rows, CONMOD_NONE);
  else if (name == "Bias")
    attSetCells(table, column, rows, 1.1);
  else if (name == "Top scr.")
    attSetCells(table, column, rows, -10.0);
  else if (name == "Bot. scr.")
    attSetCells(table, column, rows, -20.0);
  else if (name == "Sinuosity")
    attSetCells(table, column, rows, 1.0);
  else if (name == "Inc. flow")
    attSetCells(table, column, rows, -1.0);
  else if (name == "Obs. flow interval")
    attSetCells(table, column, rows, 1.0);
  else if (name == "Obs. flow std. dev.")
    attSetCells(table, column, rows, 0.51021);
  else if (name == "Porosity")
    attSetCells(table, column, rows, 0.3);
  else if (name == "Base size")
    attSetCells(table, column, rows, 10.0);
  else if (name == "Max size")
    attSetCells(table, column, rows, 20.0);
  else if (name == "From layer")
    attSetCells(table, column, rows, m_fromLayer);
  else if (name == "To layer")
    attSetCells(table, column, rows, m_toLayer);
  else if (name == "MODPATH zone code" || name == "Zone budget ID")
    attSetCells(table, column, rows, 1);
  else if (name == "Obs. flow conf(%)")
    attSetCells(table, column, rows, 95);
  else if (double value = 0.0; fcGetFlowPropertyValue(name, value))
    // A flow property starts from the simulation's own value: a 0.0 conductivity ticked and left
    // untyped would cut the polygon's cells out of the model.
    attSetCells(table, column, rows, value);
}

// The coverage type decides which names count as boundary conditions. A 3D coverage also sets
// "Transport bc" and gives "Zones" the value -1; in other coverages both names keep what they
// have. Names handled here return at once, and what is left is tried as a mesh or screen column.
void ECovAtts::SetWash123dDefaults(EAttTable& table, int column, const std::vector<int>& rows) const {
  const std::string name = table.GetColumnName(column);
  if (ResolvedCoverageType() == "3D") {
    if (name == "Type" || name == "Flow bc" || name == "Transport bc")
      return attSetCells(table, column, rows, CONMOD_NONE);
    if (name == "Zones") return attSetCells(table, column, rows, -1);
  } else if (name == "Type" || name == "Flow bc" || name.find("Node bc") != std::string::npos) {
    return attSetCells(table, column, rows, CONMOD_NONE);
  }
  setMeshDefault(table, column, rows, name);
}

// Sets the same boundary columns as a 3D WASH123D coverage, without looking at the coverage type,
// then leaves the remaining names to the mesh helper.
void ECovAtts::SetFemwaterDefaults(EAttTable& table, int column, const std::vector<int>& rows) const {
  const std::string name = table.GetColumnName(column);
  if (name == "Type" || name == "Flow bc" || name == "Transport bc")
    attSetCells(table, column, rows, CONMOD_NONE);
  else if (name == "Zones")
    attSetCells(table, column, rows, -1);
  else
    setMeshDefault(table, column, rows, name);
}

// Names its columns itself instead of calling setMeshDefault, so "Bias" and "Elem. size" keep what
// they hold. A change to the shared mesh values for "Mesh opts." or "Material" does not reach this
// model.
void ECovAtts::SetSeep2dDefaults(EAttTable& table, int column, const std::vector<int>& rows) const {
  const std::string name = table.GetColumnName(column);
  if (name == "Mesh opts.")
    attSetCells(table, column, rows, 3);
  else if (name == "Material")
    attSetCells(table, column, rows, attFirstMaterialId());
  else if (name == "Type")
    attSetCells(table, column, rows, CONMOD_NONE);
}

// The type is the one column with an initial value here; the others are left as they are.
void ECovAtts::SetArt3dDefaults(EAttTable& table, int column, const std::vector<int>& rows) const {
  if (table.GetColumnName(column) == "Type") attSetCells(table, column, rows, CONMOD_NONE);
}
