// The FEMWATER and SEEP2D columns: direct builders, each present type appending its columns; the
// repeated names are removed by the driver. The two models spell some names differently on purpose
// ("Flow rate" against "Flow Rate"): stored tables rely on them.
#include "map/conmod/CovAtts.h"

namespace {

EAttColumn combo(const char* name) { return attColumn(name, ATT_STRING, ATT_EDIT_COMBOBOX); }
EAttColumn real(const char* name) { return attColumn(name, ATT_DOUBLE, ATT_EDIT_DOUBLE); }

// Shared by the point tables of both models. This switch is looked up among the boundary condition
// types, whereas the meshing switches below are looked up among the areal types.
void appendRefinement(const std::set<std::string>& bcs, AttColumns& columns) {
  if (!attHas(bcs, "Refinement")) return;
  columns.push_back(attColumn("Refine", ATT_INT, ATT_EDIT_TOGGLE));
  columns.push_back(real("Elem. size"));
}

void appendMeshing(const std::set<std::string>& areal, AttColumns& columns) {
  if (attHas(areal, "Meshing options")) {
    columns.push_back(attColumn("Material", ATT_INT, ATT_EDIT_COMBOBOX));
    columns.push_back(attColumn("Mesh opts.", ATT_INT, ATT_EDIT_BUTTON));
    columns.push_back(real("Bias"));
  }
  // Tested apart from the meshing options, so a coverage can have the subdomain name without the
  // material, mesh option and bias columns.
  if (attHas(areal, "Mesh Subdomains")) columns.push_back(attColumn("Subdomain Name", ATT_STRING, ATT_EDIT_NONE));
}

void appendNodeOptions(const std::set<std::string>& areal, AttColumns& columns) {
  if (attHas(areal, "Meshing options")) columns.push_back(attColumn("Node opts.", ATT_INT, ATT_EDIT_INT));
}

// Shared by arcs and polygons. The callers test for 3D transport and the transport type first;
// nothing is tested here.
void appendTransport(AttColumns& columns) {
  columns.push_back(combo("Transport bc"));
  attAppendSeriesValue(columns, "Conc.");
  attAppendSeriesValue(columns, "Mass flux");
}

}  // namespace

void ECovAtts::AddFemwaterPointColumns(AttColumns& columns) const {
  // The rate and concentration columns belong to wells: with "Flow BC" on but "Wells" off, a point
  // gets no flow column. With both on they also need the 3D flow or transport model, so the type
  // alone is not enough.
  if (attHas(m_bcTypes, "Wells")) {
    columns.push_back(combo("Type"));
    columns.push_back(real("Top scr."));
    columns.push_back(real("Bot. scr."));
    if (Has3dFlow() && attHas(m_bcTypes, "Flow BC")) attAppendSeriesValue(columns, "Flow rate");
    if (Has3dTransport() && attHas(m_bcTypes, "Transport BC")) attAppendSeriesValue(columns, "Conc.");
  }
  appendRefinement(m_bcTypes, columns);
}

void ECovAtts::AddFemwaterNodeColumns(AttColumns& columns, int omitType) const {
  if (attHas(m_bcTypes, "Flow BC")) {
    // An omitType of 0 builds the node's own table. Arcs pass 1, which leaves this column out of
    // their end columns, while the head and its series column are made either way.
    if (omitType == 0) columns.push_back(attColumn("Flow bc", ATT_STRING, ATT_EDIT_NONE));
    columns.push_back(attColumn("Head", ATT_DOUBLE, ATT_EDIT_NONE));
    columns.push_back(attSeriesColumn("Head"));
  }
  appendNodeOptions(m_arealTypes, columns);
}

void ECovAtts::AddFemwaterArcColumns(AttColumns& columns) const {
  if (attHas(m_bcTypes, "Flow BC")) {
    columns.push_back(combo("Flow bc"));
    attAppendSeriesValue(columns, "Flux rate");
    columns.push_back(attColumn("Zones", ATT_INT, ATT_EDIT_COMBOBOX));
  }
  if (Has3dTransport() && attHas(m_bcTypes, "Transport BC")) {
    appendTransport(columns);
    // With flow and transport both on, "Zones" is appended twice. That is harmless because the
    // driver keeps one column per name, and either type alone still gets its zones.
    columns.push_back(attColumn("Zones", ATT_INT, ATT_EDIT_COMBOBOX));
  }
  // The node columns go into a list of their own, because AddNodeEndColumns turns that whole list
  // into the arc's end columns. Appending them to the arc's columns directly would mix them with
  // the arc's own.
  AttColumns nodeColumns;
  AddFemwaterNodeColumns(nodeColumns, 1);
  AddNodeEndColumns(columns, nodeColumns);
}

void ECovAtts::AddFemwaterPolygonColumns(AttColumns& columns) const {
  if (attHas(m_bcTypes, "Flow BC")) {
    columns.push_back(combo("Flow bc"));
    attAppendSeriesValue(columns, "Head");
    attAppendSeriesValue(columns, "Flux rate");
  }
  // Transport does not depend on the flow type here, so a polygon can have the transport columns
  // alone.
  if (Has3dTransport() && attHas(m_bcTypes, "Transport BC")) appendTransport(columns);
  appendMeshing(m_arealTypes, columns);
}

void ECovAtts::AddSeep2dPointColumns(AttColumns& columns) const {
  // Each type appends its own "Type", so any combination has one. Head and flow rate together give
  // Type, Head, Type, Flow Rate, which the driver reduces to Type, Head and Flow Rate.
  if (attHas(m_bcTypes, "Head")) {
    columns.push_back(combo("Type"));
    columns.push_back(real("Head"));
  }
  if (attHas(m_bcTypes, "Flow Rate")) {
    columns.push_back(combo("Type"));
    columns.push_back(real("Flow Rate"));
  }
  if (attHas(m_bcTypes, "Exit Face")) columns.push_back(combo("Type"));
  appendRefinement(m_bcTypes, columns);
}

// The node "Type" column is made whatever omit-type says: SEEP2D arcs carry their nodes' types.
void ECovAtts::AddSeep2dNodeColumns(AttColumns& columns, int) const {
  const EAttColumn type = attColumn("Type", ATT_STRING, ATT_EDIT_NONE);
  if (attHas(m_bcTypes, "Head")) {
    columns.push_back(type);
    columns.push_back(real("Head"));
  }
  // The node gets no rate column of its own here; on an arc the rate is a column of the arc
  // itself.
  if (attHas(m_bcTypes, "Flow Rate")) columns.push_back(type);
  if (attHas(m_bcTypes, "Exit Face")) columns.push_back(type);
  appendNodeOptions(m_arealTypes, columns);
}

void ECovAtts::AddSeep2dArcColumns(AttColumns& columns) const {
  // An arc with a head takes just the type. The head values come in below through the node
  // columns, one for each end, so that they can differ along the arc.
  if (attHas(m_bcTypes, "Head")) columns.push_back(combo("Type"));
  if (attHas(m_bcTypes, "Flow Rate")) {
    columns.push_back(combo("Type"));
    columns.push_back(real("Flow Rate"));
  }
  if (attHas(m_bcTypes, "Exit Face")) columns.push_back(combo("Type"));
  AttColumns nodeColumns;
  AddSeep2dNodeColumns(nodeColumns, 1);
  AddNodeEndColumns(columns, nodeColumns);
}

void ECovAtts::AddSeep2dPolygonColumns(AttColumns& columns) const { appendMeshing(m_arealTypes, columns); }
