/*
 * Runs the kit's modal dialogs on a choice record passed by reference. Each runner fills its
 * dialog from the record and writes back only when DoModal returns 1, so any other ending leaves
 * the record as it was. The installer hands over the three runners together and registers the
 * properties command.
 */
#include "edit/drawing/ui/DrawingAttributeDialogs.h"

#include <QApplication>
#include <cstdlib>

#include "edit/drawing/DrawingAttributes.h"
#include "edit/tools/EditCommands.h"
#include "uikit/ui/DlgChooseLineArrowStyle.h"
#include "uikit/ui/DlgChooseRectOvalAtts.h"
#include "uikit/ui/DlgChooseTextAtts.h"

namespace {

bool runLineDialog(LineAttributeChoice& choice) {
  CDlgChooseLineArrowStyle dialog(choice.width, choice.style, choice.color, choice.arrowKind, choice.arrowLength,
                                  choice.arrowWidth, QApplication::activeWindow());
  dialog.setWindowTitle("Line Properties");
  if (dialog.DoModal() != 1) return false;
  choice = {dialog.m_nWidth, dialog.m_nStyle, dialog.m_crColour, dialog.m_nPlacement, dialog.m_nArrowLength,
            dialog.m_nArrowHalfWidth};
  return true;
}

bool runRectOvalDialog(RectOvalAttributeChoice& choice) {
  // The shapes are always outlined.
  CDlgChooseRectOvalAtts dialog(choice.width, choice.style, choice.filled, choice.pattern, choice.fillColor, true,
                                choice.color, QApplication::activeWindow());
  dialog.setWindowTitle("Rectangle/Oval Properties");
  if (dialog.DoModal() != 1) return false;
  // The values follow the record's member order, which differs from the dialog's constructor:
  // there the colour comes last, here third.
  choice = {dialog.m_nWidth, dialog.m_nStyle, dialog.m_crColour, dialog.m_bFilled, dialog.m_crFill,
            dialog.m_nPattern};
  return true;
}

// The magnitude of the height, as heights are stored negative below; a handle without a font
// counts as the default font.
int fontSize(FontHandle handle) {
  const drFont* font = drGetFont(handle);
  return std::abs((font ? *font : drDefaultFont()).height);
}

bool runTextDialog(TextAttributeChoice& choice) {
  CDlgChooseTextAtts dialog(fontSize(choice.font), choice.color, QString::fromStdString(choice.text),
                            choice.fillStyle, choice.fillColor, QApplication::activeWindow());
  dialog.setWindowTitle("Text Properties");
  if (dialog.DoModal() != 1) return false;
  // The dialog speaks of a size: another size is the same face at that height.
  if (dialog.m_nSize != fontSize(choice.font)) {
    // The font is copied, changed and registered as a new one, so the font behind the old handle
    // keeps its height. Size 12 is stored as -12, which fontSize reads back as 12.
    const drFont* current = drGetFont(choice.font);
    drFont font = current ? *current : drDefaultFont();
    font.height = -dialog.m_nSize;
    choice.font = drNewFont(font);
  }
  choice.color = dialog.m_crColour;
  choice.text = dialog.m_strText.toStdString();
  choice.fillStyle = dialog.m_nFillStyle;
  choice.fillColor = dialog.m_crFill;
  return true;
}

}  // namespace

void mwInstallDrawingAttributeDialogs() {
  mwSetDrawingAttributeDialogs({runLineDialog, runRectOvalDialog, runTextDialog});
  seSetDrawingAttributesEditor(mwDrawingAttributesCommand);
}
