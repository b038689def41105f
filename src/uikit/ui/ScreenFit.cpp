#include "uikit/ui/ScreenFit.h"

#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr char kScrollName[] = "kitScreenFitScroll";
// The title bar and borders the window manager adds, when the dialog has no frame yet to measure.
constexpr int kFrameWidth = 16, kFrameHeight = 48;
constexpr int kButtonMargin = 9;

QSize frameExtra(const QDialog* dialog) {
  return (dialog->frameGeometry().size() - dialog->size()).expandedTo({kFrameWidth, kFrameHeight});
}

QScreen* screenOf(const QDialog* dialog) {
  if (const QWidget* parent = dialog->parentWidget(); parent && parent->window()->screen())
    return parent->window()->screen();
  return dialog->screen();
}

// Moves the dialog, at its size, to the nearest place where its frame lies within the free area. The
// place is the frame's, framed or not yet, so that a dialog opened again at the place it was left
// stays there.
void placeWithin(QDialog* dialog, const QRect& free, const QSize& extra) {
  const int left = std::clamp(dialog->x(), free.left(), free.right() + 1 - dialog->width() - extra.width());
  const int top = std::clamp(dialog->y(), free.top(), free.bottom() + 1 - dialog->height() - extra.height());
  dialog->move(left, top);
}

// The dialog's controls, with its layout if it has one, move onto one widget at their places.
QWidget* takeControls(QDialog* dialog) {
  auto* content = new QWidget;
  const QSize natural = dialog->size();
  if (QLayout* layout = dialog->layout()) content->setLayout(layout);
  for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect place = child->geometry();
    child->setParent(content);
    child->setGeometry(place);
  }
  content->setMinimumSize(natural.expandedTo(content->minimumSizeHint()));
  content->resize(content->minimumSize());
  return content;
}

// A dialog whose layout needs more room than the size it was given (a minimum taken before its controls
// were all there) grows to the layout's least size, so that no control is cut off.
void growToLayout(QDialog* dialog) {
  QLayout* layout = dialog->layout();
  if (!layout) return;
  layout->activate();
  const QSize least = layout->totalMinimumSize();
  dialog->setMinimumSize(dialog->minimumSize().expandedTo(least));
  if (dialog->width() < least.width() || dialog->height() < least.height())
    dialog->resize(dialog->size().expandedTo(least));
}

// A dialog is at least as wide as its title and the title bar's buttons (about four text heights).
void growToTitle(QDialog* dialog) {
  const QFontMetrics metrics = dialog->fontMetrics();
  const int least = metrics.horizontalAdvance(dialog->windowTitle()) + 4 * metrics.height();
  if (dialog->windowTitle().isEmpty() || dialog->width() >= least) return;
  if (dialog->maximumWidth() < least) dialog->setMaximumWidth(least);
  dialog->resize(least, dialog->height());
}

// Help on the left, OK and Cancel on the right, taken out of the controls; null when there are none.
QHBoxLayout* takeEndingButtons(QWidget* controls) {
  QWidget* help = kitDialogItem(controls, IDC_KIT_HELP);
  QWidget* ok = kitDialogItem(controls, IDC_KIT_OK);
  QWidget* cancel = kitDialogItem(controls, IDC_KIT_CANCEL);
  if (!ok && !cancel) return nullptr;
  auto* row = new QHBoxLayout;
  row->setContentsMargins(kButtonMargin, kButtonMargin, kButtonMargin, kButtonMargin);
  if (help) row->addWidget(help);
  row->addStretch(1);
  for (QWidget* button : {ok, cancel})
    if (button) row->addWidget(button);
  return row;
}

}  // namespace

bool kitDialogScrolls(const QDialog* dialog) { return dialog->findChild<QScrollArea*>(kScrollName) != nullptr; }

bool kitFitDialogToScreen(QDialog* dialog) {
  QScreen* screen = screenOf(dialog);
  if (!screen || kitDialogScrolls(dialog)) return false;
  growToLayout(dialog);
  growToTitle(dialog);
  const QRect free = screen->availableGeometry();
  const QSize extra = frameExtra(dialog);
  const QSize room = free.size() - extra;
  const QSize natural = dialog->size().expandedTo(dialog->minimumSizeHint());
  if (natural.width() <= room.width() && natural.height() <= room.height()) {
    // Placed by its size before its pages filled, a dialog that fits may still reach past the screen.
    const QRect frame(dialog->pos(), dialog->size() + extra);
    if (!free.contains(frame)) placeWithin(dialog, free, extra);
    return false;
  }

  QWidget* controls = takeControls(dialog);
  auto* scroll = new QScrollArea(dialog);
  scroll->setObjectName(kScrollName);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(controls);
  scroll->widget()->show();
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll, 1);
  // The buttons that end the dialog stay in sight in a row of their own under the scrolling controls.
  int buttonRow = 0;
  if (QHBoxLayout* buttons = takeEndingButtons(controls)) {
    layout->addLayout(buttons);
    buttonRow = buttons->sizeHint().height();
  }
  // Room for the scroll bars on the sides that scroll.
  const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize fitted(std::min(natural.width() + (natural.height() > room.height() ? bar : 0), room.width()),
                     std::min(natural.height() + buttonRow + (natural.width() > room.width() ? bar : 0), room.height()));
  dialog->setMinimumSize(std::min(dialog->minimumWidth(), fitted.width()), std::min(dialog->minimumHeight(), fitted.height()));
  dialog->resize(fitted);
  placeWithin(dialog, free, extra);
  return true;
}
