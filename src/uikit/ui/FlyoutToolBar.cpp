/*
 * Runs the press, hold, drag and release sequence that swaps a button's tool. The bar filters the
 * events of its own buttons: a press on a button with a flyout starts the hold timer, the timer
 * opens the palette, moves are forwarded to HotTrack, and the release takes the hot tool and
 * closes the palette. m_nPressed, set at the press, names the button for all later steps. Flyouts
 * are found by command id, so that id must follow the button when its tool changes.
 */
#include "uikit/ui/FlyoutToolBar.h"

#include <QAction>
#include <QActionEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

CFlyout::CFlyout(CFOToolBar* owner) : CToolBarInDialog(owner->window()) {
  // A palette beside the bar that neither takes the focus nor the mouse from the held button.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setOrientation(Qt::Horizontal);
}

// Separators and points outside the palette count as no tool. The checked state moves only when
// the hot tool changes, so repeated moves over one tool do nothing.
void CFlyout::HotTrack(const QPoint& pos) {
  const QList<QAction*> tools = actions();
  QAction* under = rect().contains(pos) ? actionAt(pos) : nullptr;
  const int hot = under && !under->isSeparator() ? static_cast<int>(tools.indexOf(under)) : -1;
  if (hot == m_nHot) return;
  if (m_nHot >= 0 && m_nHot < tools.size()) tools[m_nHot]->setChecked(false);
  m_nHot = hot;
  if (hot < 0) return;
  tools[hot]->setCheckable(true);
  tools[hot]->setChecked(true);
}

CFOToolBar::CFOToolBar(QWidget* parent) : CToolBarInDialog(parent) {}

CFOToolBar::~CFOToolBar() = default;

// Stores the button's command, not its index, so the button must already have its command when
// this is called.
void CFOToolBar::AddFlyout(int buttonIndex, int flyoutResourceId) {
  m_flyouts.emplace_back(CommandOf(buttonIndex), flyoutResourceId);
  m_bHasFlyouts = true;
}

void CFOToolBar::MarkFlyoutButton(int buttonIndex) {
  const QList<QAction*> buttons = actions();
  if (buttonIndex < 0 || buttonIndex >= buttons.size()) return;
  QAction* button = buttons[buttonIndex];
  QPixmap picture = button->icon().pixmap(iconSize());
  // A button without a picture gets a transparent one, so the mark still has something to be drawn
  // on.
  if (picture.isNull()) {
    picture = QPixmap(iconSize());
    picture.fill(Qt::transparent);
  }
  const int w = picture.width(), h = picture.height();
  QPainter painter(&picture);
  painter.setPen(Qt::red);
  painter.setBrush(Qt::red);
  // On a 16 by 16 picture the corners are (12, 15), (15, 15) and (15, 12).
  painter.drawPolygon(QPolygon({QPoint(w - 4, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, h - 4)}));
  painter.end();
  button->setIcon(QIcon(picture));
}

void CFOToolBar::actionEvent(QActionEvent* event) {
  CToolBarInDialog::actionEvent(event);
  // Presses land on the buttons, not the bar: the bar watches them.
  if (event->type() != QEvent::ActionAdded) return;
  if (QWidget* button = widgetForAction(event->action())) button->installEventFilter(this);
}

bool CFOToolBar::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QWidget*>(watched);
  // Events of objects that are not direct children of the bar go to the base class.
  if (!button || button->parentWidget() != this) return CToolBarInDialog::eventFilter(watched, event);
  const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse()->button() == Qt::LeftButton) ButtonPressed(button);
      break;
    case QEvent::MouseMove:
      // The pressed button holds the mouse, so moves over the palette arrive here too and must be
      // mapped from global to palette coordinates.
      if (m_pFlyout) m_pFlyout->HotTrack(m_pFlyout->mapFromGlobal(mouse()->globalPosition().toPoint()));
      break;
    case QEvent::MouseButtonRelease:
      if (mouse()->button() == Qt::LeftButton) ButtonReleased();
      break;
    default: break;
  }
  return false;  // the button goes on with its own handling
}

void CFOToolBar::ButtonPressed(QWidget* button) {
  const QList<QAction*> buttons = actions();
  // Reset first, so a press on a child that belongs to no action leaves -1 and starts no timer.
  m_nPressed = -1;
  for (int i = 0; i < buttons.size(); ++i)
    if (widgetForAction(buttons[i]) == button) m_nPressed = i;
  if (m_nPressed < 0 || !m_bHasFlyouts) return;
  const int command = CommandOf(m_nPressed);
  const auto flyout = std::find_if(m_flyouts.begin(), m_flyouts.end(), [&](const auto& f) { return f.first == command; });
  if (flyout == m_flyouts.end()) return;
  m_nFlyoutResource = flyout->second;
  m_holdTimer.start(kHoldMs, this);
}

void CFOToolBar::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_holdTimer.timerId()) return CToolBarInDialog::timerEvent(event);
  // QBasicTimer repeats until stopped; one hold opens one palette.
  m_holdTimer.stop();
  ShowFlyout();
}

void CFOToolBar::ShowFlyout() {
  m_pFlyout.reset();
  auto flyout = std::make_unique<CFlyout>(this);
  if (!flyout->LoadToolBar(m_nFlyoutResource)) return;  // the press stays an ordinary click
  const QList<QAction*> buttons = actions();
  QWidget* button = widgetForAction(buttons[m_nPressed]);
  // Below a bar lying across, beside a bar standing up.
  const QPoint corner = orientation() == Qt::Horizontal ? button->mapToGlobal(QPoint(0, button->height()))
                                                        : button->mapToGlobal(QPoint(button->width(), 0));
  flyout->adjustSize();
  flyout->move(corner);
  flyout->show();
  m_pFlyout = std::move(flyout);
}

void CFOToolBar::ButtonReleased() {
  // A release before the half second is up stops the timer, so no palette opens after a plain
  // click.
  m_holdTimer.stop();
  // The tool is taken before the palette goes, because its actions are needed for the copy.
  if (m_pFlyout && m_pFlyout->HotButton() >= 0) TakeHotTool();
  m_pFlyout.reset();
}

void CFOToolBar::TakeHotTool() {
  QAction* tool = m_pFlyout->actions()[m_pFlyout->HotButton()];
  QAction* button = actions()[m_nPressed];
  // Read before CopyCommand changes the button; the old id is needed to find the flyout entry
  // below.
  const int oldCommand = CommandOf(m_nPressed);
  const int newCommand = tool->data().toInt();
  CopyCommand(*tool, *button);
  button->setIcon(QIcon(tool->icon().pixmap(iconSize(), QIcon::Normal, QIcon::Off)));
  // The new picture comes without the mark, so it is drawn again.
  MarkFlyoutButton(m_nPressed);
  // With old command 100 and new command 205, an entry (100, r) becomes (205, r), and the next
  // hold on the button still finds its palette.
  for (auto& flyout : m_flyouts)
    if (flyout.first == oldCommand) flyout.first = newCommand;
}
