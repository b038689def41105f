#include "app/frame/ui/MiniGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "core/shell/FrameBars.h"
#include "wingui/draw/Colors.h"

namespace {

constexpr int kCanvasId = 63, kFieldId = 66, kStepIds[2] = {64, 65};
constexpr int kCanvasSize = 48;
constexpr const char* kDefaultLabel = "Lay (k):";

// The picture the ortho view supplies, centred on a button-face ground.
class MiniGridCanvas final : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override {
    const auto& picture = GetMiniGridActions().picture;
    const std::vector<MiniGridLine> lines = picture ? picture() : std::vector<MiniGridLine>{};
    if (!lines.empty()) {
      QPainter painter(this);
      painter.fillRect(contentsRect(), palette().color(QPalette::Button));
      const int dx = (width() - 23) / 2, dy = (height() - 24) / 2;
      for (const MiniGridLine& l : lines) {
        drColor c;
        drGetStandardColor(l.colorIndex, &c);
        painter.setPen(QPen(QColor(c.red, c.green, c.blue), 1, l.dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(l.x0 + dx, l.y0 + dy, l.x1 + dx, l.y1 + dy);
      }
    }
    QFrame::paintEvent(event);
  }
};

// An arrow the way a step button moves the slice: down, up, left, right, and for the axis that
// recedes into the picture up-right (along it) and down-left (against it).
QIcon stepIcon(int bitmap, const QColor& color) {
  static const QPoint kWays[6] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, -1}, {-1, 1}};
  const QPoint way = kWays[std::clamp(bitmap - 302, 0, 5)];
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 2));
  const QPointF centre(8, 8), tip = centre + 5 * QPointF(way), tail = centre - 5 * QPointF(way);
  painter.drawLine(tail, tip);
  // The head: the shaft turned by plus and minus 135 degrees at the tip.
  const QPointF back = (tail - tip) / 2.0, turn(-back.y(), back.x());
  painter.drawLine(tip, tip + (back + turn) * 0.7);
  painter.drawLine(tip, tip + (back - turn) * 0.7);
  return QIcon(pixmap);
}

}  // namespace

CMiniGrid::CMiniGrid(QWidget* parent)
    : QWidget(parent),
      m_canvas(new MiniGridCanvas(this)),
      m_label(new QLabel(kDefaultLabel, this)),
      m_field(new QSpinBox(this)),
      m_step{new QToolButton(this), new QToolButton(this)} {
  setWindowTitle("Mini Grid");
  m_canvas->setObjectName(QString::number(kCanvasId));
  m_canvas->setFixedSize(kCanvasSize, kCanvasSize);
  static_cast<QFrame*>(m_canvas)->setFrameShape(QFrame::StyledPanel);
  m_field->setObjectName(QString::number(kFieldId));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_canvas);
  layout->addWidget(m_label);
  layout->addWidget(m_field);
  for (int button : {0, 1}) {
    m_step[button]->setObjectName(QString::number(kStepIds[button]));
    // A click takes the focus, so a slice typed into the field is taken before the step.
    m_step[button]->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_step[button]);
    connect(m_step[button], &QToolButton::clicked, this, [this, button] { step(button); });
  }
  // A typed slice counts once the field is left or Enter is pressed; out-of-range ones are ignored.
  connect(m_field, &QSpinBox::editingFinished, this, [this] {
    if (const auto& setSlice = GetMiniGridActions().setSlice) setSlice(m_field->value());
    RefreshMiniGrid();
  });
  RefreshMiniGrid();
}

void CMiniGrid::RefreshMiniGrid() {
  const std::optional<MiniGridSlice> slice = GetMiniGridSlice();
  // Setting the range and value is not the user's choice of a slice.
  const QSignalBlocker quiet(m_field);
  m_field->setEnabled(slice.has_value());
  m_label->setEnabled(slice.has_value());
  m_canvas->setEnabled(slice.has_value());
  if (slice) {
    m_label->setText(QString::fromStdString(slice->label));
    m_field->setRange(1, std::max(1, slice->count));
    m_field->setValue(slice->current);
  } else {
    m_label->setText(kDefaultLabel);
    m_field->setRange(1, 1);
  }
  for (int button : {0, 1}) {
    const auto& canStep = GetMiniGridActions().canStep;
    m_step[button]->setEnabled(slice.has_value() && canStep && canStep(button));
    const int bitmap = slice ? slice->stepBitmaps[button] : MiniGridSlice{}.stepBitmaps[button];
    if (m_step[button]->property("bitmap").toInt() == bitmap) continue;
    m_step[button]->setProperty("bitmap", bitmap);
    m_step[button]->setIcon(stepIcon(bitmap, palette().color(QPalette::ButtonText)));
  }
  m_canvas->update();
  update();
}

void CMiniGrid::step(int button) {
  if (const auto& stepSlice = GetMiniGridActions().step) stepSlice(button);
  RefreshMiniGrid();
}
