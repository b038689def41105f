/*
 * Steps an integer within a range from two arrow buttons and exchanges it with a linked control.
 * Clicks go to Step, which moves the position and pushes it unless a handler is set;
 * TakeBuddyValue sets the position without pushing, so nothing bounces back.
 */
#include "uikit/ui/SpinButtonCtrlZELT.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

CSpinButtonCtrlZELT::CSpinButtonCtrlZELT(int id, QWidget* parent) : QWidget(parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const auto& [arrow, direction] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    connect(button, &QToolButton::clicked, this, [this, direction = direction] { Step(direction); });
    layout->addWidget(button);
  }
}

void CSpinButtonCtrlZELT::SetRange(int a, int b) {
  // The ends may come in either order. A position outside the new range is pulled in without a
  // push: 80 becomes 50 for 0 to 50.
  m_minimum = std::min(a, b);
  m_maximum = std::max(a, b);
  m_position = std::clamp(m_position, m_minimum, m_maximum);
}

void CSpinButtonCtrlZELT::SetPos(int position) { m_position = std::clamp(position, m_minimum, m_maximum); }

void CSpinButtonCtrlZELT::Step(int direction) {
  if (m_stepHandler) {
    // With a handler set, the position neither changes nor is pushed.
    m_stepHandler(direction);
    return;
  }
  SetPos(m_position + direction);
  pushToBuddy();
}

void CSpinButtonCtrlZELT::LinkBuddy(int buddyId) { m_buddyId = buddyId; }

void CSpinButtonCtrlZELT::pushToBuddy() {
  BuddyValue value;
  value.integer = m_position;
  dlgPushBuddyValue(parentWidget(), m_buddyId, value);
}

void CSpinButtonCtrlZELT::TakeBuddyValue(const BuddyValue& value) {
  switch (value.kind) {
    case BuddyValue::Integer: SetPos(value.integer); break;
    case BuddyValue::Real: SetPos(static_cast<int>(std::trunc(value.real))); break;
    // Text without a leading number counts as 0, which SetPos then clamps: a range of 5 to 10
    // gives 5.
    case BuddyValue::Text: SetPos(value.text ? std::atoi(value.text) : 0); break;
  }
}

void CSpinButtonCtrlZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QWidget::mouseMoveEvent(event);
}
