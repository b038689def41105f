#include "geom/grid/ui/GridDisplayOptionsPages.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "display/ui/DisplayOptionsKinds.h"
#include "display/ui/DlgContourOptions.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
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

// The grid's own page, then the pages of the models that exist: MODFLOW followed by the MODPATH
// particles, then MT3D and UTCHEM.
class Grid3DPages : public DisplayOptionsPages {
 public:
  Grid3DPages()
      : m_modflow(fdiGridModelExists(GridModel::Modflow) ? new CDlgDispOptsModflow : nullptr),
        m_mt3d(fdiGridModelExists(GridModel::Transport) ? new CDlgDispOptsMt3d : nullptr),
        m_utchem(fdiGridModelExists(GridModel::Utchem) ? new CDlgDispOptsUtchem : nullptr),
        m_particles(m_modflow ? new CDlgDispOptsParticles : nullptr) {}
  std::vector<CPropertyPageZELT*> Pages() override { return shownPages(); }
  // The models' page codes (1 MODFLOW, 2 MODPATH, 3 MT3D, 4 UTCHEM) to their tabs; the grid's when
  // the model has none.
  int FirstPage(int pageCode) const override {
    CPropertyPageZELT* wanted = nullptr;
    switch (pageCode) {
      case 1: wanted = m_modflow; break;
      case 2: wanted = m_particles; break;
      case 3: wanted = m_mt3d; break;
      case 4: wanted = m_utchem; break;
      default: break;
    }
    if (!wanted) return 0;
    const std::vector<CPropertyPageZELT*> pages = shownPages();
    return static_cast<int>(std::find(pages.begin(), pages.end(), wanted) - pages.begin());
  }
  void Exchange(DisplayOptionsDirection direction) override {
    m_grid->ExchangeRecord(direction, gd3DGridDisp);
    const int keyValues = gdModflowDisp.displayKeyValues;
    if (m_modflow) m_modflow->ExchangeRecord(direction, gdModflowDisp);
    // The MODFLOW arrays build their datasets by the key-value choice: a new choice rebuilds the
    // shown one at once, as the arrays' own commands do.
    if (m_modflow && direction == kFromDialog && gdModflowDisp.displayKeyValues != keyValues)
      ptInvalidateModflowArrays(-1);
    if (m_mt3d) m_mt3d->ExchangeRecord(direction, gdMt3dDisp);
    if (m_utchem) m_utchem->ExchangeRecord(direction, gdUtchemDisp);
    // The FEMWATER pages of the 3D mesh edit the same record; only an opened page gives it back.
    if (m_particles && (direction == kToDialog || m_particles->WasActivated()))
      m_particles->ExchangeRecord(direction, gdParticleDisp);
  }

 private:
  std::vector<CPropertyPageZELT*> shownPages() const {
    std::vector<CPropertyPageZELT*> pages{m_grid};
    for (CPropertyPageZELT* page : std::initializer_list<CPropertyPageZELT*>{m_modflow, m_particles, m_mt3d, m_utchem})
      if (page) pages.push_back(page);
    return pages;
  }

  // Owned by the tab control once attached; a model that does not exist has no page.
  CDlgDispOpts3DGrid* m_grid = new CDlgDispOpts3DGrid;
  CDlgDispOptsModflow* m_modflow;
  CDlgDispOptsMt3d* m_mt3d;
  CDlgDispOptsUtchem* m_utchem;
  CDlgDispOptsParticles* m_particles;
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
