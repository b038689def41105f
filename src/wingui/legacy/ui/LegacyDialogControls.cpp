#include "wingui/legacy/ui/LegacyDialogControls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "platform/BusyState.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/DialogCommands.h"
#include "wingui/legacy/EnableStates.h"
#include "wingui/legacy/LegacyDialog.h"
#include "wingui/legacy/PropertySheets.h"
#include "wingui/legacy/ui/ControlAttachment.h"
#include "wingui/legacy/ui/DialogHelp.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

namespace {

ControlBinding* bindingOf(int number, int item) { return wnFindDialogBinding(number, item); }

int enableStateOf(int number, int item) {
  const ControlBinding* b = bindingOf(number, item);
  return b ? b->enableState : ENABLE_NORMAL;
}

void attach(LegacyDialogWindow* dialog, int item, LegacyControl* control, bool groupStart) {
  wnAttachDialogControl(dialog, item, control, groupStart);
}

void detach(int number, int item) { wnDetachDialogControl(number, item); }

// The 2 x 2 checkerboard of dark grey and white that fills a shaded edit.
QBrush shadedBrush() {
  QImage pattern(4, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pattern.setPixel(x, y, ((x / 2 + y / 2) & 1) ? 0xFFFFFF : 0x808080);
  return QBrush(pattern);
}

}  // namespace

LegacyEdit::LegacyEdit(LegacyDialogWindow* dialog, int item, bool groupStart)
    : LegacyWidget(dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName("Edit");
  attach(dialog, item, this, groupStart);
}

LegacyEdit::~LegacyEdit() { detach(m_number, m_item); }

int LegacyEdit::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

void LegacyEdit::redraw() {
  const bool shaded = enableStateOf(m_number, m_item) == ENABLE_READ_ONLY;
  // A shaded edit takes no focus: only a click releases it.
  setReadOnly(shaded);
  setFocusPolicy(shaded ? Qt::NoFocus : Qt::StrongFocus);
  update();
}

void LegacyEdit::selection(int& start, int& count) const {
  // Without a selection the caret is an empty one.
  start = hasSelectedText() ? selectionStart() : cursorPosition();
  count = int(selectedText().size());
}

void LegacyEdit::takeFocus(bool selectAll) {
  setFocus(Qt::OtherFocusReason);
  if (selectAll) QLineEdit::selectAll();
}

void LegacyEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  wnDialogCommand(m_number, m_item, NOTIFY_FOCUS_GAINED);
}

void LegacyEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  wnDialogCommand(m_number, m_item, NOTIFY_FOCUS_LOST);
}

bool LegacyEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return LegacyWidget::event(event);
}

void LegacyEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Leaving the edit commits it before the Enter event reaches the application thread.
    m_dialog->setFocus(Qt::OtherFocusReason);
    if (m_singleLine)
      wnQueueControlEvent(m_number, 1, 1, true);
    else
      wnQueueControlEvent(m_number, 1, -1, false);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void LegacyEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (ouIsBusy()) return;
  ControlBinding* b = bindingOf(m_number, m_item);
  if (b && !b->disabled) {
    const int after = wnEnableStateAfterRelease(b->enableState, event->modifiers() & Qt::ShiftModifier);
    if (after != b->enableState) {
      b->enableState = after;
      if (after == ENABLE_READ_ONLY) m_dialog->setFocus(Qt::OtherFocusReason);
      setUsable(wnControlUsable(*b));
      redraw();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

void LegacyEdit::paintEvent(QPaintEvent* event) {
  if (enableStateOf(m_number, m_item) != ENABLE_READ_ONLY) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.fillRect(rect(), shadedBrush());
  p.setPen(palette().dark().color());
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(palette().light().color());
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

LegacyPushButton::LegacyPushButton(LegacyDialogWindow* dialog, int item, const QString& caption, bool groupStart)
    : LegacyWidget(caption, dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName("Button");
  setAutoDefault(false);
  attach(dialog, item, this, groupStart);
  connect(this, &QPushButton::clicked, this, [this] {
    if (ouIsBusy()) return;
    if (m_item == WN_HELP_ITEM)
      wnOpenDialogHelp(m_number);
    else
      wnDialogCommand(m_number, m_item, 0);
  });
}

LegacyPushButton::~LegacyPushButton() { detach(m_number, m_item); }

int LegacyPushButton::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

LegacyCheckButton::LegacyCheckButton(LegacyDialogWindow* dialog, int item, bool radio, const QString& caption,
                                     bool groupStart)
    : LegacyWidget(dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item), m_radio(radio) {
  setObjectName("Button");
  QAbstractButton::setText(caption);
  setFocusPolicy(Qt::StrongFocus);
  attach(dialog, item, this, groupStart);
}

LegacyCheckButton::~LegacyCheckButton() { detach(m_number, m_item); }

void LegacyCheckButton::setCheck(int state) {
  m_check = state & 1;
  update();
}

int LegacyCheckButton::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

QSize LegacyCheckButton::sizeHint() const {
  return {18 + fontMetrics().horizontalAdvance(QAbstractButton::text()) + 4, std::max(kCheckGlyphSize + 4, fontMetrics().height() + 4)};
}

// The press look is Qt's; the release decides the check and enable state, as the layer does.
void LegacyCheckButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool inside = isDown() && rect().contains(event->position().toPoint());
  setDown(false);
  if (!inside || ouIsBusy() || event->button() != Qt::LeftButton) return;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (m_radio)
    wnRadioButtonRelease(m_number, m_item, shift);
  else
    wnCheckBoxRelease(m_number, m_item, shift);
  update();
}

void LegacyCheckButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const ControlBinding* b = bindingOf(m_number, m_item);
  const int state = b ? b->enableState : ENABLE_NORMAL;
  const bool disabled = !isEnabled() || (b && b->disabled);
  const int look = m_radio ? wnRadioLook(m_check, state, disabled) : wnCheckBoxLook(m_check, state, disabled);
  const CheckControlLayout layout = wnCheckControlLayout(width(), height(), layoutDirection() == Qt::RightToLeft);
  QStyleOptionButton option;
  option.initFrom(this);
  option.rect = QRect(layout.glyph.left, layout.glyph.top, kCheckGlyphSize, kCheckGlyphSize);
  option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Enabled | QStyle::State_HasFocus);
  if (look == GLYPH_CHECKED || look == GLYPH_DISABLED_CHECKED)
    option.state |= QStyle::State_On;
  else if (look == GLYPH_SHADED)
    option.state |= QStyle::State_NoChange;
  else
    option.state |= QStyle::State_Off;
  if (look != GLYPH_DISABLED_CLEAR && look != GLYPH_DISABLED_CHECKED) option.state |= QStyle::State_Enabled;
  if (isDown()) option.state |= QStyle::State_Sunken;
  style()->drawPrimitive(m_radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option, &p, this);
  const QRect text(layout.text.left, layout.text.top, layout.text.width(), layout.text.height());
  p.setPen(disabled ? QColor(128, 128, 128) : palette().windowText().color());
  const int align = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  p.drawText(text, align | Qt::AlignVCenter | Qt::TextSingleLine, QAbstractButton::text());
  if (hasFocus()) {
    // Dotted round the caption, invisible without the focus.
    p.setPen(QPen(palette().windowText().color(), 1, Qt::DotLine));
    p.drawRect(text.adjusted(-2, 0, -3, -1));
  }
}

LegacyRadioGroup::LegacyRadioGroup(LegacyDialogWindow* dialog, int item, int firstButton, int lastButton)
    : LegacyWidget(dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item), m_first(firstButton), m_last(lastButton) {
  setObjectName(kWindowClass);
  setFocusPolicy(Qt::NoFocus);
  resize(0, 0);
  dialog->addItem(item, false);
  wnAttachControl(dialog->number(), item, this);
  if (ControlBinding* b = bindingOf(dialog->number(), item)) {
    b->groupFirst = firstButton;
    b->groupLast = lastButton;
  }
  // A group starts on its first button until a bound index says otherwise.
  if (const ControlBinding* first = bindingOf(dialog->number(), firstButton); first && first->control)
    first->control->setCheck(1);
}

LegacyRadioGroup::~LegacyRadioGroup() { detach(m_number, m_item); }

int LegacyRadioGroup::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

int LegacyRadioGroup::checkedButton() const {
  for (int item = m_first; item <= m_last; ++item) {
    const ControlBinding* b = bindingOf(m_number, item);
    if (b && b->control && b->control->check()) return item - m_first;
  }
  return -1;
}

bool LegacyRadioGroup::checkButton(int position) {
  if (position < 0 || position > m_last - m_first) return false;
  for (int item = m_first; item <= m_last; ++item)
    if (const ControlBinding* b = bindingOf(m_number, item); b && b->control)
      b->control->setCheck(item - m_first == position ? 1 : 0);
  return true;
}

LegacyStatic::LegacyStatic(LegacyDialogWindow* dialog, int item, const QString& caption)
    : LegacyWidget(caption, dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName("Static");
  wnAttachControl(dialog->number(), item, this);
}

LegacyStatic::~LegacyStatic() { detach(m_number, m_item); }

void LegacyStatic::paintEvent(QPaintEvent* event) {
  if (isEnabled()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.fillRect(rect(), palette().button());
  p.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QLabel::text());
}
