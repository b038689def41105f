/*
 * Holds the single settings object, created on the first call and shared by its callers.
 */
#include "display/ObservationDisplay.h"

ObservationDisplay& dpObservationDisplay() {
  static ObservationDisplay display;
  return display;
}
