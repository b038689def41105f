#pragma once
// The definitions of a parameter with pilot points, shared by the LPF, HUF and RCH writers: one
// parameter per point of its set ("sc3v1" ...), valued from the set's data set, whose multiplier
// array is the point's interpolation weights over the grid. The package writer gives the lines.
#include <functional>
#include <string>

class EMf2kParam;
struct mfparameterarrays;

// Writes the definition and clusters of one point's parameter, given its name and value.
using mfpilotpointdefinition = std::function<void(const std::string& name, double value)>;

// Per point of the parameter's set in list order: define(name, value), then the point's weights into
// the MULT file of zoneMult under its name (none without zoneMult), under the progress "Saving pilot
// points". Returns the number of points; -1 after "Error in pilot point options. Aborting." when the
// set, its data set or the time step cannot be found, and quietly when the points have no values or
// a point no weights: the package file then names parameters it does not define and must not be used.
int mfWritePilotPointDefinitions(const EMf2kParam& param, mfparameterarrays* zoneMult,
                                 const mfpilotpointdefinition& define);
