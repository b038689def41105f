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
  if (!editable) connect(this, &QComboBox::activated, this, &CInPlaceList::choiceMade);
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
  if (const int key = ctrlNavigationKey(*event)) {
    emit navigated(key);
    return;
  }
  QComboBox::keyPressEvent(event);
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
