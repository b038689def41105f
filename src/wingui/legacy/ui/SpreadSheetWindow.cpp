#include "wingui/legacy/ui/SpreadSheetWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include "platform/MessageBoxes.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/DialogCommands.h"

namespace {

QRect toQRect(const SheetRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Header boxes and locked or blank cells stand out; ordinary cells are sunk in.
void drawRaised(QPainter& p, const QRect& r, const QPalette& pal, bool bottom, bool right) {
  p.fillRect(r, pal.button());
  p.setPen(pal.light().color());
  p.drawLine(r.left() + 1, r.top() + 1, r.right(), r.top() + 1);
  p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom());
  p.setPen(pal.dark().color());
  if (bottom) p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  if (right) p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void drawSunken(QPainter& p, const QRect& r, const QPalette& pal, bool bottom, bool right) {
  p.fillRect(r, Qt::white);
  p.setPen(pal.dark().color());
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom());
  p.setPen(pal.light().color());
  if (bottom) p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  if (right) p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

// Tab moves to the next column and Shift+Tab to the previous one; 0 for any other key.
int tabKeyCode(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Backtab) return SHEET_LEFT;
  if (key->key() != Qt::Key_Tab) return 0;
  return (key->modifiers() & Qt::ShiftModifier) ? SHEET_LEFT : SHEET_NEXT_COLUMN;
}

}  // namespace

SpreadSheetWindow::SpreadSheetWindow(int number, int item, QWidget* parent)
    : LegacyWidget(parent),
      m_number(number),
      m_item(item),
      m_geometry(m_sheet),
      m_editor(new QLineEdit(this)),
      m_vertical(new QScrollBar(Qt::Vertical, this)),
      m_horizontal(new QScrollBar(Qt::Horizontal, this)) {
  setObjectName(kWindowClass);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_editor->setFrame(false);
  m_editor->setTextMargins(0, 0, 0, 0);
  m_editor->hide();
  m_editor->installEventFilter(this);
  m_vertical->hide();
  m_horizontal->hide();
  // The editor and the bars take their input themselves, past the control's own busy gate.
  m_vertical->installEventFilter(this);
  m_horizontal->installEventFilter(this);
  connect(m_editor, &QLineEdit::textEdited, this, [this] {
    m_changed = true;
    notify();
  });
  connect(m_vertical, &QScrollBar::actionTriggered, this, [this](int action) { scrolled(true, action); });
  connect(m_horizontal, &QScrollBar::actionTriggered, this, [this](int action) { scrolled(false, action); });
  // A drag of the thumb tells the dialog once, when the thumb is let go where the drag left it.
  connect(m_vertical, &QScrollBar::sliderReleased, this, [this] { notify(); });
  connect(m_horizontal, &QScrollBar::sliderReleased, this, [this] { notify(); });
  if (m_number) wnAttachControl(m_number, m_item, this);
}

SpreadSheetWindow::~SpreadSheetWindow() {
  if (m_number) wnAttachControl(m_number, m_item, nullptr);
}

std::string SpreadSheetWindow::text() const { return m_editor->text().toStdString(); }

void SpreadSheetWindow::notify() {
  if (m_number) wnDialogCommand(m_number, m_item, NOTIFY_SELECTION_CHANGED);
}

void SpreadSheetWindow::redraw() {
  // Only a table of a new size starts again at the first row and column; a redraw for a lock, a
  // label or new values leaves the cells scrolled where the user had them.
  const bool resized = m_sheet.Columns() != m_laidOutColumns || m_sheet.Rows() != m_laidOutRows;
  const int row = m_geometry.VerticalPosition(), column = m_geometry.HorizontalPosition();
  m_geometry.UpdateScrollBars();
  if (!resized) {
    m_geometry.Scroll(true, SCROLL_POSITION, row);
    m_geometry.Scroll(false, SCROLL_POSITION, column);
  }
  m_laidOutColumns = m_sheet.Columns();
  m_laidOutRows = m_sheet.Rows();
  placeChildren();
  update();
}

void SpreadSheetWindow::setSheetOrigin(int column, int row) {
  m_geometry.Scroll(false, SCROLL_POSITION, column);
  m_geometry.Scroll(true, SCROLL_POSITION, row);
  placeChildren();
  update();
}

void SpreadSheetWindow::placeChildren() {
  m_syncing = true;
  const unsigned flags = m_sheet.flags();
  m_vertical->setVisible(flags & SHEET_VSCROLL);
  m_horizontal->setVisible(flags & SHEET_HSCROLL);
  m_vertical->setGeometry(toQRect(m_geometry.VerticalBarRect()));
  m_horizontal->setGeometry(toQRect(m_geometry.HorizontalBarRect()));
  m_vertical->setRange(0, m_geometry.VerticalMaximum());
  m_horizontal->setRange(0, m_geometry.HorizontalMaximum());
  m_vertical->setValue(m_geometry.VerticalPosition());
  m_horizontal->setValue(m_geometry.HorizontalPosition());
  m_syncing = false;
  // A resized table closes the editor: the cell it stood over may have gone.
  if (!editing()) {
    m_editor->hide();
    return;
  }
  const int row = m_sheet.CurrentRow(), column = m_sheet.CurrentColumn();
  m_editor->setVisible(m_geometry.IsCellVisible(row, column, true));
  m_editor->setGeometry(toQRect(m_geometry.EditorRect(row, column)));
}

void SpreadSheetWindow::resizeEvent(QResizeEvent*) {
  m_geometry.SetClientSize(width(), height());
  redraw();
}

void SpreadSheetWindow::scrolled(bool vertical, int action) {
  if (m_syncing) return;
  if (editing()) {
    setFocus();
    m_editor->hide();
    m_sheet.SetFlag(SHEET_EDITING, false);
  }
  static const std::pair<int, SheetScrollCode> codes[] = {
      {QAbstractSlider::SliderSingleStepSub, SCROLL_LINE_UP}, {QAbstractSlider::SliderSingleStepAdd, SCROLL_LINE_DOWN},
      {QAbstractSlider::SliderPageStepSub, SCROLL_PAGE_UP},   {QAbstractSlider::SliderPageStepAdd, SCROLL_PAGE_DOWN},
      {QAbstractSlider::SliderMove, SCROLL_TRACK}};
  QScrollBar* bar = vertical ? m_vertical : m_horizontal;
  for (const auto& [qtAction, code] : codes)
    if (qtAction == action && m_geometry.Scroll(vertical, code, bar->sliderPosition())) {
      placeChildren();
      update();
      // A line or page step is a finished scroll; the thumb's drag is told at its release.
      if (code != SCROLL_TRACK) notify();
    }
}

void SpreadSheetWindow::BeginEdit(int row, int column, bool selectAll) {
  m_sheet.SetCurrentCell(row, column);
  if (!m_sheet.CellEditable(row, column)) {
    setFocus();
    m_editor->hide();
    m_sheet.SetFlag(SHEET_EDITING, false);
    return;
  }
  if (m_geometry.MakeCellVisible(row, column)) update();
  m_sheet.SetFlag(SHEET_EDITING, true);
  m_editor->setFont(font());
  m_editor->setText(QString::fromStdString(m_sheet.Cell(row, column)->text));
  m_changed = false;
  placeChildren();
  m_editor->show();
  m_editor->raise();
  m_editor->setFocus();
  if (selectAll) m_editor->selectAll();
}

void SpreadSheetWindow::commitEditor() {
  if (!m_changed) return;
  m_changed = false;
  if (!m_sheet.CommitEdit(m_editor->text().toStdString())) ouBeep();
  update();
}

bool SpreadSheetWindow::holdOutOfRange() {
  if (!m_sheet.CurrentOutOfRange()) return false;
  ouBeep();
  BeginEdit(m_sheet.CurrentRow(), m_sheet.CurrentColumn(), true);
  return true;
}

void SpreadSheetWindow::Key(int key) {
  commitEditor();
  if (holdOutOfRange()) return;
  const int columns = m_sheet.Columns(), rows = m_sheet.Rows();
  if (!m_sheet.Key(key)) {
    ouBeep();
    return;
  }
  if (m_sheet.Columns() != columns || m_sheet.Rows() != rows) redraw();
  BeginEdit(m_sheet.CurrentRow(), m_sheet.CurrentColumn(), true);
}

// The control keeps Tab either way round for itself: on the sheet, as in its editor, Tab moves to
// the next column and Shift+Tab to the previous one.
bool SpreadSheetWindow::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && !wnIsBusy())
    if (const int code = tabKeyCode(static_cast<QKeyEvent*>(event))) {
      Key(code);
      return true;
    }
  return LegacyWidget::event(event);
}

void SpreadSheetWindow::mousePressEvent(QMouseEvent*) {
  if (editing()) setFocus();
}

void SpreadSheetWindow::mouseReleaseEvent(QMouseEvent* event) {
  commitEditor();
  int row = 0, column = 0;
  if (!m_geometry.CellAtPoint(event->position().x(), event->position().y(), row, column)) {
    ouBeep();
    return;
  }
  if (holdOutOfRange()) return;
  if (!m_sheet.CellEditable(row, column)) {
    ouBeep();
    return;
  }
  BeginEdit(row, column, false);
  notify();
}

bool SpreadSheetWindow::eventFilter(QObject* watched, QEvent* event) {
  if (wnIsUserInput(event) && wnIsBusy()) return true;
  if (watched != m_editor) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    commitEditor();
    if (m_editor->isVisible()) holdOutOfRange();
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    int code = tabKeyCode(key);
    switch (key->key()) {
      case Qt::Key_Up: code = SHEET_UP; break;
      case Qt::Key_Down:
      case Qt::Key_Return:
      case Qt::Key_Enter: code = SHEET_DOWN; break;
      default:
        if (!code) return false;
    }
    m_editor->selectAll();
    Key(code);
    return true;
  }
  return false;
}

void SpreadSheetWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  p.fillRect(rect(), pal.light());
  p.fillRect(rect().adjusted(3, 3, -3, -3), pal.button());
  // Sunken, 3 pixels deep: shadow along the left and top, the highlight left showing on the right
  // and bottom; each ring is one pixel shorter at both ends so that the corners meet diagonally.
  p.setPen(pal.dark().color());
  const QRect r = rect();
  for (int i = 0; i < 3; ++i) {
    p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
    p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
  }
  p.setFont(font());
  const QColor textColour = isEnabled() ? pal.windowText().color() : QColor(0x80, 0x80, 0x80);
  const SheetVisibleRange v = m_geometry.Layout();
  // Outside any dialog record there is no bound table: the grid stands empty, lettered A, B, ...
  const bool bare = m_number == 0;
  const int rowHeaderWidth = m_sheet.ColumnHeader(-1).size;
  const int columnHeaderHeight = m_sheet.RowHeader(-1).size;
  const auto text = [&](const QRect& r, const std::string& s, int flags) {
    p.setPen(textColour);
    p.drawText(r, flags | Qt::TextSingleLine, QString::fromStdString(s));
  };
  if (m_sheet.TitleHeight() > 0) text(toQRect(m_geometry.TitleRect()), m_sheet.Title(), Qt::AlignCenter);
  // Column headers above the cells, row headers to their left.
  for (int c = v.firstColumn, x = v.area.left; c <= v.lastColumn; x += m_sheet.ColumnHeader(c++).size) {
    const QRect box(x, v.area.top - columnHeaderHeight - 3, m_sheet.ColumnHeader(c).size, columnHeaderHeight);
    if (box.right() >= v.area.right - 2) break;
    drawRaised(p, box, pal, true, true);
    text(box, bare ? wnSheetColumnName(c) : m_sheet.ColumnHeader(c).label, Qt::AlignCenter);
  }
  for (int r = v.firstRow, y = v.area.top; r <= v.lastRow; y += m_sheet.RowHeader(r++).size) {
    const QRect box(v.area.left - rowHeaderWidth - 3, y, rowHeaderWidth, m_sheet.RowHeader(r).size);
    if (box.bottom() >= v.area.bottom - 2) break;
    drawRaised(p, box, pal, true, true);
    text(box, m_sheet.RowHeader(r).label, Qt::AlignCenter);
  }
  p.setPen(pal.dark().color());
  p.drawRect(toQRect(v.area).adjusted(-1, -1, 0, 0));
  p.setClipRect(toQRect(v.area));
  for (int r = v.firstRow; r <= v.lastRow; ++r)
    for (int c = v.firstColumn; c <= v.lastColumn; ++c) {
      const LegacySheetCell* cell = m_sheet.Cell(r, c);
      const QRect box = toQRect(m_geometry.CellRect(r, c));
      const bool bottom = box.bottom() + 1 < v.area.bottom, right = box.right() + 1 < v.area.right;
      if (cell->flags & (CELL_BLANK | CELL_LOCKED))
        drawRaised(p, box, pal, bottom, right);
      else
        drawSunken(p, box, pal, bottom, right);
      if (!bare && !(cell->flags & CELL_BLANK))
        text(box.adjusted(9, 6, 0, 0), cell->text, Qt::AlignLeft | Qt::AlignTop);
    }
}
