#pragma once
// The kit's up-down arrows beside a numeric edit: they step an integer position within a range and
// push it to the linked edit (dlgPairControls), whose typing moves them in turn without echo.
#include <QWidget>
#include <functional>
#include <utility>

#include "uikit/ui/BuddyValue.h"

class CSpinButtonCtrlZELT : public QWidget, public KitBuddy {
 public:
  CSpinButtonCtrlZELT(int id, QWidget* parent);

  void SetRange(int a, int b);
  void SetPos(int position);
  int GetPos() const { return m_position; }
  // One step up (+1) or down (-1), pushed to the buddy; or handed to the step handler when the
  // dialog steps a value that is not an integer position (a factor of ten, say).
  void Step(int direction);
  void SetStepHandler(std::function<void(int direction)> handler) { m_stepHandler = std::move(handler); }

  void LinkBuddy(int buddyId) override;
  void TakeBuddyValue(const BuddyValue& value) override;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void pushToBuddy();

  int m_minimum = 0;
  int m_maximum = 100;
  int m_position = 0;
  int m_buddyId = 0;
  std::function<void(int)> m_stepHandler;
};
