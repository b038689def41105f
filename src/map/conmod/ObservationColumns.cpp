// The observation columns every point table ends with, the observed-flow columns of arc groups,
// and the initial values of observation columns for every model.
#include "map/conmod/ColumnValues.h"
#include "map/conmod/CovAtts.h"

namespace {

// SetObservationDefaults puts this in the "Computed" columns.
constexpr double kNotComputed = -9999999.0;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Without observation types not even "Type" is added. Otherwise each named measure adds a block of
// six columns, in the order the measures are numbered.
void ECovAtts::AddObservationPointColumns(AttColumns& columns) const {
  if (m_obsTypes.empty()) return;
  const std::string model = GetConModName();
  columns.push_back(attColumn("Type", ATT_STRING, ATT_EDIT_COMBOBOX));
  if (attHas(m_obsTypes, "Color")) columns.push_back(attColumn("Color", ATT_INT, ATT_EDIT_COLOR));
  // The option picks how a MODFLOW point is placed vertically: 1 gives a layer number, 2 a screen
  // top and bottom, and other values add neither.
  if (model == "MODFLOW" && m_obsOption == 1) columns.push_back(attColumn("Layer", ATT_INT, ATT_EDIT_INT));
  if (model == "MODFLOW" && m_obsOption == 2) {
    columns.push_back(attColumn("Top scr.", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn("Bot. scr.", ATT_DOUBLE, ATT_EDIT_DOUBLE));
  }
  std::string measure;
  for (int k = 0; k < GetNumObservationTypes(); ++k) {
    GetObsMeasureName(k, measure);
    if (measure.empty()) continue;
    const std::string value = attJoin("Obs.", measure);
    // An observed head is a single number typed into the cell. Other measures, and heads under
    // ART3D, hold an integer with the series flag behind a button.
    if (measure == "Head" && model != "ART3D")
      columns.push_back(attColumn(value, ATT_DOUBLE, ATT_EDIT_DOUBLE));
    else
      columns.push_back(attColumn(value, ATT_INT, ATT_EDIT_BUTTON, 1));
    // The endings "interval", "conf(%)" and "std. dev" and the word "Computed" are searched for
    // again in SetObservationDefaults, so a change of wording here would leave new cells without
    // their initial values.
    columns.push_back(attColumn(attJoin(value, "interval"), ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn(attJoin(value, "conf(%)"), ATT_INT, ATT_EDIT_INT));
    columns.push_back(attColumn(attJoin(value, "std. dev"), ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn(attJoin("Computed", measure), ATT_DOUBLE, ATT_EDIT_NONE));
    columns.push_back(attColumn(attJoin("Residual", measure), ATT_DOUBLE, ATT_EDIT_NONE));
  }
}

// Only MODFLOW and MODAEM add flow columns; other models get just the ID and name.
// IndexUniqueColumns runs last, when the list is complete.
void ECovAtts::BuildArcGroupColumns(AttColumnIndex& index, AttColumns& columns) const {
  columns.push_back(attColumn(ATT_ID_COLUMN, ATT_INT, ATT_EDIT_NONE));
  columns.push_back(attColumn(ATT_NAME_COLUMN, ATT_STRING, ATT_EDIT_NONE));
  const std::string model = GetConModName();
  const bool steady = attHas(m_bcTypes, "Observed Flow");
  // These names and types match what ModflowBuilder::AddObservedFlow makes for arcs and polygons,
  // including the rule that steady flow wins, so both places must change together.
  if (model == "MODFLOW" && (steady || attHas(m_bcTypes, "Trans. Observed Flow"))) {
    columns.push_back(attColumn("Obs. flow", ATT_INT, ATT_EDIT_TOGGLE));
    columns.push_back(steady ? attColumn("Obs. flow rate", ATT_DOUBLE, ATT_EDIT_DOUBLE)
                             : attColumn("Obs. flow rate", ATT_INT, ATT_EDIT_BUTTON, 1));
    columns.push_back(attColumn("Obs. flow interval", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn("Obs. flow conf(%)", ATT_INT, ATT_EDIT_INT));
    columns.push_back(attColumn("Obs. flow std. dev.", ATT_DOUBLE, ATT_EDIT_DOUBLE));
  } else if (model == "MODAEM" && steady) {
    // MODAEM accepts only the steady entry, shortens the interval heading to "Obs. flow int." and
    // adds the computed and residual flow.
    columns.push_back(attColumn("Obs. flow", ATT_INT, ATT_EDIT_TOGGLE));
    columns.push_back(attColumn("Obs. flow rate", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn("Obs. flow int.", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn("Obs. flow conf(%)", ATT_INT, ATT_EDIT_INT));
    columns.push_back(attColumn("Obs. flow std. dev.", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn("Computed flow", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn("Residual flow", ATT_DOUBLE, ATT_EDIT_DOUBLE));
  }
  IndexUniqueColumns(index, columns);
}

// Chooses the initial value from the column's name alone and writes it to the given rows. A name
// that contains no observation type is left untouched.
void ECovAtts::SetObservationDefaults(EAttTable& table, int column, const std::vector<int>& rows) const {
  const std::string name = table.GetColumnName(column);
  if (name == "Layer") {
    attSetCells(table, column, rows, 1);
    return;
  }
  // The first type found in the name decides and ends the search. With "Head" among the types,
  // "Obs. Head conf(%)" gets 95 and "Computed Head" gets kNotComputed, while "Obs. Head" and
  // "Residual Head" match none of the words and keep their cells.
  for (const std::string& member : m_obsTypes) {
    if (!contains(name, member)) continue;
    if (contains(name, "interval"))
      attSetCells(table, column, rows, 1.0);
    else if (contains(name, "std. dev"))
      attSetCells(table, column, rows, 0.51021);
    else if (contains(name, "Computed"))
      attSetCells(table, column, rows, kNotComputed);
    else if (contains(name, "conf(%)"))
      attSetCells(table, column, rows, 95);
    return;
  }
}
