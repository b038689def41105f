/*
 * Specialises the number edit for integers: values travel to and from the buddy as integers, while
 * filtering, committing and focus handling stay with the base class.
 */
#include "uikit/ui/EditZELTInt.h"

#include "base/text/ScanNumber.h"

#include "uikit/ui/DialogItems.h"

CEditZELTInt::CEditZELTInt(int id, QWidget* parent) : CEditZELTFloat(id, parent, true) {}

// The cast drops any fraction towards zero.
int CEditZELTInt::GetInt() const { return static_cast<int>(GetDouble()); }

void CEditZELTInt::PushToBuddy() {
  BuddyValue value;
  value.kind = BuddyValue::Integer;
  value.integer = GetInt();
  dlgPushBuddyValue(parentWidget(), m_buddyId, value);
}

void CEditZELTInt::TakeBuddyValue(const BuddyValue& value) {
  const int savedBuddy = m_buddyId;
  m_buddyId = 0;
  switch (value.kind) {
    case BuddyValue::Integer: SetInt(value.integer); break;
    case BuddyValue::Real: SetDouble(value.real, -1); break;
    case BuddyValue::Text: {
      long long number = 0;  // the leading integer of the text, 0 when there is none
      scanInteger(value.text ? value.text : "", number);
      // The scan yields a long long, so it is brought into int range before SetInt.
      SetInt(clampInteger<int>(number));
      break;
    }
  }
  m_buddyId = savedBuddy;
}
