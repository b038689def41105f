#pragma once
// A progress bar that counts the times it is shown.
#include "platform/UserInterface.h"

class ShownCounter : public ProgressControl {
 public:
  int shown = 0;
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool visible) override {
    shown += visible ? 1 : 0;
    return false;
  }
};
