/*
 * Shows the cross-section options page in a sheet of its own and writes the page's copy back only
 * after OK.
 */
#include "geom/xsect/ui/CDispOptsXsec.h"

#include "core/project/ProjectState.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kDialogOk = 1;

}  // namespace

CDispOptsXsec::CDispOptsXsec(const QString& caption, QWidget* parent)
    : CPropertySheetZELT(caption, 0, parent), m_page(new CDlgXSectionOpts) {
  AddPage(m_page);
}

bool xsRunXSectionOptionsSheet(QWidget* parent) {
  CDispOptsXsec sheet("Cross Section Display Options", parent);
  // The copy must be handed over before the sheet runs, because the page fills its controls from
  // it on start-up.
  sheet.m_page->ExchangeOptions(1, xsDisplayOptions());
  if (sheet.DoModal() != kDialogOk) return false;
  sheet.m_page->ExchangeOptions(0, xsDisplayOptions());
  xsSetAllXSectionDisplayFlags();
  setProjectModifiedFlags(1, 1);
  drRequestRedraw(0);
  return true;
}
