#include "geom/grid/ui/GridDisplayOptionsPages.h"

#include <memory>

#include "display/ui/DisplayOptionsKinds.h"
#include "display/ui/DlgContourOptions.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/ui/CDlgDispOpts2DGrid.h"
#include "geom/grid/ui/CDlgDispOpts3DGrid.h"
#include "geom/grid/ui/CDlgDispOptsModflow.h"
#include "geom/grid/ui/CDlgDispOptsMt3d.h"
#include "geom/grid/ui/CDlgDispOptsParticles.h"
#include "geom/grid/ui/CDlgDispOptsUtchem.h"
#include "geom/grid/ui/CDlgGridLayersContours.h"

namespace {

constexpr int kGridDisplayOptionsPagesModule3DGrid = 7;

class Grid3DPages : public DisplayOptionsPages {
 public:
  std::vector<CPropertyPageZELT*> Pages() override { return {m_grid, m_modflow, m_mt3d, m_utchem, m_particles}; }
  // The models' page codes (1 MODFLOW, 2 MODPATH, 3 MT3D, 4 UTCHEM) to the tabs above.
  int FirstPage(int pageCode) const override {
    switch (pageCode) {
      case 1: return 1;
      case 2: return 4;
      case 3: return 2;
      case 4: return 3;
      default: return 0;
    }
  }
  void Exchange(DisplayOptionsDirection direction) override {
    m_grid->ExchangeRecord(direction, gd3DGridDisp);
    m_modflow->ExchangeRecord(direction, gdModflowDisp);
    m_mt3d->ExchangeRecord(direction, gdMt3dDisp);
    m_utchem->ExchangeRecord(direction, gdUtchemDisp);
    // The FEMWATER pages of the 3D mesh edit the same record; only an opened page gives it back.
    if (direction == kToDialog || m_particles->WasActivated()) m_particles->ExchangeRecord(direction, gdParticleDisp);
  }

 private:
  // Owned by the tab control once attached.
  CDlgDispOpts3DGrid* m_grid = new CDlgDispOpts3DGrid;
  CDlgDispOptsModflow* m_modflow = new CDlgDispOptsModflow;
  CDlgDispOptsMt3d* m_mt3d = new CDlgDispOptsMt3d;
  CDlgDispOptsUtchem* m_utchem = new CDlgDispOptsUtchem;
  CDlgDispOptsParticles* m_particles = new CDlgDispOptsParticles;
};

grid2ddisprec& grid2DOptions() { return gd2DGridDisp; }

}  // namespace

void gdRegisterDisplayOptionsPages() {
  dpRegisterDisplayOptionsKind(
      {kDispOpts2DGrid, [] { return ge2DGrid().exists(); },
       [] { return std::make_unique<SingleRecordPage<CDlgDispOpts2DGrid, grid2ddisprec>>(&grid2DOptions); }});
  cnSetModuleContourPage(kGridDisplayOptionsPagesModule3DGrid, [] { return std::make_unique<CDlgGridLayersContours>(); });
  dpRegisterDisplayOptionsKind(
      {kDispOpts3DGrid, [] { return ge3DGrid().exists(); }, [] { return std::make_unique<Grid3DPages>(); }});
}
