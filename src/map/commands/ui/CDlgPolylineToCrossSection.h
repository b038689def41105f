#pragma once
// "Arcs -> Cross Sections": the arcs of the active coverage (all, or the selected ones) cut as
// polylines through the solids, the 3D mesh and the 3D grid, one new cross section per arc and kind.
#include <vector>

#include "base/geom/Point3d.h"
#include "uikit/ui/DialogZELT.h"

class CRadioButtonZELT;
class CToggleBoxZELT;
struct farcrec;

class CDlgPolylineToCrossSection : public CDialogZELT {
 public:
  explicit CDlgPolylineToCrossSection(QWidget* parent = nullptr);

  CRadioButtonZELT* m_allArcs = nullptr;
  CRadioButtonZELT* m_selectedArcs = nullptr;
  CToggleBoxZELT* m_solidsBox = nullptr;
  CToggleBoxZELT* m_meshBox = nullptr;
  CToggleBoxZELT* m_gridBox = nullptr;
  int m_scope = 0;  // 0 all arcs, 1 the selected arcs only
  unsigned char m_cutSolids = 0, m_cutMesh = 0, m_cutGrid = 0;
  std::vector<farcrec*> m_selected;  // the active coverage's selected arcs when the dialog was made

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Cuts along the arcs with the view current now, then closes.
  void OnOK() override;
};

// Arc(s) -> Cross Section: the dialog; OK marks the project modified. Always true.
bool feArcsToCrossSections();
// The points of the arc in pixels of the current view, each coordinate truncated toward zero.
std::vector<IntPoint2d> feArcScreenPolyline(const farcrec* arc);
// The command's handler.
void feArcsToCrossSection();
// Binds Arc(s) -> Cross Section, enabled while the active coverage has a point or node and an arc.
void feInstallArcsToCrossSections();
