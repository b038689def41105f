#pragma once
// Parameters found in the model: a flow property or boundary-condition value whose truncation to an
// integer is negative is the key of a parameter. The scan proposes one parameter for every key that
// no parameter has yet.
#include "models/modflow/simulation/Mf2kParam.h"

// A new parameter of the type and key, value 0.1 and its default name, appended to the found ones
// unless the existing or the found parameters already have the key.
void mfAddFoundParameter(const mfparameterlist& existing, mfparameterlist& found, int type, int key);
// The parameters of the keys met, in the order first met: flow properties (of the materials the
// cells use when the flow package takes material ids or under HUF, else of the active cells),
// barriers, river, drain and general-head conductances, then the recharge and ET rates of active
// columns; the first place that carries a key decides its type. Wells are not scanned.
mfparameterlist mfFindModelParameters(const mfparameterlist& existing);
