#pragma once
// Control ids and hover notices of the kit. Dialogs find their controls by number, as dialog
// templates numbered them; every kit control tells the nearest kit dialog or page that the mouse
// is over it, and that window shows the control's hint in the status bar.
#include <QWidget>
#include <functional>

class QLabel;
class QMouseEvent;

class KitHintHost {
 public:
  virtual ~KitHintHost() = default;
  // The mouse is over the control with this id.
  virtual void controlHovered(int controlId) = 0;
};

void setKitControlId(QWidget* control, int id);
// A static text carrying a control id, so that the dialog can set its text by id later.
QLabel* kitLabel(const QString& text, int id, QWidget* parent);
// 0 for a widget without an id.
int kitControlId(const QWidget* control);
// The descendant of parent with that id nearest to parent (level by level), or nullptr.
QWidget* kitDialogItem(const QWidget* parent, int id);
// Gives each static text of window with an id the units text unitsText answers for that id (keeping
// those it answers false for).
void kitSetUnitsLabels(const QWidget* window, const std::function<bool(int id, char* text)>& unitsText);
// Clears, in the window layer's hint store, the hint under key of every control of window that has an id.
void kitClearControlHints(const QWidget* window, int key);
// The hover notice: sent to the nearest enclosing KitHintHost.
void kitNotifyHover(QWidget* control);
// Whether a mouse move that reaches host is over the control that last sent the hover notice. Qt hands
// a move that a control leaves unhandled on to its parents; the host must then leave the hint up and
// clear it only for moves over its background or over controls without hints.
bool kitMoveOverHoveredControl(const QWidget* host, const QMouseEvent* event);
