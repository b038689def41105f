/*
 * Puts Qt's list and combo widgets behind the control interface of legacy dialogs and ties each to
 * the binding found under its dialog number and item. Construction attaches the control to the
 * dialog, and destruction detaches it by the stored number. A user's choice leaves as a
 * NOTIFY_SELECTION_CHANGED command. The paint and mouse handlers look up the binding's enable
 * state afresh each time, so the widgets keep no copy of it and need only a repaint after a
 * change. The mouse event that changes the state is queued as a control event and is not passed on
 * to Qt.
 */
#include "wingui/legacy/ui/LegacyListControls.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/DialogCommands.h"
#include "wingui/legacy/LegacyDialog.h"
#include "wingui/legacy/ui/ControlAttachment.h"
#include "wingui/legacy/ui/ControlMouseEvents.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

namespace {

// A control without a binding counts as ENABLE_NORMAL, so it paints and takes the mouse as usual.
int legacyListControlsEnableStateOf(int number, int item) {
  const ControlBinding* b = wnFindDialogBinding(number, item);
  return b ? b->enableState : ENABLE_NORMAL;
}

// A click on a shaded control releases it, one with Shift on a released control shades it; the
// change is the control's command. False when the click changes nothing.
bool releaseOrShade(int number, int item, const QMouseEvent* event) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b || b->disabled || event->button() != Qt::LeftButton) return false;
  const int after = wnEnableStateAfterRelease(b->enableState, event->modifiers() & Qt::ShiftModifier);
  // An unchanged state means an ordinary click, which the caller hands on to Qt.
  if (after == b->enableState) return false;
  // Stored before the event is queued, so that both the event's handling and the caller's repaint
  // find the new state.
  b->enableState = after;
  wnQueueControlEvent(number, item, item, false);
  return true;
}

// The program's items replace the control's, each with its position as item data.
template <class Control>
void replaceChoices(Control& control, const std::vector<std::string>& texts) {
  // Clearing first restarts the numbering: three texts get the data 0, 1 and 2, whatever numbers
  // the old items carried.
  control.clear();
  for (int position = 0; position < int(texts.size()); ++position)
    control.addChoice(QString::fromStdString(texts[position]), position);
}

}  // namespace

LegacyListBox::LegacyListBox(LegacyDialogWindow* dialog, int item, bool groupStart)
    : LegacyWidget(dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName("ListBox");
  wnAttachDialogControl(dialog, item, this, groupStart);
  // itemClicked comes from a mouse click on an item, so chooseData and selectPosition can move the
  // row without sending a command back.
  connect(this, &QListWidget::itemClicked, this,
          [this] { wnDialogCommand(m_number, m_item, NOTIFY_SELECTION_CHANGED); });
}

LegacyListBox::~LegacyListBox() { wnDetachDialogControl(m_number, m_item); }

int LegacyListBox::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

int LegacyListBox::chosenData() const {
  const QListWidgetItem* chosen = currentItem();
  return chosen ? chosen->data(Qt::UserRole).toInt() : -1;
}

void LegacyListBox::chooseData(int data) {
  // The first row with the number wins; without a match the current row stays.
  for (int row = 0; row < count(); ++row)
    if (item(row)->data(Qt::UserRole).toInt() == data) {
      setCurrentRow(row);
      return;
    }
}

void LegacyListBox::addChoice(const QString& text, int data) {
  // Naming the list as parent appends the item and gives the list its ownership, so clear()
  // deletes it.
  auto* choice = new QListWidgetItem(text, this);
  choice->setData(Qt::UserRole, data);
}

std::vector<std::string> LegacyListBox::itemTexts() const {
  std::vector<std::string> texts;
  for (int row = 0; row < count(); ++row) texts.push_back(item(row)->text().toStdString());
  return texts;
}

void LegacyListBox::setItems(const std::vector<std::string>& texts) { replaceChoices(*this, texts); }

bool LegacyListBox::selectPosition(int position) {
  // -1 asks for no selection: with three items, -1 to 2 are accepted and 3 is refused.
  if (position < -1 || position >= count()) return false;
  if (position < 0)
    clearSelection();
  else
    setCurrentRow(position);
  return true;
}

void LegacyListBox::setCaret(int position) {
  // NoUpdate moves the current index without touching the selection, where setCurrentRow would
  // select the row too. A position outside the list is ignored.
  if (position >= 0 && position < count())
    selectionModel()->setCurrentIndex(model()->index(position, 0), QItemSelectionModel::NoUpdate);
}

void LegacyListBox::paintEvent(QPaintEvent* event) {
  const int state = legacyListControlsEnableStateOf(m_number, m_item);
  if (state == ENABLE_READ_ONLY) {
    QPainter(viewport()).fillRect(viewport()->rect(), palette().dark());
    return;
  }
  // The temporary painter ends with this statement. It has to, because the base class opens its
  // own painter on the viewport to draw the items over the fill.
  if (state == ENABLE_RELEASED) QPainter(viewport()).fillRect(viewport()->rect(), palette().light());
  QListWidget::paintEvent(event);
}

// A shaded list takes no choice and follows no mouse.
bool LegacyListBox::viewportEvent(QEvent* event) {
  if (wnIsUserInput(event) && wnIsBusy()) return true;
  return QListWidget::viewportEvent(event);
}

void LegacyListBox::mousePressEvent(QMouseEvent* event) {
  if (legacyListControlsEnableStateOf(m_number, m_item) != ENABLE_READ_ONLY) QListWidget::mousePressEvent(event);
}

void LegacyListBox::mouseMoveEvent(QMouseEvent* event) {
  if (legacyListControlsEnableStateOf(m_number, m_item) != ENABLE_READ_ONLY) QListWidget::mouseMoveEvent(event);
}

void LegacyListBox::mouseReleaseEvent(QMouseEvent* event) {
  // Qt raises itemClicked from its own release handler, so returning early keeps a releasing or
  // shading click from also sending a selection command.
  if (releaseOrShade(m_number, m_item, event)) {
    redraw();
    return;
  }
  QListWidget::mouseReleaseEvent(event);
}

void LegacyListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  wnPostControlMouseEvent(m_item, m_number, m_item, event, wnMouseButtonCode(event), true);
}

LegacyComboBox::LegacyComboBox(LegacyDialogWindow* dialog, int item, bool groupStart)
    : LegacyWidget(dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName("ComboBox");
  wnAttachDialogControl(dialog, item, this, groupStart);
  // activated is raised by a user's choice, even of the entry already current, and not by
  // setCurrentIndex, so choices made by the program send no command.
  connect(this, &QComboBox::activated, this,
          [this] { wnDialogCommand(m_number, m_item, NOTIFY_SELECTION_CHANGED); });
}

LegacyComboBox::~LegacyComboBox() { wnDetachDialogControl(m_number, m_item); }

int LegacyComboBox::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

int LegacyComboBox::chosenData() const { return currentIndex() < 0 ? -1 : currentData().toInt(); }

void LegacyComboBox::chooseData(int data) {
  // findData gives -1 for a number that no entry carries. The test then keeps the present choice,
  // which setCurrentIndex(-1) would clear.
  const int index = findData(data);
  if (index >= 0) setCurrentIndex(index);
}

std::vector<std::string> LegacyComboBox::itemTexts() const {
  std::vector<std::string> texts;
  for (int index = 0; index < count(); ++index) texts.push_back(itemText(index).toStdString());
  return texts;
}

void LegacyComboBox::setItems(const std::vector<std::string>& texts) { replaceChoices(*this, texts); }

bool LegacyComboBox::selectPosition(int position) {
  if (position < -1 || position >= count()) return false;
  // -1 needs no branch here, as setCurrentIndex(-1) leaves the combo without a current entry.
  setCurrentIndex(position);
  return true;
}

void LegacyComboBox::setDropDownWidth(int characters) {
  // This is a minimum, measured in the combo's own font: 20 characters averaging 7 pixels make the
  // popup list at least 140 pixels wide.
  view()->setMinimumWidth(characters * fontMetrics().averageCharWidth());
}

// The keyboard cannot enter a shaded combo: the focus goes on past it, the way it came.
void LegacyComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (legacyListControlsEnableStateOf(m_number, m_item) != ENABLE_READ_ONLY) return;
  if (event->reason() == Qt::BacktabFocusReason)
    focusPreviousChild();
  else
    focusNextChild();
}

// Shaded, the text is covered inside the frame.
void LegacyComboBox::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  if (legacyListControlsEnableStateOf(m_number, m_item) == ENABLE_READ_ONLY)
    QPainter(this).fillRect(rect().adjusted(2, 2, -2, -2), palette().dark());
}

void LegacyComboBox::mousePressEvent(QMouseEvent* event) {
  // The list changes state on the release, but the combo must do it on the press, because
  // QComboBox opens its popup on the press.
  if (releaseOrShade(m_number, m_item, event)) {
    hidePopup();
    update();
    return;
  }
  if (legacyListControlsEnableStateOf(m_number, m_item) != ENABLE_READ_ONLY) QComboBox::mousePressEvent(event);
}
