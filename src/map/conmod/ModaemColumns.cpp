// The MODAEM columns (constants only: no series or TIN companions), their initial values, and the
// conversions that let values survive a move between MODFLOW and MODAEM conceptual models.
#include "map/conmod/ColumnValues.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/ModaemAquifer.h"

namespace {

EAttColumn doubleColumn(const char* name) { return attColumn(name, ATT_DOUBLE, ATT_EDIT_DOUBLE); }
EAttColumn typeColumn() { return attColumn("Type", ATT_STRING, ATT_EDIT_COMBOBOX); }

// A new double column under the target name holding the source column's values; nothing when the
// source is missing or the target exists.
void copyAsDoubleColumn(EAttTable& table, const std::string& source, const std::string& target) {
  std::vector<double> values;
  // An existing target is left alone, so values already stored under that name are not overwritten
  // by a conversion.
  if (!table.GetDoubleColumnValues(source, values) || table.HasColumn(target)) return;
  EAttColumn column = attColumn(target, ATT_DOUBLE, ATT_EDIT_DOUBLE);
  column.AppendDoubleValues(values);
  table.AddColumn(column);
}

}  // namespace

void ECovAtts::AddModaemPointColumns(AttColumns& columns) const {
  // A coverage that defines the model boundary gets no specified-head points; wells and particles
  // are not affected by that flag.
  if (attHas(m_bcTypes, "Specified Head") && !m_defineBoundary) {
    columns.push_back(typeColumn());
    columns.push_back(doubleColumn("Head"));
  }
  if (attHas(m_bcTypes, "Wells")) {
    columns.push_back(typeColumn());
    columns.push_back(doubleColumn("Flow rate"));
    columns.push_back(doubleColumn("Radius"));
    columns.push_back(attColumn("Pathlines", ATT_INT, ATT_EDIT_TOGGLE));
    columns.push_back(attColumn("Num. paths", ATT_INT, ATT_EDIT_INT));
  }
  if (attHas(m_bcTypes, "Particle")) columns.push_back(typeColumn());
}

void ECovAtts::AddModaemNodeColumns(AttColumns& columns, int omitType) const {
  // Several types can ask for the column, and each asks for itself, so it exists whichever are on.
  // Arcs pass a nonzero omitType because they have a "Type" of their own.
  const auto type = [&] {
    if (omitType == 0) columns.push_back(attColumn("Type", ATT_STRING, ATT_EDIT_NONE));
  };
  if (attHasAny(m_bcTypes, {"Specified Flow", "Barrier"})) type();
  if (attHas(m_bcTypes, "Specified Head")) {
    type();
    columns.push_back(doubleColumn("Head"));
  }
  // A river needs both a head and an elevation at each node, while a general head needs the head
  // alone and a drain the elevation alone. Any two of these therefore can repeat a name.
  if (attHas(m_bcTypes, "River")) {
    type();
    columns.push_back(doubleColumn("Head"));
    columns.push_back(doubleColumn("Elev."));
  }
  if (attHas(m_bcTypes, "General Head")) {
    type();
    columns.push_back(doubleColumn("Head"));
  }
  if (attHas(m_bcTypes, "Drain")) {
    type();
    columns.push_back(doubleColumn("Elev."));
  }
}

void ECovAtts::AddModaemArcColumns(AttColumns& columns) const {
  if (attHas(m_bcTypes, "Specified Flow")) {
    columns.push_back(typeColumn());
    columns.push_back(doubleColumn("Flow rate"));
    columns.push_back(attColumn("Spec. flow per length", ATT_INT, ATT_EDIT_TOGGLE));
  }
  // These three types share one conductance column on the arc. Their heads and elevations are node
  // values and come in through the end columns below.
  if (attHasAny(m_bcTypes, {"River", "Drain", "General Head"})) {
    columns.push_back(typeColumn());
    columns.push_back(doubleColumn("Cond."));
  }
  if (attHasAny(m_bcTypes, {"Specified Head", "Barrier"})) columns.push_back(typeColumn());
  // Observed flow needs one of the listed head-dependent or head types beside it. On its own, or
  // with just "Specified Flow" or "Barrier", it adds no columns.
  if (attHas(m_bcTypes, "Observed Flow") &&
      attHasAny(m_bcTypes, {"Specified Head", "River", "Drain", "General Head"})) {
    columns.push_back(attColumn("Obs. flow", ATT_INT, ATT_EDIT_TOGGLE));
    columns.push_back(doubleColumn("Obs. flow rate"));
    columns.push_back(doubleColumn("Obs. flow int."));
    columns.push_back(attColumn("Obs. flow conf(%)", ATT_INT, ATT_EDIT_INT));
    columns.push_back(doubleColumn("Obs. flow std. dev."));
    columns.push_back(doubleColumn("Computed flow"));
    columns.push_back(doubleColumn("Residual flow"));
  }
  // The node builder makes "Head" and "Elev." at most once each when its output is deduplicated.
  AttColumns nodeColumns;
  AddModaemNodeColumns(nodeColumns, 1);
  AttColumnIndex index;
  // Has to run before the end columns are made, or repeats would be carried into both ends. River
  // and drain together give Head, Elev., Elev., which is reduced to Head and Elev.
  IndexUniqueColumns(index, nodeColumns);
  AddNodeEndColumns(columns, nodeColumns);
}

void ECovAtts::AddModaemPolygonColumns(AttColumns& columns) const {
  if (attHas(m_arealTypes, "Recharge")) {
    columns.push_back(doubleColumn("Recharge"));
    columns.push_back(attColumn("Volumetric recharge", ATT_INT, ATT_EDIT_TOGGLE));
  }
  // The initial head is nested here because its default is worked out from the aquifer's base and
  // thickness; "Initial Head" without "Aquifer properties" adds nothing.
  if (attHas(m_arealTypes, "Aquifer properties")) {
    for (const char* name : {"Elev.", "Thickness", "HK", "Porosity"}) columns.push_back(doubleColumn(name));
    if (attHas(m_arealTypes, "Initial Head")) columns.push_back(doubleColumn("Init. Head"));
  }
}

// Chooses by exact column name; a name not listed leaves the cells alone. The aquifer columns
// start from the installed background, and the initial head starts at the aquifer's top: base 10
// and thickness 25 give 35. Without an installed background these are all 0. On a boundary
// coverage a new row's type is "spec. flow", which fits with specified-head points not being
// offered there.
void ECovAtts::SetModaemDefaults(EAttTable& table, int column, const std::vector<int>& rows) const {
  const std::string name = table.GetColumnName(column);
  if (name == "Type")
    attSetCells(table, column, rows, m_defineBoundary ? "spec. flow" : CONMOD_NONE);
  else if (name == "Radius")
    attSetCells(table, column, rows, 0.1);
  else if (name == "Obs. flow int.")
    attSetCells(table, column, rows, 1.0);
  else if (name == "Obs. flow std. dev.")
    attSetCells(table, column, rows, 0.51021);
  else if (name == "Elev.")
    attSetCells(table, column, rows, aemGetBackgroundProperty("base"));
  else if (name == "Thickness")
    attSetCells(table, column, rows, aemGetBackgroundProperty("thickness"));
  else if (name == "HK")
    attSetCells(table, column, rows, aemGetBackgroundProperty("hk"));
  else if (name == "Porosity")
    attSetCells(table, column, rows, aemGetBackgroundProperty("porosity"));
  else if (name == "Init. Head")
    attSetCells(table, column, rows, aemGetBackgroundProperty("base") + aemGetBackgroundProperty("thickness"));
  else if (name == "Obs. flow conf(%)")
    attSetCells(table, column, rows, 95);
  else if (name == "Num. paths")
    attSetCells(table, column, rows, 8);
}

// Converts for just two pairs of models, one in each direction. A missing model counts as
// CONMOD_NONE, so attaching a coverage to its first model or detaching it copies nothing.
void ECovAtts::ConvertForModelChange(const EConModKVX* newModel, const EConModKVX* oldModel) {
  const std::string newName = newModel ? newModel->GetModel() : CONMOD_NONE;
  const std::string oldName = oldModel ? oldModel->GetModel() : CONMOD_NONE;
  if (oldName == "MODAEM" && newName == "MODFLOW")
    ConvertModaemToModflow();
  else if (oldName == "MODFLOW" && newName == "MODAEM")
    ConvertModflowToModaem();
}

void ECovAtts::ConvertModaemToModflow() {
  if (attHas(m_arealTypes, "Recharge")) {
    // The type is switched on along with the column copy, so that the rebuild has a reason to keep
    // the new column. The old type and column stay for now; ChangeConceptualModel drops the type
    // if the new model does not offer it.
    m_arealTypes.insert("Recharge rate");
    copyAsDoubleColumn(m_polygonTable, "Recharge", "Recharge rate");
  }
  if (attHas(m_bcTypes, "River")) {
    // Two names at two ends make up to four new columns on the arc table, such as the head of
    // Node1 copied to the head-stage of Node1. Each is copied on its own, so a missing source
    // skips that one alone.
    for (const auto& [from, to] : {std::pair{"Head", "Head-Stage"}, std::pair{"Elev.", "Bot. elev."}})
      for (const char* end : {"Node1", "Node2"}) copyAsDoubleColumn(m_arcTable, attJoin(end, from), attJoin(end, to));
  }
}

void ECovAtts::ConvertModflowToModaem() {
  // Recharge is the one value carried in this direction, so without its type there is nothing to
  // do.
  if (!attHas(m_arealTypes, "Recharge rate")) return;
  m_arealTypes.insert("Recharge");
  copyAsDoubleColumn(m_polygonTable, "Recharge rate", "Recharge");
}

// The order matters. Conversion comes first, while the old types are still in the sets and the old
// columns still in the tables. Then each set is cut down to what is offered, and the tables are
// rebuilt last from the remaining types. Rebuilding before converting could lose the source
// columns.
void ECovAtts::ChangeConceptualModel(const EConModKVX* newModel, const EConModKVX* oldModel) {
  const std::string newName = newModel ? newModel->GetModel() : CONMOD_NONE;
  const std::string oldName = oldModel ? oldModel->GetModel() : CONMOD_NONE;
  // Two models of the same kind need no conversion, but the filtering and the rebuild below still
  // run for them.
  if (newName != oldName) ConvertForModelChange(newModel, oldModel);
  std::set<std::string> offered;
  const auto keepOffered = [&offered](std::set<std::string>& set) {
    // Removes what is no longer offered and adds nothing, so a newly offered type stays off until
    // it is chosen. Types that a conversion inserted pass through the same filter.
    std::erase_if(set, [&offered](const std::string& name) { return !offered.count(name); });
  };
  GetSourceSinkChoices(offered);
  keepOffered(m_bcTypes);
  GetArealPropertyChoices(offered);
  keepOffered(m_arealTypes);
  GetObservationChoices(offered);
  keepOffered(m_obsTypes);
  RebuildTables();
}
