// The "Map" entry of the display options: besides the page's own records it carries the
// observation display's calibration-target settings and the display's inactive colour mode, which
// the page's table edits write at once; a closing without OK gives both back their opening values.
#include <map>
#include <memory>
#include <string>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/ObservationDisplay.h"
#include "map/display/InactiveCoverages.h"
#include "map/display/ui/CDlgDispOptsMap.h"

namespace {

// The map is built on the first call, so it is ready however early a registration comes. It
// iterates in order of the owner's name, which fixes the order of the extra pages whatever the
// order of registration.
std::map<std::string, MapDisplayPagesFactory>& extraFactories() {
  static std::map<std::string, MapDisplayPagesFactory> factories;
  return factories;
}

class MapDisplayOptionsPages : public DisplayOptionsPages {
 public:
  MapDisplayOptionsPages() : m_page(new CDlgDispOptsMap) {
    for (const auto& [owner, make] : extraFactories())
      if (std::unique_ptr<DisplayOptionsPages> pages = make()) {
        // Sizes and page sets are filled in step, so index k means the same set in both. An owner
        // whose factory gives null adds to neither.
        m_extraSizes.push_back(static_cast<int>(pages->Pages().size()));
        m_extras.push_back(std::move(pages));
      }
  }
  ~MapDisplayOptionsPages() override {
    // Without an earlier Exchange to the dialog, m_atOpening holds no values of the display and
    // must not be written back.
    if (m_opened && !m_stored) dpObservationDisplay() = m_atOpening;
  }
  std::vector<CPropertyPageZELT*> Pages() override {
    std::vector<CPropertyPageZELT*> pages{m_page};
    for (const auto& extra : m_extras)
      for (CPropertyPageZELT* page : extra->Pages()) pages.push_back(page);
    return pages;
  }
  int FirstPage(int pageCode) const override {
    if (pageCode == 0) return 0;
    // Index 0 is the "Map" page. If the first extra set has 2 pages and the second answers 1, the
    // result is 1 + 2 + 1 = 4.
    int before = 1;
    for (std::size_t k = 0; k < m_extras.size(); ++k) {
      if (const int first = m_extras[k]->FirstPage(pageCode); first >= 0) return before + first;
      before += m_extraSizes[k];
    }
    return 0;
  }

  void Exchange(DisplayOptionsDirection direction) override {
    MapDisplayOptions& options = feMapDisplayOptions();
    ObservationDisplay& observations = dpObservationDisplay();
    if (direction == kToDialog) {
      m_atOpening = observations;
      m_opened = true;
      // These two values must be in the global options before the page's Exchange, because the
      // page copies its working records from there.
      options.calibrationTargets.SetOn(observations.calibrationTargets);
      options.calibrationTargetScale = observations.calibrationTargetScale;
      m_page->Exchange(kToDialog);
      for (const auto& extra : m_extras) extra->Exchange(kToDialog);
      return;
    }
    m_page->Exchange(kFromDialog);
    for (const auto& extra : m_extras) extra->Exchange(kFromDialog);
    // From here on the destructor leaves the observation display alone, so the values written
    // below stay.
    m_stored = true;
    // The options are read after the page and the extra sets have stored theirs, so the display
    // gets the edited values.
    observations.calibrationTargets = options.calibrationTargets.IsOn();
    observations.calibrationTargetScale = options.calibrationTargetScale;
    observations.inactiveColorMode = options.inactiveColorMode;
    if (ETreeItem* frame = ptGetGridFrameItem()) ptSetItemCheck(frame, options.gridFrame.IsOn());
    feApplyInactiveCoverageDisplay(options.inactiveCoverages.IsOn() != 0);
  }

 private:
  CDlgDispOptsMap* m_page;  // owned by the tab control once attached
  std::vector<std::unique_ptr<DisplayOptionsPages>> m_extras;
  std::vector<int> m_extraSizes;
  ObservationDisplay m_atOpening;
  bool m_opened = false, m_stored = false;
};

}  // namespace

void feSetMapDisplayOptionsPages(const std::string& owner, MapDisplayPagesFactory factory) {
  // An empty factory removes the owner's entry. Were it stored instead, the next opening of the
  // dialog would call an empty std::function, which throws.
  if (factory)
    extraFactories()[owner] = std::move(factory);
  else
    extraFactories().erase(owner);
}

void feRegisterMapDisplayOptionsPage() {
  // The extra factories are asked each time the page set is made, so an owner that registers later
  // still takes part from the next opening.
  dpRegisterDisplayOptionsKind({kDispOptsMap, [] { return ptModuleRootExists(MK_MAP); },
                                [] { return std::make_unique<MapDisplayOptionsPages>(); }});
}
