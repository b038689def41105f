// The "Map" entry of the display options: besides the page's own records it carries the
// observation display's calibration-target settings and the display's inactive colour mode, which
// the page's table edits write at once; a closing without OK gives both back their opening values.
#include <memory>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/ObservationDisplay.h"
#include "map/display/InactiveCoverages.h"
#include "map/display/ui/CDlgDispOptsMap.h"

namespace {

class MapDisplayOptionsPages : public DisplayOptionsPages {
 public:
  MapDisplayOptionsPages() : m_page(new CDlgDispOptsMap) {}
  ~MapDisplayOptionsPages() override {
    if (m_opened && !m_stored) dpObservationDisplay() = m_atOpening;
  }
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }

  void Exchange(DisplayOptionsDirection direction) override {
    MapDisplayOptions& options = feMapDisplayOptions();
    ObservationDisplay& observations = dpObservationDisplay();
    if (direction == kToDialog) {
      m_atOpening = observations;
      m_opened = true;
      options.calibrationTargets.SetOn(observations.calibrationTargets);
      options.calibrationTargetScale = observations.calibrationTargetScale;
      m_page->Exchange(kToDialog);
      return;
    }
    m_page->Exchange(kFromDialog);
    m_stored = true;
    observations.calibrationTargets = options.calibrationTargets.IsOn();
    observations.calibrationTargetScale = options.calibrationTargetScale;
    observations.inactiveColorMode = options.inactiveColorMode;
    if (ETreeItem* frame = ptGetGridFrameItem()) ptSetItemCheck(frame, options.gridFrame.IsOn());
    feApplyInactiveCoverageDisplay(options.inactiveCoverages.IsOn() != 0);
  }

 private:
  CDlgDispOptsMap* m_page;  // owned by the tab control once attached
  ObservationDisplay m_atOpening;
  bool m_opened = false, m_stored = false;
};

}  // namespace

void feRegisterMapDisplayOptionsPage() {
  dpRegisterDisplayOptionsKind({kDispOptsMap, [] { return ptModuleRootExists(MK_MAP); },
                                [] { return std::make_unique<MapDisplayOptionsPages>(); }});
}
