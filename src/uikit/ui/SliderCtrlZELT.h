#pragma once
// The kit's sliders. Each reports hovering and exchanges its position with a linked control
// (dlgPairControls): moving the slider pushes the position, the buddy's changes move the slider,
// and neither echoes back. CSliderCtrlZELTFloat puts a real-valued range over the integer slider:
// positions are the real value times 10^decimals, truncated toward zero.
#include <QSlider>

#include "uikit/ui/BuddyValue.h"

class CSliderCtrlZELT : public QSlider, public KitBuddy {
 public:
  CSliderCtrlZELT(int id, QWidget* parent);

  void LinkBuddy(int buddyId) override;
  void TakeBuddyValue(const BuddyValue& value) override;

 protected:
  virtual void PushToBuddy();
  void mouseMoveEvent(QMouseEvent* event) override;

  int m_nBuddyId = 0;
};

class CSliderCtrlZELTFloat : public CSliderCtrlZELT {
 public:
  CSliderCtrlZELTFloat(int id, QWidget* parent);

  double GetPos() const;
  void SetPos(double x);
  double GetLineSize() const;
  double SetLineSize(double x);  // answers the old step
  double GetPageSize() const;
  double SetPageSize(double x);
  double GetRangeMin() const { return m_dMinimum; }
  double GetRangeMax() const { return m_dMaximum; }
  void GetRange(double& minimum, double& maximum) const;
  void SetRangeMin(double x);
  void SetRangeMax(double x);
  void SetRange(double a, double b);
  // Tick marks every x.
  void SetTicFreq(double x);
  // Keeps the range, the value and the real line and page steps; the steps are at least one
  // position of the new scale.
  void SetDecimals(int decimals);
  int GetDecimals() const { return m_nDecimals; }

  void TakeBuddyValue(const BuddyValue& value) override;

 protected:
  void PushToBuddy() override;

 private:
  void showValueTip();

  int m_nDecimals = 0;
  double m_dMinimum = 1.0;
  double m_dMaximum = 10.0;
  double m_dValue = 1.0;
};
