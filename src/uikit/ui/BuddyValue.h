#pragma once
// A value passed between linked numeric controls (an edit and its slider or twin edit).

struct BuddyValue {
  enum Kind { Integer = 0, Real = 1, Text = 2 } kind = Integer;
  int integer = 0;
  double real = 0.0;
  const char* text = nullptr;
  int decimals = 0;  // of the sending real edit
};

// A control that takes a buddy's value without pushing it back.
class KitBuddy {
 public:
  virtual ~KitBuddy() = default;
  virtual void LinkBuddy(int buddyId) = 0;
  virtual void TakeBuddyValue(const BuddyValue& value) = 0;
};
