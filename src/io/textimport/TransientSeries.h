#pragma once
// The series that the transient imports attach to features (an empty date/time series whose id
// the feature's attribute of the given name holds) and the step-function question they end with:
// each value then holds until the time of the next one.
#include <string>
#include <vector>

class ECovAtts;

// A new series of the name in "no list", flagged as dates, its id written into the attribute; -1,
// and no series left behind, when the feature has no integer attribute of that name.
int tiNewDateSeries(ECovAtts& atts, int kind, int featureId, const std::string& attribute, const std::string& name);

// Asks "Do you want the time series to be a step function instead of continuous?" (Yes/No); true on Yes.
bool tiAskStepFunction();
// n >= 2 points (x0, y0) ... become the 2n - 1 points (x0, y0), (x1, y0), (x1, y1), (x2, y1), ...;
// fewer stay as they are.
void tiMakeStepFunction(std::vector<double>& x, std::vector<double>& y);
