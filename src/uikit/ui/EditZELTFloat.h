#pragma once
// The kit's real-number edit: only number characters reach it, the typed text becomes the value
// (clamped to the range) when the field is left, and every change is pushed to a linked buddy.
#include <string>

#include "uikit/NumberEditValue.h"
#include "uikit/ui/BuddyValue.h"
#include "uikit/ui/EditZELT.h"

class CEditZELTFloat : public CEditZELT, public KitBuddy {
 public:
  CEditZELTFloat(int id, QWidget* parent);

  // While focused: the live text read and clamped (0 when it does not read); else the value.
  double GetDouble() const;
  void SetDouble(double value, int decimals) override;
  void SetInt(int value) override;
  virtual void SetDoubleRange(double a, double b);
  virtual void SetIntRange(int a, int b);
  virtual void UpdateText();
  void SetDecimals(int decimals);
  void SetMaxDecimals(int maxDecimals);
  double Minimum() const { return m_value.minimum(); }
  double Maximum() const { return m_value.maximum(); }

  void LinkBuddy(int buddyId) override;
  void TakeBuddyValue(const BuddyValue& value) override;
  bool SetWindowText(const QString& text) override;

 protected:
  CEditZELTFloat(int id, QWidget* parent, bool integer);
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  virtual void PushToBuddy();

  NumberEditValue m_value;
  int m_buddyId = 0;

 private:
  std::string m_accepted;
};
