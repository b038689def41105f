/*
 * Ties the MODAEM page to the map's display options. The page edits its own copy of the display
 * items, which Exchange fills from the map's record and writes back in the other direction. The
 * page can appear only after aemInstallDisplayOptionsPage has registered the function that creates
 * it.
 */
#include "models/modaem/ui/AemDisplayOptions.h"

#include <memory>

#include "data/tree/TreeKinds.h"
#include "display/ui/DlgDisplayOptions.h"
#include "map/display/features/ProjectFlowModels.h"
#include "map/display/ui/CDlgDispOptsMap.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/ui/CDlgAemDisplay.h"

namespace {

constexpr int kAemPageCode = 36;

class AemDisplayPages : public DisplayOptionsPages {
 public:
  AemDisplayPages() : m_page(new CDlgAemDisplay) {}
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override {
    if (direction == kToDialog)
      aemCopyDisplayItems(feMapModaemBcDisplay(), m_page->m_options);
    else
      aemCopyDisplayItems(m_page->m_options, feMapModaemBcDisplay());
  }
  // For the code sent by aemDisplayOptionsCommand the answer is this set's first page; -1 means
  // the code belongs to other pages.
  int FirstPage(int pageCode) const override { return pageCode == kAemPageCode ? 0 : -1; }

 private:
  CDlgAemDisplay* m_page;  // owned by the tab control once attached
};

}  // namespace

void aemInstallDisplayOptionsPage() {
  feSetMapDisplayOptionsPages("MODAEM", []() -> std::unique_ptr<DisplayOptionsPages> {
    // Tested at each call, so the page follows the project's current models.
    if (!feProjectHasModaemModel()) return nullptr;
    return std::make_unique<AemDisplayPages>();
  });
}

void aemDisplayOptionsCommand() { dpDisplayOptions(MK_MAP, kAemPageCode); }
