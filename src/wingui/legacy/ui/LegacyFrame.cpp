/*
 * Keeps a sunken box outline attached to its dialog item for as long as it lives. It attaches by
 * number and item alone, and detaches with the same stored pair.
 */
#include "wingui/legacy/ui/LegacyFrame.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ui/ControlAttachment.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

LegacyFrame::LegacyFrame(LegacyDialogWindow* dialog, int item)
    : LegacyWidget(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName("Static");
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setLineWidth(1);
  // Clicks go through to the controls it frames.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  wnAttachControl(m_number, item, this);
}

LegacyFrame::~LegacyFrame() { wnDetachDialogControl(m_number, m_item); }
