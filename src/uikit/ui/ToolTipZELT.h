#pragma once
// The pop-up that shows the whole text of a truncated kit edit or static next to the mouse, and
// the driver through which its owner arms, shows and removes it.
#include <QBasicTimer>
#include <QFont>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>

#include "uikit/HoverTip.h"

class CToolTipZELT : public QWidget {
 public:
  CToolTipZELT() = default;
  // Records the owner and makes the (hidden) window, owned by the owner.
  bool Create(QWidget* owner);
  // False, staying hidden, when the trimmed text is empty; else paints and places the tip.
  bool ShowText(const QString& text, QPoint anchor, const QFont& font);
  const QString& text() const { return m_text; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();

  QString m_text;
  int m_x = 0;
  int m_y = 0;
  QFont m_font;
  QWidget* m_owner = nullptr;
};

// Drives the tip of one owner. The owner forwards its mouse moves while enabled; the last hover
// position is shared by every owner of one class.
class HoverTipDriver : public QObject {
 public:
  HoverTipDriver(QWidget* owner, KitPoint& classLastHover, std::function<QString()> fullText,
                 std::function<bool()> tipsAllowed);
  ~HoverTipDriver() override;
  void MouseMoved(QPoint position);
  CToolTipZELT* Tip() const { return m_tip.get(); }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void RemoveTip();

  QWidget* m_owner;
  KitPoint& m_lastHover;
  std::function<QString()> m_fullText;
  std::function<bool()> m_tipsAllowed;
  QBasicTimer m_timer;
  std::unique_ptr<CToolTipZELT> m_tip;
};
