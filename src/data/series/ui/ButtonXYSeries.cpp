/*
 * Shows a stored curve as a small picture on a button and opens the curve editor when clicked. The
 * button keeps only the curve's id and looks the curve up at each painting, so it holds no pointer
 * that a deletion could leave dangling. SetSeries supplies what the editor needs, and OnClicked
 * passes it on.
 */
#include "data/series/ui/ButtonXYSeries.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

#include "data/series/SeriesPicture.h"
#include "plots/series/TimeSeriesDatabase.h"

CButtonXYSeries::CButtonXYSeries(int id, QWidget* parent) : CButtonZELT(QString(), id, parent) {
  connect(this, &QPushButton::clicked, this, [this] { OnClicked(); });
}

void CButtonXYSeries::SetSeries(int seriesId, const std::string& xTitle, const std::string& yTitle,
                                const std::string& listName, int options, int numRows, XYSeriesValidator validator,
                                const std::vector<double>* defaultX) {
  m_seriesId = seriesId;
  m_xTitle = xTitle;
  m_yTitle = yTitle;
  m_listName = listName;
  m_options = options;
  m_numRows = numRows;
  m_validator = validator;
  // The x values are copied, so the caller's vector need not outlive the call; an empty vector and
  // null mean the same afterwards.
  m_defaultX = defaultX ? *defaultX : std::vector<double>();
  update();
}

void CButtonXYSeries::OnClicked() {
  // The editor gets the address of m_seriesId and can therefore change which curve the button
  // shows; SeriesId then returns the new id.
  xyEditSeries(m_listName, &m_seriesId, m_options, m_xTitle, m_yTitle, m_numRows, m_validator,
               m_defaultX.empty() ? nullptr : &m_defaultX);
  update();
}

void CButtonXYSeries::paintEvent(QPaintEvent*) {
  // The face is drawn whole into an image and put on the screen in one go.
  QImage face(size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it is filled before the style draws on it.
  face.fill(palette().button().color());
  {
    // The inner block ends this painter before the image is drawn on the widget.
    QPainter painter(&face);
    DrawItem(painter);
  }
  QPainter(this).drawImage(0, 0, face);
}

void CButtonXYSeries::DrawItem(QPainter& painter) {
  QStyleOptionButton option;
  option.initFrom(this);
  option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  const int edgeX = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  const int edgeY = edgeX;
  QRect area = rect().adjusted(edgeX + 4, edgeY + 4, -(edgeX + 4), -(edgeY + 4));
  if (isDown()) area.translate(1, 1);
  painter.setFont(font());
  painter.setPen(Qt::black);
  const CTimeSeriesCurve* curve = xyGlobalDatabase().FindCurve(m_seriesId);
  if (!curve) {
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, "Curve undefined.");
  } else {
    const QFontMetrics metrics(font());
    // The name appears only if a text line takes less than about a third of the height: a 12-pixel
    // font needs more than 36 pixels, so an area of 30 shows the curve alone.
    if (m_showName && m_listName != XY_NO_LIST && !curve->name.empty() && metrics.height() < 0.33 * area.height()) {
      const QRect text(area.left(), area.bottom() - metrics.height() + 1, area.width(), metrics.height());
      painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                       metrics.elidedText(QString::fromStdString(curve->name), Qt::ElideRight, area.width()));
      area.setBottom(text.top() - edgeY);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    const std::vector<SeriesPixel> line = xySeriesPicture(*curve, area.left(), area.top(), area.width(), area.height());
    // Segments join neighbouring points, so a curve with a single point leaves the white box
    // empty.
    for (std::size_t i = 1; i < line.size(); ++i)
      painter.drawLine(QPointF(line[i - 1].x, line[i - 1].y), QPointF(line[i].x, line[i].y));
  }
  // Dimming comes last because it has to cover the bevel, the name and the curve alike.
  if (!isEnabled()) {
    // Dimmed: every second pixel of the face, in a checkerboard, takes the button-face colour.
    painter.setPen(palette().button().color());
    for (int y = edgeY; y < height() - edgeY; ++y)
      for (int x = edgeX + (y % 2); x < width() - edgeX; x += 2) painter.drawPoint(x, y);
  } else if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = area.adjusted(-2, -2, 2, 2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}
