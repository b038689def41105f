#include "uikit/sheet/ui/InPlaceList.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/EditorKeys.h"

CInPlaceList::CInPlaceList(QWidget* parent, const std::vector<std::string>& options, bool editable)
    : QComboBox(parent) {
  setEditable(editable);
  setFrame(false);
  setMaxVisibleItems(4);
  for (const std::string& option : options) addItem(QString::fromStdString(option));
  if (!editable) connect(this, &QComboBox::activated, this, &CInPlaceList::EndEdit);
  connect(this, &QComboBox::highlighted, this, [this](int index) { m_highlighted = index; });
}

void CInPlaceList::EndEdit() {
  if (m_ended) return;
  m_ended = true;
  emit editEnded();
}

QString CInPlaceList::EndEditText() const {
  if (!isEditable() && currentIndex() < 0) return m_initialText;
  return currentText();
}

void CInPlaceList::Navigate(int key) {
  m_ended = true;  // the grid ends this edit as it moves on; the close-up that follows adds nothing
  // The option the user highlighted in the open drop-down is the choice the edit ends with.
  if (view()->isVisible() && m_highlighted >= 0) setCurrentIndex(m_highlighted);
  hidePopup();
  emit navigated(key);
}

// Tab and Shift+Tab end the edit from the open drop-down too, as the Ctrl-navigation keys do, and
// so does Enter in an editable list (in a fixed one Enter makes the choice, which ends the edit).
int CInPlaceList::EndingKey(const QKeyEvent& event) const {
  if (event.modifiers() & Qt::ControlModifier) return ctrlNavigationKey(event);
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return event.key();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return isEditable() ? event.key() : 0;
    default:
      return 0;
  }
}

void CInPlaceList::SetInitialText(const QString& text) {
  m_initialText = text;
  // The first option that begins with the text, in either case, as a combo box's own search finds it.
  const int match = text.isEmpty() ? findText(text) : findText(text, Qt::MatchStartsWith);
  if (match >= 0) {
    setCurrentIndex(match);
  } else {
    setCurrentIndex(-1);
    if (isEditable()) setEditText(text);
  }
}

void CInPlaceList::SelectForFirstKey(int key) {
  QLineEdit* field = lineEdit();
  if (!field) return;
  const bool caretAfterText = key == GRID_KEY_MOUSE || key == '\r' || key == Qt::Key_Return || key == Qt::Key_Enter ||
                              key == '\b' || key == Qt::Key_Backspace;
  if (caretAfterText)
    field->end(false);
  else
    field->selectAll();
}

void CInPlaceList::keyPressEvent(QKeyEvent* event) {
  if (const int key = ctrlNavigationKey(*event)) return Navigate(key);
  QComboBox::keyPressEvent(event);
}

bool CInPlaceList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    // Escape in an editable list puts the initial text back and ends the edit with it.
    if (isEditable() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      m_highlighted = -1;
      setEditText(m_initialText);
      Navigate(Qt::Key_Escape);
      return true;
    }
    if (const int key = EndingKey(*static_cast<QKeyEvent*>(event))) {
      Navigate(key);
      return true;
    }
  } else if (watched == view()->window() && event->type() == QEvent::Hide && !isEditable()) {
    // A click on an option closes the drop-down before the choice is reported: end the edit after
    // it, so that a choice wins over the bare close-up.
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) EndEdit();
    });
  }
  return QComboBox::eventFilter(watched, event);
}

int CInPlaceList::GetCorrectDropWidth() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return std::min(widest + scrollBar + metrics.horizontalAdvance(QLatin1Char('0')), 200);
}

void CInPlaceList::showPopup() {
  view()->setMinimumWidth(std::max(width(), GetCorrectDropWidth()));
  QComboBox::showPopup();
  m_highlighted = -1;  // opening marks the current option, which is no move of the user's
  view()->installEventFilter(this);
  view()->window()->installEventFilter(this);
}

void CInPlaceList::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (m_droppedOnce) return;
  m_droppedOnce = true;
  // Dropped down once the editor stands over its cell.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) showPopup();
  });
}
