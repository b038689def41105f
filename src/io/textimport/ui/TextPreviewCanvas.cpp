/*
 * Draws the preview lines below a ruler and turns presses, drags and double clicks into edits of
 * the break list. The list belongs to the caller and is changed in place through m_breaks; a null
 * pointer turns off the ruler and the editing. After an edit m_changed runs, and the caller is
 * expected to send the new arrows through SetLines. Scrolling is held in m_offset, counted in
 * characters.
 */
#include "io/textimport/ui/TextPreviewCanvas.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "io/textimport/BreakEditing.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kMargin = 5, kRulerHeight = 24, kPickPixels = 5;

}  // namespace

TextPreviewCanvas::TextPreviewCanvas(int id, QWidget* parent) : QWidget(parent) {
  setKitControlId(this, id);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(11);
  setFont(font);
  setMinimumHeight(kRulerHeight + 6 * fontMetrics().height());
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TextPreviewCanvas::SetLines(const std::vector<std::string>& lines, const std::vector<int>& arrows) {
  m_lines = lines;
  m_arrows = arrows;
  update();
}

// The vector must outlive its use here, as only its address is kept.
void TextPreviewCanvas::SetBreakEditing(std::vector<int>* breaks, std::function<void()> changed) {
  m_breaks = breaks;
  m_changed = std::move(changed);
}

void TextPreviewCanvas::SetOffset(int characters) {
  m_offset = std::max(0, characters);
  update();
}

// Never below 1, because other methods divide by it.
int TextPreviewCanvas::CharWidth() const { return std::max(1, fontMetrics().horizontalAdvance('0')); }

int TextPreviewCanvas::VisibleCharacters() const { return std::max(1, (width() - kMargin) / CharWidth()); }

int TextPreviewCanvas::LongestLine() const {
  std::size_t longest = 0;
  for (const std::string& line : m_lines) longest = std::max(longest, line.size());
  return static_cast<int>(longest);
}

// With characters 7 pixels wide and an offset of 10, x = 40 is (40 - 5) / 7 + 10 = column 15.
int TextPreviewCanvas::ColumnAt(int x) const { return std::max(0, (x - kMargin) / CharWidth() + m_offset); }

// A press near a break takes hold of it for dragging and changes nothing yet. Elsewhere it inserts
// a break, except at column 0, where there is no text to the left to split off. m_dragged stays -1
// after an insertion, so the new break needs another press before it can be moved.
void TextPreviewCanvas::ClickAt(int x) {
  if (!m_breaks) return;
  m_dragged = tiFindBreak(*m_breaks, x - kMargin + m_offset * CharWidth(), CharWidth(), kPickPixels);
  if (m_dragged >= 0) return;
  const int column = ColumnAt(x);
  if (column > 0) tiInsertBreak(*m_breaks, column);
  if (m_changed) m_changed();
}

// Qt delivers an ordinary press before the double click. On a break that press only takes hold of
// it, so the break is still there to be deleted.
void TextPreviewCanvas::DoubleClickAt(int x) {
  if (!m_breaks) return;
  const int found = tiFindBreak(*m_breaks, x - kMargin + m_offset * CharWidth(), CharWidth(), kPickPixels);
  if (found < 0) return;
  m_breaks->erase(m_breaks->begin() + found);
  m_dragged = -1;
  if (m_changed) m_changed();
}

void TextPreviewCanvas::mousePressEvent(QMouseEvent* event) { ClickAt(static_cast<int>(event->position().x())); }

void TextPreviewCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  DoubleClickAt(static_cast<int>(event->position().x()));
}

void TextPreviewCanvas::DragTo(int x) {
  // The index is checked against the current size because the list belongs to the caller and may
  // have changed since the press.
  if (!m_breaks || m_dragged < 0 || m_dragged >= static_cast<int>(m_breaks->size())) return;
  if (x < 0 || x > width()) {  // dragged off the ruler: the break goes
    m_breaks->erase(m_breaks->begin() + m_dragged);
    m_dragged = -1;
  } else {
    // A hand that shakes while it holds a break leaves it where it is.
    const int at = kMargin + ((*m_breaks)[m_dragged] - m_offset) * CharWidth();
    // For a break at column 20, with no offset and characters 7 pixels wide, at is 145, and the
    // break stays put while x is between 140 and 150.
    if (std::abs(x - at) <= kPickPixels) return;
    const int column = ColumnAt(x);
    if (column == (*m_breaks)[m_dragged] || column <= 0) return;
    // The index is taken from the result, so that the drag goes on with the same break if its
    // place in the list changes.
    m_dragged = tiMoveBreak(*m_breaks, m_dragged, column);
  }
  if (m_changed) m_changed();
}

void TextPreviewCanvas::mouseMoveEvent(QMouseEvent* event) { DragTo(static_cast<int>(event->position().x())); }

void TextPreviewCanvas::mouseReleaseEvent(QMouseEvent*) { m_dragged = -1; }

void TextPreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int cw = CharWidth();
  painter.setPen(palette().color(QPalette::Text));
  // The ruler serves the breaks of fixed-width mode; delimited columns show only their arrows.
  for (int i = 0; m_breaks && kMargin + i * cw < width(); ++i) {
    // i counts positions on the screen and n columns of the text. With an offset of 7 the first
    // long tick stands at i = 3, column 10.
    const int n = i + m_offset, x = kMargin + i * cw;
    const int tick = n % 10 == 0 ? 8 : n % 5 == 0 ? 5 : 3;
    painter.drawLine(x, kRulerHeight - tick, x, kRulerHeight);
    if (n % 10 == 0 && n != 0) painter.drawText(x - cw, kRulerHeight - 10, QString::number(n));
  }
  for (int at : m_arrows) {
    const int x = kMargin + (at - m_offset) * cw;
    if (x < 0 || x > width()) continue;
    painter.drawLine(x, kRulerHeight, x, height());
    painter.drawLine(x - 3, kRulerHeight - 4, x, kRulerHeight);
    painter.drawLine(x + 3, kRulerHeight - 4, x, kRulerHeight);
  }
  const int lineHeight = fontMetrics().height();
  for (std::size_t l = 0; l < m_lines.size(); ++l) {
    const std::string& line = m_lines[l];
    // The length is tested first because substr throws when the start lies beyond the end; a line
    // scrolled out of view is drawn empty and keeps its row.
    const std::string shown = static_cast<int>(line.size()) > m_offset ? line.substr(m_offset) : std::string();
    painter.drawText(kMargin, kRulerHeight + fontMetrics().ascent() + 2 + static_cast<int>(l) * lineHeight,
                     QString::fromStdString(shown));
  }
}
