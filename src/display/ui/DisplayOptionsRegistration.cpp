// The display options entries of this subsystem: the GIS page while its module exists,
// and the lighting, drawing grid and axes entries always.
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/GeneralDisplay.h"
#include "display/GisDisplayOptions.h"
#include "display/PlotAxes.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "display/ui/DlgDispOptsAxes.h"
#include "display/ui/DlgDispOptsDrawingGrid.h"
#include "display/ui/DlgDispOptsGIS.h"
#include "display/ui/DlgDispOptsLightingOpts.h"

namespace {

// The axes page edits its options in place, so the entry lends it a copy.
class AxesOptionsPages : public DisplayOptionsPages {
 public:
  AxesOptionsPages() : m_page(new CDlgDispOptsAxes(m_copy)) {}
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override {
    if (direction == kToDialog)
      m_copy = dpGetPlotAxes();
    else
      dpGetPlotAxes() = m_copy;
  }
  void OnShown() override { m_page->Refresh(); }

 private:
  plotaxesrec m_copy;
  CDlgDispOptsAxes* m_page;
};

template <class Page, class Record>
DisplayOptionsKind singlePageKind(int kind, Record& (*record)(), std::function<bool()> present = {}) {
  return {kind, std::move(present), [record] { return std::make_unique<SingleRecordPage<Page, Record>>(record); }};
}

bool moduleExists(int module) { return ptModuleRootExists(module); }

}  // namespace

void dpRegisterDisplayOptionsPages() {
  dpRegisterDisplayOptionsKind(
      singlePageKind<CDlgDispOptsGIS>(kDispOptsGis, &dpGetGisDisplayOptions, [] { return moduleExists(MK_GIS); }));
  dpRegisterDisplayOptionsKind(
      {kDispOptsLighting, {}, [] { return std::make_unique<LightingOptionsPages>(); }});
  dpRegisterDisplayOptionsKind(singlePageKind<CDlgDispOptsDrawingGrid>(kDispOptsDrawingGrid, &dpGetGeneralDisplay));
  dpRegisterDisplayOptionsKind({kDispOptsAxes, {}, [] { return std::make_unique<AxesOptionsPages>(); }});
}
