/*
 * Builds the contour options sheet from the general page plus a page made by the factory
 * registered for the module, if there is one.
 */
#include "display/ui/DlgContourOptions.h"

#include <map>

namespace {

std::map<int, std::function<std::unique_ptr<CPropertyPageZELT>()>>& modulePages() {
  // Built on first use, so a registration during static initialisation finds the map ready.
  static std::map<int, std::function<std::unique_ptr<CPropertyPageZELT>()>> pages;
  return pages;
}

}  // namespace

CDlgContourOptions::CDlgContourOptions(int module, int onFlag, QWidget* parent)
    : CPropertySheetZELT("Contour Options", 0, parent), m_general(module, onFlag, this) {
  AddPage(&m_general);
  if (const auto found = modulePages().find(module); found != modulePages().end()) {
    m_modulePage = found->second();
    AddPage(m_modulePage.get());
  }
}

void cnSetModuleContourPage(int module, std::function<std::unique_ptr<CPropertyPageZELT>()> make) {
  // Registering a module again replaces its earlier factory.
  modulePages()[module] = std::move(make);
}
