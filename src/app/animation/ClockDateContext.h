#pragma once
// Which calendar the clock of a transient film reads: the reference date of the simulation whose
// solution drives the film, a plain number, or no clock at all for a solution whose model is gone.
#include "geom/animation/AnimationClock.h"

class EDataSet;

enum class flClockKind { None, Plain, Dated };

// The driving data set (null for particles only) in the module; with Dated the context holds the
// simulation's reference date and shows dates.
flClockKind fliChooseClockContext(const EDataSet* driver, int module, flDateContext& context);
