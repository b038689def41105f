#pragma once
// The kit's integer edit: the real edit's filters without the point, "%d" values.
#include "uikit/ui/EditZELTFloat.h"

class CEditZELTInt : public CEditZELTFloat {
 public:
  CEditZELTInt(int id, QWidget* parent);

  int GetInt() const;
  void TakeBuddyValue(const BuddyValue& value) override;

 protected:
  void PushToBuddy() override;
};
