/*
 * Lowers the busy count saved_ times, then raises it as often.
 */
#include "platform/BusyLift.h"

#include "platform/BusyState.h"

BusyLift::BusyLift() : saved_(ouBusyCount()) {
  for (int i = 0; i < saved_; ++i) ouSetBusy(false);
}

BusyLift::~BusyLift() {
  for (int i = 0; i < saved_; ++i) ouSetBusy(true);
}
