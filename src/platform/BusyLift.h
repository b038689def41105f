#pragma once
// Keeps the layer's busy count at zero while a question is up, so the frame and the layer's own
// controls behave as idle, and puts the count back afterwards.
class BusyLift {
 public:
  BusyLift();
  ~BusyLift();
  BusyLift(const BusyLift&) = delete;
  BusyLift& operator=(const BusyLift&) = delete;

 private:
  int saved_;
};
