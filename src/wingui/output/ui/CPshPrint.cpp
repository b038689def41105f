/*
 * Runs the page setup on a working copy of the print layout: the constructor fills one context,
 * the three pages edit it through the same pointer, and DoModal copies it back on result 1, so
 * that any other result drops the edits.
 */
#include "wingui/output/ui/CPshPrint.h"

#include <optional>

#include "wingui/draw/WindowTargets.h"
#include "wingui/output/ui/BitmapImage.h"
#include "wingui/output/ui/CDlgPrintSetup1.h"
#include "wingui/output/ui/CDlgPrintSetup2.h"
#include "wingui/output/ui/CDlgPrintSetup3.h"

CPshPrint::CPshPrint(const QString& caption, int number, int item, QWidget* parent)
    : CPropertySheetZELT(caption, 0, parent) {
  // Has to come first, as the context copies the layout this computes.
  drComputePrintLayout(number, item);
  m_context.layout = drPrintLayout();
  drPrinterMetricsOfLayout(&m_context.printer);
  m_context.worldWidth = drCurrentViewWorldWidth();
  if (const std::optional<drBitmap> picture = drCreateMemoryCopy(number, item))
    m_context.picture = drBitmapImage(*picture);
  m_margins = new CDlgPrintSetup1(&m_context, this);
  m_paper = new CDlgPrintSetup2(&m_context, this);
  m_options = new CDlgPrintSetup3(&m_context, this);
  AddPage(m_margins);
  AddPage(m_paper);
  AddPage(m_options);
}

int CPshPrint::DoModal() {
  const int result = CPropertySheetZELT::DoModal();
  if (result == 1) drPrintLayout() = m_context.layout;
  return result;
}
