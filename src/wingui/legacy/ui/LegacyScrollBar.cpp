#include "wingui/legacy/ui/LegacyScrollBar.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ScrollValues.h"
#include "wingui/legacy/ui/ControlAttachment.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

LegacyScrollBar::LegacyScrollBar(LegacyDialogWindow* dialog, int item, bool vertical, bool groupStart)
    : LegacyWidget(vertical ? Qt::Vertical : Qt::Horizontal, dialog),
      m_dialog(dialog),
      m_number(dialog->number()),
      m_item(item) {
  setObjectName("ScrollBar");
  setRange(0, kScrollPositions);
  // An upright bar reads top-high, so a new one starts at the bottom of its scale.
  setValue(vertical ? kScrollPositions : 0);
  wnAttachDialogControl(dialog, item, this, groupStart);
  // A horizontal bar's number shows in the control before it, which starts at the bar's 0.
  if (!vertical) setLabelText("0");
  connect(this, &QScrollBar::actionTriggered, this, [this](int action) { scrolled(action); });
  connect(this, &QScrollBar::sliderReleased, this,
          [this] { wnDialogScroll(m_number, m_item, SCROLL_BAR_THUMB_POSITION, sliderPosition()); });
}

LegacyScrollBar::~LegacyScrollBar() { wnDetachDialogControl(m_number, m_item); }

int LegacyScrollBar::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

void LegacyScrollBar::setLabelText(const std::string& text) {
  // The group wraps round, so the walk ends on the bar; the item met just before it is the label.
  int before = m_item;
  for (int item = nextInGroup(); item != m_item; item = m_dialog->nextInGroup(item)) before = item;
  if (before == m_item) return;
  if (const ControlBinding* label = wnFindDialogBinding(m_number, before); label && label->control)
    label->control->setText(text);
}

void LegacyScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  wnDialogScroll(m_number, m_item, SCROLL_BAR_END_SCROLL, value());
}

void LegacyScrollBar::scrolled(int action) {
  int code = -1;
  switch (action) {
    case SliderSingleStepSub: code = SCROLL_BAR_LINE_UP; break;
    case SliderSingleStepAdd: code = SCROLL_BAR_LINE_DOWN; break;
    case SliderPageStepSub: code = SCROLL_BAR_PAGE_UP; break;
    case SliderPageStepAdd: code = SCROLL_BAR_PAGE_DOWN; break;
    case SliderToMinimum: code = SCROLL_BAR_TOP; break;
    case SliderToMaximum: code = SCROLL_BAR_BOTTOM; break;
    case SliderMove: code = SCROLL_BAR_THUMB_TRACK; break;
    default: return;
  }
  wnDialogScroll(m_number, m_item, code, sliderPosition());
  // Only a drag moves the thumb by itself; otherwise it stays where the handling put it (or was).
  if (code != SCROLL_BAR_THUMB_TRACK) setSliderPosition(value());
}
