// The WASH123D columns by domain (the coverage type as stored: a coverage still of type "NONE"
// gets no domain columns) and the per-chemical transport columns.
#include "map/conmod/CovAtts.h"

namespace {

EAttColumn combo(const char* name) { return attColumn(name, ATT_STRING, ATT_EDIT_COMBOBOX); }
// The editable form, for arcs and polygons. Nodes use a column of the same name without an editor,
// built in AddWashNodeColumns.
EAttColumn flowBc() { return combo("Flow bc"); }

void appendPipes(const std::set<std::string>& bcs, AttColumns& columns) {
  // The toggle and the name are added together or not at all.
  if (!attHas(bcs, "Conveyance Pipes")) return;
  columns.push_back(attColumn("Conveyance pipe", ATT_INT, ATT_EDIT_TOGGLE));
  columns.push_back(attColumn("Pipe name", ATT_STRING, ATT_EDIT_NONE));
}

// A node value without an editor and its series column: the node view adds the editor.
void appendNodeValue(AttColumns& columns, const char* name) {
  columns.push_back(attColumn(name, ATT_DOUBLE, ATT_EDIT_NONE));
  columns.push_back(attSeriesColumn(name));
}

void appendSeriesButton(AttColumns& columns, const char* name) {
  columns.push_back(attColumn(name, ATT_INT, ATT_EDIT_BUTTON, 1));
}

}  // namespace

// Columns are grouped by quantity, not by chemical. For chemicals A and B, arcs and polygons get
// the concentrations of A and B, then the mass fluxes of A and B; points stop after the
// concentrations. Nothing is added without "Transport BC", whatever the caller has already
// checked.
void ECovAtts::AddWashTransportColumns(AttColumns& columns, const std::string& kindWord) const {
  if (!attHas(m_bcTypes, "Transport BC")) return;
  std::vector<std::string> chemicals;
  GetChemNames(chemicals);
  for (const std::string& chemical : chemicals) attAppendSeriesValue(columns, attJoin(chemical, "conc."));
  if (kindWord == "Points") return;
  for (const std::string& chemical : chemicals) attAppendSeriesValue(columns, attJoin(chemical, "mass flux"));
}

// Each chosen group adds its own "Type" column, so a 2D coverage with source/sink, stage and depth
// types puts that name in the list three times, each followed by its value column.
void ECovAtts::AddWashPointColumns(AttColumns& columns) const {
  if (m_coverageType == "3D" && attHas(m_bcTypes, "Wells")) {
    columns.push_back(combo("Type"));
    columns.push_back(attColumn("Top scr.", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    columns.push_back(attColumn("Bot. scr.", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    // A well keeps its type and screen columns even when 3D flow is off; only the rate depends on
    // it.
    if (Has3dFlow()) attAppendSeriesValue(columns, "Flow rate");
    if (Has3dTransport()) AddWashTransportColumns(columns, "Points");
  } else if (m_coverageType == "2D") {
    if (attHas(m_bcTypes, "Source/Sink")) {
      columns.push_back(combo("Type"));
      attAppendSeriesValue(columns, "Flow rate");
    }
    if (attHasAny(m_bcTypes, {"Specified Stage", "Specified Stage Tidal"})) {
      columns.push_back(combo("Type"));
      attAppendSeriesValue(columns, "Stage");
    }
    if (attHasAny(m_bcTypes, {"Specified Depth", "Specified Depth Tidal"})) {
      columns.push_back(combo("Type"));
      attAppendSeriesValue(columns, "Depth");
    }
  }
  // Refinement and pipes do not depend on the domain, so they are added for a coverage of any
  // stored type.
  if (attHas(m_bcTypes, "Refinement")) {
    columns.push_back(attColumn("Refine", ATT_INT, ATT_EDIT_TOGGLE));
    columns.push_back(attColumn("Elem. size", ATT_DOUBLE, ATT_EDIT_DOUBLE));
  }
  appendPipes(m_bcTypes, columns);
}

// Omit-type has no effect: WASH123D arcs carry their nodes' "Flow bc".
void ECovAtts::AddWashNodeColumns(AttColumns& columns, int) const {
  const EAttColumn nodeFlowBc = attColumn("Flow bc", ATT_STRING, ATT_EDIT_NONE);
  if (m_coverageType == "3D" && attHas(m_bcTypes, "Flow BC")) {
    columns.push_back(nodeFlowBc);
    appendNodeValue(columns, "Head");
  } else if (m_coverageType == "2D") {
    // A flux boundary brings the stage column to its nodes too, while the flux itself is a column
    // of the arc.
    if (attHasAny(m_bcTypes, {"Specified Stage", "Specified Stage Tidal", "Flux Boundary"})) {
      columns.push_back(nodeFlowBc);
      appendNodeValue(columns, "Stage");
    }
    if (attHasAny(m_bcTypes, {"Specified Depth", "Specified Depth Tidal"})) {
      columns.push_back(nodeFlowBc);
      appendNodeValue(columns, "Depth");
    }
  } else if (m_coverageType == "1D") {
    // In 1D both columns are present whatever the BCS set holds: "Flow bc" without an editor and
    // "Node bc" as the one the user picks from.
    columns.push_back(nodeFlowBc);
    columns.push_back(combo("Node bc"));
    if (attHas(m_bcTypes, "Source/Sink")) appendNodeValue(columns, "Flow rate");
    if (attHas(m_bcTypes, "Specified Stage")) appendNodeValue(columns, "Stage");
    if (attHas(m_bcTypes, "Specified Depth")) appendNodeValue(columns, "Depth");
    if (attHas(m_bcTypes, "Flow Boundary")) appendNodeValue(columns, "Flow rate");
  }
  // This choice comes from the areal set, not the BCS set, and applies to any domain.
  if (attHas(m_arealTypes, "Meshing options")) columns.push_back(attColumn("Node opts.", ATT_INT, ATT_EDIT_INT));
  appendPipes(m_bcTypes, columns);
}

// Adds the arc's own columns by domain, then the pipes, and last the columns for its two end
// nodes.
void ECovAtts::AddWashArcColumns(AttColumns& columns) const {
  if (m_coverageType == "3D") {
    if (attHas(m_bcTypes, "Flow BC")) {
      columns.push_back(flowBc());
      attAppendSeriesValue(columns, "Head");
      attAppendSeriesValue(columns, "Flux rate");
      columns.push_back(attColumn("Zones", ATT_INT, ATT_EDIT_COMBOBOX));
    }
    if (Has3dTransport() && attHas(m_bcTypes, "Transport BC")) {
      columns.push_back(combo("Transport bc"));
      // The empty word means neither points nor a named kind; anything but "Points" adds the mass
      // flux columns as well.
      AddWashTransportColumns(columns, "");
      columns.push_back(attColumn("Zones", ATT_INT, ATT_EDIT_COMBOBOX));
    }
  } else if (m_coverageType == "2D") {
    if (attHas(m_bcTypes, "Source/Sink")) {
      columns.push_back(flowBc());
      attAppendSeriesValue(columns, "Flow rate");
    }
    // These types add just the "Flow bc" choice to the arc, one per chosen type. Their stage and
    // depth values are held at the nodes, through AddWashNodeColumns.
    for (const char* type : {"Specified Stage", "Specified Depth", "Specified Stage Tidal", "Specified Depth Tidal"})
      if (attHas(m_bcTypes, type)) columns.push_back(flowBc());
    if (attHas(m_bcTypes, "Flux Boundary")) {
      columns.push_back(flowBc());
      attAppendSeriesValue(columns, "Flux");
    }
    if (attHas(m_bcTypes, "Discharge Cross Section")) columns.push_back(flowBc());
  } else if (m_coverageType == "1D") {
    // A 1D arc gets its type, material and two cross-section buttons without any BCS entry;
    // source/sink and structures add to these.
    columns.push_back(flowBc());
    columns.push_back(attColumn("Material", ATT_INT, ATT_EDIT_COMBOBOX));
    appendSeriesButton(columns, "Upstream XSection");
    appendSeriesButton(columns, "Downstream XSection");
    if (attHas(m_bcTypes, "Source/Sink")) {
      columns.push_back(attColumn("Source/sink", ATT_INT, ATT_EDIT_TOGGLE));
      attAppendSeriesValue(columns, "Flow rate");
    }
    if (attHas(m_bcTypes, "Structures")) {
      columns.push_back(attColumn("Structure Rule", ATT_INT, ATT_EDIT_COMBOBOX));
      attAppendSeriesValue(columns, "Structure Flow");
    }
  }
  appendPipes(m_bcTypes, columns);
  // Node columns are collected in a list of their own so that AddNodeEndColumns can tell them from
  // the arc's columns.
  AttColumns nodeColumns;
  AddWashNodeColumns(nodeColumns, 1);
  AddNodeEndColumns(columns, nodeColumns);
}

// Pipes are added inside the 3D, 2D and 1D branches, so "Rainfall" and "ET" coverages get none and
// carry a single rate with its series. The areal columns at the end apply to every type, including
// "NONE".
void ECovAtts::AddWashPolygonColumns(AttColumns& columns) const {
  if (m_coverageType == "3D") {
    if (attHas(m_bcTypes, "Flow BC")) {
      columns.push_back(flowBc());
      attAppendSeriesValue(columns, "Head");
      attAppendSeriesValue(columns, "Flux rate");
      attAppendSeriesValue(columns, "Depth");
    }
    if (Has3dTransport() && attHas(m_bcTypes, "Transport BC")) {
      columns.push_back(combo("Transport bc"));
      AddWashTransportColumns(columns, "");
    }
    appendPipes(m_bcTypes, columns);
  } else if (m_coverageType == "2D") {
    // The plain and tidal forms share one pair of entries, so choosing both adds the stage group
    // once. Polygons keep the value themselves, unlike 2D arcs.
    if (attHasAny(m_bcTypes, {"Specified Stage", "Specified Stage Tidal"})) {
      columns.push_back(flowBc());
      attAppendSeriesValue(columns, "Stage");
    }
    if (attHasAny(m_bcTypes, {"Specified Depth", "Specified Depth Tidal"})) {
      columns.push_back(flowBc());
      attAppendSeriesValue(columns, "Depth");
    }
    if (attHas(m_bcTypes, "Source/Sink")) {
      columns.push_back(flowBc());
      attAppendSeriesValue(columns, "Flow rate");
    }
    appendPipes(m_bcTypes, columns);
  } else if (m_coverageType == "1D") {
    // Without "Lakes" a 1D polygon has no flow columns, matching GetFeatureTypes, which offers
    // "lake" under the same condition.
    if (attHas(m_bcTypes, "Lakes")) {
      columns.push_back(flowBc());
      appendSeriesButton(columns, "Depth v. Volume");
      appendSeriesButton(columns, "Time v. SS Rate");
      columns.push_back(attColumn("Bottom", ATT_DOUBLE, ATT_EDIT_DOUBLE));
    }
    appendPipes(m_bcTypes, columns);
  } else if (m_coverageType == "Rainfall") {
    attAppendSeriesValue(columns, "Rainfall rate");
  } else if (m_coverageType == "ET") {
    attAppendSeriesValue(columns, "ET rate");
  }
  if (attHas(m_arealTypes, "Meshing options")) {
    columns.push_back(attColumn("Material", ATT_INT, ATT_EDIT_COMBOBOX));
    columns.push_back(attColumn("Mesh opts.", ATT_INT, ATT_EDIT_BUTTON));
    columns.push_back(attColumn("Bias", ATT_DOUBLE, ATT_EDIT_DOUBLE));
  }
  if (attHas(m_arealTypes, "Mesh Subdomains"))
    columns.push_back(attColumn("Subdomain Name", ATT_STRING, ATT_EDIT_NONE));
}
