/*
 * Builds the FEMWATER page of the mesh display options and pairs it with a particle page. The
 * constructor lays out check boxes and style buttons under fixed ids, and DoDataExchange binds
 * those ids to fields of m_options, the page's own copy. FemwaterDisplayPages moves that copy from
 * and to the global record through Exchange. OnOK has to run before the copy goes back, because it
 * sets the dirty mark that the copy carries into the record.
 */
#include "models/femwater/ui/CDlgDispOptsFemwater.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

#include "core/drawing/ui/DispAttExchange.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/ui/CDlgDispOptsParticles.h"
#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/modpath/particles/Particles.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

// Shared by the page's base class and the registration, which keeps both on the same module.
constexpr int kMesh3DModule = 6;

// Creates both pages with the object and keeps plain pointers to them; it has no destructor that
// deletes them.
class FemwaterDisplayPages : public DisplayOptionsPages {
 public:
  // FirstPage returns positions in this list, so a change of order here needs one there.
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page, m_particles}; }
  // Loading fills both pages. On the way back the FEMWATER page always writes its record, the
  // particle page only once it was activated.
  void Exchange(DisplayOptionsDirection direction) override {
    m_page->Exchange(direction == kToDialog, fwDispAtts());
    // The 3D grid has a page of the same record: a page left unopened gives nothing back, so that
    // it cannot undo the other's edits.
    if (direction == kToDialog || m_particles->WasActivated()) m_particles->ExchangeRecord(direction, gdParticleDisp);
  }
  // Code 8 gives position 0, code 9 gives 1, and other codes give -1 because they name no page of
  // this pair.
  int FirstPage(int pageCode) const override {
    return pageCode == kFemwaterBcPageCode ? 0 : pageCode == kFemwaterParticlePageCode ? 1 : -1;
  }

 private:
  // Owned by the tab control once attached.
  CDlgDispOptsFemwater* m_page = new CDlgDispOptsFemwater;
  CDlgDispOptsParticles* m_particles = new CDlgDispOptsParticles;
};

}  // namespace

// Each row's check id and style id appear again in DoDataExchange. A new row needs its binding
// there too, or its controls are tied to no field of the record.
CDlgDispOptsFemwater::CDlgDispOptsFemwater(QWidget* parent)
    : CDlgModelSymbolsPage(IDD_DISPOPTS_FEMWATER, "Femwater", parent, kMesh3DModule) {
  AddRow(IDC_WELL, "Well", new CColorButtonSymbol(IDC_WELL_STYLE, this));
  AddRow(IDC_SUPER_NODE, "Well (super pump node)", new CColorButtonLine(IDC_SUPER_NODE_STYLE, this));
  // The radius has no check box, so it goes in as a bare layout and is bound on its own as a
  // number.
  auto* radius = new QHBoxLayout;
  radius->addWidget(new QLabel("Radius:", this));
  radius->addWidget(new CEditZELTFloat(IDC_WELL_RADIUS, this), 1);
  AddLayoutRow(radius);
  AddRow(IDC_WELL_CONC, "Well conc.", new CColorButtonSymbol(IDC_WELL_CONC_STYLE, this));
  AddRow(IDC_VARIABLE, "Variable", new CColorButtonSymbol(IDC_VARIABLE_STYLE, this));
  AddRow(IDC_VARIABLE_CONC, "Variable conc.", new CColorButtonSymbol(IDC_VARIABLE_CONC_STYLE, this));
  AddRow(IDC_HEAD, "Head", new CColorButtonSymbol(IDC_HEAD_STYLE, this));
  AddRow(IDC_HEAD_CONC, "Head conc.", new CColorButtonSymbol(IDC_HEAD_CONC_STYLE, this));
  AddRow(IDC_FLUX, "Flux", new CColorButtonSymbol(IDC_FLUX_STYLE, this));
  AddRow(IDC_FLUX_CONC, "Flux conc.", new CColorButtonSymbol(IDC_FLUX_CONC_STYLE, this));
  AddRow(IDC_GRAD_FLUX, "Grad. flux", new CColorButtonSymbol(IDC_GRAD_FLUX_STYLE, this));
  AddRow(IDC_GRAD_FLUX_CONC, "Grad. flux conc.", new CColorButtonSymbol(IDC_GRAD_FLUX_CONC_STYLE, this));
  AddRow(IDC_BC_VALUES, "BC values", new CColorButtonText(IDC_BC_VALUES_STYLE, this));
  // A null button leaves a check box alone, and its binding passes -1 where a style id would
  // stand.
  AddRow(IDC_SYMBOL_LEGEND, "Display symbol legend", nullptr);
  AddSideGroup(canalsGroup());
  // The ids of the "Canals" group are left out of this list, which keeps them out of "Check All"
  // and "Check None".
  AddCheckButtons({IDC_WELL, IDC_SUPER_NODE, IDC_WELL_CONC, IDC_VARIABLE, IDC_VARIABLE_CONC, IDC_HEAD, IDC_HEAD_CONC,
                   IDC_FLUX, IDC_FLUX_CONC, IDC_GRAD_FLUX, IDC_GRAD_FLUX_CONC, IDC_BC_VALUES, IDC_SYMBOL_LEGEND});
}

// The group is a child of the page and its controls are children of the group, so Qt deletes them
// all with the page.
QGroupBox* CDlgDispOptsFemwater::canalsGroup() {
  auto* group = new QGroupBox("Canals", this);
  auto* grid = new QGridLayout(group);
  int row = 0;
  // Each call fills one grid row, check box in column 0 and style button in column 1, so the order
  // of the calls is the order on screen.
  const auto add = [&](int checkId, const char* text, QWidget* button) {
    grid->addWidget(new CToggleBoxZELT(text, checkId, group), row, 0);
    if (button) grid->addWidget(button, row, 1);
    ++row;
  };
  add(IDC_REACH_IDS, "Reach ids", new CColorButtonText(IDC_REACH_IDS_STYLE, group));
  add(IDC_REACH_NODE_IDS, "Reach node ids", new CColorButtonText(IDC_REACH_NODE_IDS_STYLE, group));
  add(IDC_FLOW_DIRECTIONS, "Flow directions", nullptr);
  add(IDC_CANAL_EDGES, "Edges", new CColorButtonLine(IDC_CANAL_EDGES_STYLE, group));
  add(IDC_PUMPING_LINKS, "Pumping links", new CColorButtonLine(IDC_PUMPING_LINKS_STYLE, group));
  add(IDC_CANAL_VERTICES, "Vertices", new CColorButtonSymbol(IDC_CANAL_VERTICES_STYLE, group));
  add(IDC_CANAL_NODES, "Nodes", new CColorButtonSymbol(IDC_CANAL_NODES_STYLE, group));
  add(IDC_WEIRS, "Weirs", new CColorButtonSymbol(IDC_WEIRS_STYLE, group));
  add(IDC_INTERIOR_GATES, "Interior gates", new CColorButtonSymbol(IDC_INTERIOR_GATES_STYLE, group));
  add(IDC_FREE_JOINTS, "Structure-free joint", new CColorButtonSymbol(IDC_FREE_JOINTS_STYLE, group));
  add(IDC_UPSTREAM_GATES, "Upstream boundary gate", new CColorButtonSymbol(IDC_UPSTREAM_GATES_STYLE, group));
  add(IDC_DEAD_ENDS, "Dead end", new CColorButtonSymbol(IDC_DEAD_ENDS_STYLE, group));
  add(IDC_DOWNSTREAM_GATES, "Downstream boundary gate", new CColorButtonSymbol(IDC_DOWNSTREAM_GATES_STYLE, group));
  add(IDC_SIPHONS, "Siphons", new CColorButtonSymbol(IDC_SIPHONS_STYLE, group));
  add(IDC_PUMPING_STATIONS, "Pumping stations", new CColorButtonSymbol(IDC_PUMPING_STATIONS_STYLE, group));
  return group;
}

// The whole record is copied, not just the fields with controls, so on the way back a change made
// to the record since loading is overwritten.
void CDlgDispOptsFemwater::Exchange(bool toPage, fwdispoptsrec& record) {
  // A caller may pass the page's own copy, and then there is nothing to move.
  if (&record == &m_options) return;
  if (toPage)
    m_options = record;
  else
    record = m_options;
}

bool CDlgDispOptsFemwater::OnInitDialog() {
  CDlgModelSymbolsPage::OnInitDialog();
  // These are the page's three text-style buttons; the others set symbols or lines.
  ShowNumberSamples({IDC_BC_VALUES_STYLE, IDC_REACH_IDS_STYLE, IDC_REACH_NODE_IDS_STYLE});
  return true;
}

// Field names do not always follow the labels: "Variable" is kept in rainSeep and "Variable conc."
// in rainSeepConc. The "Canals" controls are bound here like the rest, though another method
// builds them.
void CDlgDispOptsFemwater::DoDataExchange(CDataExchange& dx) {
  DDX_DispAttSymbol(dx, IDC_WELL_STYLE, IDC_WELL, m_options.wells);
  DDX_DispAttLine(dx, IDC_SUPER_NODE_STYLE, IDC_SUPER_NODE, m_options.wellSuperNode);
  dlgDDXDouble(dx, IDC_WELL_RADIUS, m_options.wellRadius, -1);
  DDX_DispAttSymbol(dx, IDC_WELL_CONC_STYLE, IDC_WELL_CONC, m_options.wellConc);
  DDX_DispAttSymbol(dx, IDC_VARIABLE_STYLE, IDC_VARIABLE, m_options.rainSeep);
  DDX_DispAttSymbol(dx, IDC_VARIABLE_CONC_STYLE, IDC_VARIABLE_CONC, m_options.rainSeepConc);
  DDX_DispAttSymbol(dx, IDC_HEAD_STYLE, IDC_HEAD, m_options.head);
  DDX_DispAttSymbol(dx, IDC_HEAD_CONC_STYLE, IDC_HEAD_CONC, m_options.headConc);
  DDX_DispAttSymbol(dx, IDC_FLUX_STYLE, IDC_FLUX, m_options.flux);
  DDX_DispAttSymbol(dx, IDC_FLUX_CONC_STYLE, IDC_FLUX_CONC, m_options.fluxConc);
  DDX_DispAttSymbol(dx, IDC_GRAD_FLUX_STYLE, IDC_GRAD_FLUX, m_options.gradFlux);
  DDX_DispAttSymbol(dx, IDC_GRAD_FLUX_CONC_STYLE, IDC_GRAD_FLUX_CONC, m_options.gradFluxConc);
  DDX_DispAttFont(dx, IDC_BC_VALUES_STYLE, IDC_BC_VALUES, m_options.bcValues);
  DDX_DispAtt(dx, -1, IDC_SYMBOL_LEGEND, m_options.symbolLegend);
  DDX_DispAttFont(dx, IDC_REACH_IDS_STYLE, IDC_REACH_IDS, m_options.reachIds);
  DDX_DispAttFont(dx, IDC_REACH_NODE_IDS_STYLE, IDC_REACH_NODE_IDS, m_options.reachNodeIds);
  DDX_DispAtt(dx, -1, IDC_FLOW_DIRECTIONS, m_options.flowDirections);
  DDX_DispAttLine(dx, IDC_CANAL_EDGES_STYLE, IDC_CANAL_EDGES, m_options.canalEdges);
  DDX_DispAttLine(dx, IDC_PUMPING_LINKS_STYLE, IDC_PUMPING_LINKS, m_options.pumpingLinks);
  DDX_DispAttSymbol(dx, IDC_CANAL_VERTICES_STYLE, IDC_CANAL_VERTICES, m_options.canalVertices);
  DDX_DispAttSymbol(dx, IDC_CANAL_NODES_STYLE, IDC_CANAL_NODES, m_options.canalNodes);
  DDX_DispAttSymbol(dx, IDC_WEIRS_STYLE, IDC_WEIRS, m_options.weirs);
  DDX_DispAttSymbol(dx, IDC_INTERIOR_GATES_STYLE, IDC_INTERIOR_GATES, m_options.interiorGates);
  DDX_DispAttSymbol(dx, IDC_FREE_JOINTS_STYLE, IDC_FREE_JOINTS, m_options.structureFreeJoints);
  DDX_DispAttSymbol(dx, IDC_UPSTREAM_GATES_STYLE, IDC_UPSTREAM_GATES, m_options.upstreamGates);
  DDX_DispAttSymbol(dx, IDC_DEAD_ENDS_STYLE, IDC_DEAD_ENDS, m_options.deadEnds);
  DDX_DispAttSymbol(dx, IDC_DOWNSTREAM_GATES_STYLE, IDC_DOWNSTREAM_GATES, m_options.downstreamGates);
  DDX_DispAttSymbol(dx, IDC_SIPHONS_STYLE, IDC_SIPHONS, m_options.siphons);
  DDX_DispAttSymbol(dx, IDC_PUMPING_STATIONS_STYLE, IDC_PUMPING_STATIONS, m_options.pumpingStations);
}

void CDlgDispOptsFemwater::OnOK() {
  // The base class goes first, so nothing it does to m_options can clear the mark set below.
  CDlgModelSymbolsPage::OnOK();
  // The lists are built anew whether or not anything changed; the copy carries the marks back.
  m_options.SetDirty(1);
  fwSetDisplayAttsDirty(1);
  // The particle sets keep a mark of their own, apart from the record and the boundary-condition
  // lists.
  mpFemwaterParticles().SetDisplayDirty(true);
}

// The simulation is looked for whenever the factory is called, not at installation, so this can
// run before a simulation exists. A null result stands for no FEMWATER pages.
void fwInstallDisplayOptionsPages() {
  mdSetMeshModelPages(kMesh3DModule, "FEMWATER", []() -> std::unique_ptr<DisplayOptionsPages> {
    if (!fwSimulationExists()) return nullptr;
    return std::make_unique<FemwaterDisplayPages>();
  });
}
