#pragma once
// A Qt widget that is a control of a legacy dialog: the layer shows, hides, enables and disables
// it through LegacyControl, which maps straight onto the widget. Every such control ignores the
// user while the program is busy, so that no event comes from a click while the application thread
// works, and clears the status-bar text when the mouse comes onto it (not while busy, when the text
// is the work's own).
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "wingui/legacy/LegacyControl.h"

// True for mouse, wheel, key and context-menu events.
bool wnIsUserInput(const QEvent* event);
// What the mouse coming onto a control, or moving over a dialog, does: the status-bar text goes.
void wnControlEntered();
bool wnIsBusy();
// The fixed-pitch font that the program may give a control: light, 12 pixels high.
QFont wnFixedControlFont();

template <class Widget>
class LegacyWidget : public Widget, public LegacyControl {
 public:
  using Widget::Widget;
  void setShown(bool shown) override { Widget::setVisible(shown); }
  void setUsable(bool usable) override { Widget::setEnabled(usable); }
  void setGrey(int level) override {
    QPalette palette = Widget::palette();
    palette.setColor(Widget::backgroundRole(), QColor(level, level, level));
    Widget::setPalette(palette);
    Widget::setAutoFillBackground(true);
  }
  void setFixedFont() override { Widget::setFont(wnFixedControlFont()); }
  void resetFont() override {
    const QWidget* dialog = Widget::parentWidget();
    Widget::setFont(dialog ? dialog->font() : QFont());
  }

 protected:
  bool event(QEvent* event) override {
    if (wnIsUserInput(event) && wnIsBusy()) return true;
    if (event->type() == QEvent::Enter && !wnIsBusy()) wnControlEntered();
    return Widget::event(event);
  }
};
