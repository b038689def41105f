/*
 * Drives the contour label options dialog from opening to OK and checks what it hands back. A
 * registered provider supplies two points, from which the data extents are computed before the
 * dialog is built. The dialog receives a copy of the options with a fixed spacing, and the outcome
 * is read from its own m_options.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "core/view/DataExtents.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/ui/DlgContourLabelOpts.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

QAbstractButton* labelButton(QWidget* parent, int id) {
  return qobject_cast<QAbstractButton*>(kitDialogItem(parent, id));
}

TEST(ContourLabelOptionsDialog, AutomaticSpacingComesFromTheDataAndTheChoicesReturnOnOK) {
  ensureApplication();
  maResetDataExtents();
  maRegisterExtentsProvider("label data", 1, [](maExtentsScan& scan) {
    scan.add({0, 0, 0});
    scan.add({100, 60, 0});
  });
  bool empty = true;
  ComputeDataExtents(&empty, 0, 0);
  cnExchangeLabelOptions(2);
  ContourLabelOptions options = cnGetLabelOptions();
  options.autospace = false;
  options.spacing = 7;
  CDlgContourLabelOpts dialog(options);
  // The callback has to be in place before DoModal, which does not return until the dialog closes;
  // the accept() at its end is what lets the test go on.
  whenModal([](QWidget* w) {
    auto* spacing = qobject_cast<QLineEdit*>(kitDialogItem(w, 4));
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_EQ(spacing->text(), "7.0");
    labelButton(w, 26)->click();
    EXPECT_FALSE(spacing->isEnabled());
    EXPECT_EQ(spacing->text(), "40.0") << "(100 + 60) / 4";
    labelButton(w, 24)->click();  // value under cursor
    labelButton(w, 29)->click();  // always horizontal
    static_cast<QDialog*>(w)->accept();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(dialog.m_options.autospace);
  EXPECT_EQ(dialog.m_options.spacing, 40);
  EXPECT_EQ(dialog.m_options.placement, 1);
  EXPECT_EQ(dialog.m_options.parallel, 0);
  EXPECT_EQ(cnGetLabelOptions().spacing, 20) << "the program's options change only when the caller stores them";
  maUnregisterExtentsProvider("label data");
  cnExchangeLabelOptions(2);
}

}  // namespace
