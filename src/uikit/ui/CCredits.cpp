#include "uikit/ui/CCredits.h"

#include <QPainter>
#include <QTimerEvent>
#include <charconv>
#include <cstring>

#include "uikit/ui/ColourValue.h"
#include "uikit/ui/KitBitmaps.h"

namespace {

constexpr char kBitmapLine = 8, kStyle3 = 9, kStyle1 = 10, kStyle2 = 13, kNormal = 12;
constexpr const char* kResourceIdPrefix = "__RC_ID__";

QFont creditsFont(int pixels, int weight, bool underline) {
  QFont font("Arial");
  font.setPixelSize(pixels);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setUnderline(underline);
  return font;
}

// A bitmap by resource number ("__RC_ID__<number>") or else by the name of a Qt resource.
QImage loadLineBitmap(const std::string& name) {
  const size_t prefix = std::strlen(kResourceIdPrefix);
  if (name.compare(0, prefix, kResourceIdPrefix) != 0) return QImage(":/" + QString::fromStdString(name));
  int id = 0;
  const char* digits = name.data() + prefix;
  if (std::from_chars(digits, name.data() + name.size(), id).ec != std::errc()) return {};
  return kitLoadBitmap(id);
}

}  // namespace

CCredits::CCredits(QWidget* parent) : QWidget(parent) {}

int CCredits::AddLine(const std::string& text, char style) {
  // Style 0 ends the line where its text ends, as it ends a character string: no character follows.
  m_lines.push_back(style ? text + style : text);
  return static_cast<int>(m_lines.size()) - 1;
}

void CCredits::paintEvent(QPaintEvent*) {
  if (!m_bStarted && isVisible()) StartScrolling();
  QPainter painter(this);
  painter.drawImage(0, 0, m_image);
}

void CCredits::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_nTimer) {
    OnTimer(kScrollTimer);
    return;
  }
  QWidget::timerEvent(event);
}

void CCredits::StartScrolling() {
  if (m_image.size() != size()) m_image = QImage(size(), QImage::Format_RGB32);
  m_image.fill(kitQColor(m_crBack));
  StopTimer();
  if (!m_lines.empty()) m_nTimer = startTimer(m_nDelay);
  m_nCurrent = 0;
  PrepareNextLine();
  m_bStarted = true;
}

void CCredits::StopTimer() {
  if (m_nTimer) killTimer(m_nTimer);
  m_nTimer = 0;
}

void CCredits::PrepareLine() {
  m_bitmap = QImage();
  m_bBitmapLine = false;
  m_nRowsDone = 0;
  std::string line;
  if (!m_lines.empty()) {
    line = m_lines[m_nCurrent];
    m_nCurrent = (m_nCurrent + 1) % m_lines.size();  // the credits repeat
  }
  // An empty line (an empty list, or an empty text added with style 0) is a thin line of nothing.
  const char style = line.empty() ? kNormal : line.back();
  const bool hasCode = style == kBitmapLine || style == kStyle1 || style == kStyle2 || style == kStyle3 ||
                       style == kNormal;
  if (hasCode && !line.empty()) line.pop_back();
  m_strLine = line;
  m_crText = m_crNormal;
  m_nLineHeight = 15;
  switch (style) {
    case kBitmapLine:
      m_bBitmapLine = true;
      m_bitmap = loadLineBitmap(m_strLine);
      m_nLineHeight = m_bitmap.height();  // 0 for a bitmap that is not there
      return;
    case kStyle3:
      m_nLineHeight = 17;
      m_crText = m_crStyle3;
      m_font = creditsFont(17, 700, false);
      return;
    case kStyle1:
      m_nLineHeight = 21;
      m_crText = m_crStyle1;
      m_font = creditsFont(21, 700, true);
      return;
    case kStyle2:
      m_nLineHeight = 19;
      m_crText = m_crStyle2;
      m_font = creditsFont(19, 700, false);
      return;
    default:
      m_font = creditsFont(15, 100, false);
      return;
  }
}

// Lines of no height (missing bitmaps) take no rows; a list of nothing else ends at an empty line.
void CCredits::PrepareNextLine() {
  for (size_t tries = 0; tries <= m_lines.size(); ++tries) {
    PrepareLine();
    if (m_nLineHeight > 0) return;
  }
  m_strLine.clear();
  m_bBitmapLine = false;
  m_nLineHeight = 15;
  m_crText = m_crNormal;
  m_font = creditsFont(15, 100, false);
}

void CCredits::OnTimer(int id) {
  if (id != kScrollTimer || !isVisible() || m_image.isNull()) return;
  const int rowBytes = static_cast<int>(m_image.bytesPerLine());
  std::memmove(m_image.bits(), m_image.bits() + rowBytes, static_cast<size_t>(rowBytes) * (m_image.height() - 1));
  ++m_nRowsDone;
  if (!m_nTimer) {
    // A step queued before the timer was stopped begins the credits afresh.
    StartScrolling();
  } else {
    PaintBottomRow();
    if (m_nRowsDone >= m_nLineHeight) PrepareNextLine();
  }
  update();
}

void CCredits::PaintBottomRow() {
  const int bottom = m_image.height() - 1;
  QPainter painter(&m_image);
  painter.fillRect(0, bottom, m_image.width(), 1, kitQColor(m_crBack));
  if (m_bBitmapLine) {
    painter.drawImage(QPoint((m_image.width() - m_bitmap.width()) / 2, bottom), m_bitmap,
                      QRect(0, m_nRowsDone - 1, m_bitmap.width(), 1));
    return;
  }
  // The text's rectangle ends at the bottom row; its upper rows were drawn in the earlier steps.
  painter.setClipRect(0, bottom, m_image.width(), 1);
  painter.setFont(m_font);
  painter.setPen(kitQColor(m_crText));
  painter.drawText(QRect(0, bottom + 1 - m_nRowsDone, m_image.width(), m_nRowsDone), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(m_strLine));
}
