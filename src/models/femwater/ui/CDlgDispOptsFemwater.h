#pragma once
// "Femwater": the page of the display options for the FEMWATER boundary-condition symbols on the 3D
// mesh, the super-pump-node line of the wells, the well radius, the value labels and the symbol
// legend, with the "Canals" group beside them, which "Check All" and "Check None" leave alone. It
// edits a copy of the global record; on OK every FEMWATER boundary-condition list and the FEMWATER
// particle sets are marked for rebuilding.
#include "geom/grid/ui/ModelSymbolsPage.h"
#include "models/femwater/FemwaterDisplayOptions.h"

class QGroupBox;

class CDlgDispOptsFemwater : public CDlgModelSymbolsPage {
 public:
  enum {
    IDD_DISPOPTS_FEMWATER = 305, IDC_WELL_STYLE = 41, IDC_WELL = 23, IDC_WELL_CONC_STYLE = 2153,
    IDC_WELL_CONC = 2150, IDC_VARIABLE_STYLE = 2154, IDC_VARIABLE = 2151, IDC_VARIABLE_CONC_STYLE = 2066,
    IDC_VARIABLE_CONC = 14, IDC_HEAD_STYLE = 1805, IDC_HEAD = 1779, IDC_HEAD_CONC_STYLE = 2068, IDC_HEAD_CONC = 18,
    IDC_FLUX_STYLE = 1807, IDC_FLUX = 2046, IDC_FLUX_CONC_STYLE = 2159, IDC_FLUX_CONC = 2156,
    IDC_GRAD_FLUX_STYLE = 2160, IDC_GRAD_FLUX = 2157, IDC_GRAD_FLUX_CONC_STYLE = 2070, IDC_GRAD_FLUX_CONC = 19,
    IDC_BC_VALUES_STYLE = 2071, IDC_BC_VALUES = 2158, IDC_SYMBOL_LEGEND = 2177, IDC_SUPER_NODE_STYLE = 42,
    IDC_SUPER_NODE = 24, IDC_WELL_RADIUS = 2821,
    // The "Canals" group.
    IDC_REACH_IDS_STYLE = 2149, IDC_REACH_IDS = 2148, IDC_REACH_NODE_IDS_STYLE = 2067, IDC_REACH_NODE_IDS = 17,
    IDC_FLOW_DIRECTIONS = 13, IDC_CANAL_EDGES_STYLE = 2226, IDC_CANAL_EDGES = 2185, IDC_PUMPING_LINKS_STYLE = 2065,
    IDC_PUMPING_LINKS = 16, IDC_CANAL_VERTICES_STYLE = 2227, IDC_CANAL_VERTICES = 5, IDC_CANAL_NODES_STYLE = 2228,
    IDC_CANAL_NODES = 2186, IDC_WEIRS_STYLE = 2230, IDC_WEIRS = 2188, IDC_INTERIOR_GATES_STYLE = 2229,
    IDC_INTERIOR_GATES = 2187, IDC_FREE_JOINTS_STYLE = 2145, IDC_FREE_JOINTS = 2142, IDC_UPSTREAM_GATES_STYLE = 2231,
    IDC_UPSTREAM_GATES = 2189, IDC_DEAD_ENDS_STYLE = 2146, IDC_DEAD_ENDS = 2143, IDC_DOWNSTREAM_GATES_STYLE = 2060,
    IDC_DOWNSTREAM_GATES = 2044, IDC_SIPHONS_STYLE = 2147, IDC_SIPHONS = 2144, IDC_PUMPING_STATIONS_STYLE = 2063,
    IDC_PUMPING_STATIONS = 12,
  };

  explicit CDlgDispOptsFemwater(QWidget* parent = nullptr);
  // toPage: the page's copy takes the record; else the record takes the copy.
  void Exchange(bool toPage, fwdispoptsrec& record);
  void OnOK() override;

  fwdispoptsrec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  QGroupBox* canalsGroup();
};

// The page and the particle page among the 3D mesh's display options while a FEMWATER simulation
// exists; page codes 8 and 9 open the dialog on them.
void fwInstallDisplayOptionsPages();
inline constexpr int kFemwaterBcPageCode = 8;
inline constexpr int kFemwaterParticlePageCode = 9;
