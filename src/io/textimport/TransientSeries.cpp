/*
 * Creates date/time series tied to a feature attribute and reshapes finished point lists into
 * steps.
 */
#include "io/textimport/TransientSeries.h"

#include <utility>

#include "base/Messages.h"
#include "data/tree/Questions.h"
#include "map/conmod/CovAtts.h"
#include "plots/series/XYSeries.h"

// The series has to exist first, since its id is the value to write; if the attribute refuses it,
// the series is deleted again.
int tiNewDateSeries(ECovAtts& atts, int kind, int featureId, const std::string& attribute, const std::string& name) {
  int id = xyNewSeries(XY_NO_LIST, nullptr, nullptr, 0, name);
  if (!atts.SetIntValue(kind, featureId, attribute, id)) {
    xyDeleteSeries(id);
    return -1;
  }
  xySetDateTimeFlag(id, true);
  return id;
}

bool tiAskStepFunction() {
  const char* question = "Do you want the time series to be a step function instead of continuous?";
  bool yes = false;
  utAskYesNo(MSG_QUESTION, question, &yes, nullptr);
  return yes;
}

void tiMakeStepFunction(std::vector<double>& x, std::vector<double>& y) {
  const std::size_t n = x.size();
  // Lists of unequal length are left alone too.
  if (n < 2 || y.size() != n) return;
  std::vector<double> steppedX, steppedY;
  steppedX.reserve(2 * n - 1);
  steppedY.reserve(2 * n - 1);
  // Each pass adds a flat piece: values 5, 7 at times 0, 1 give (0, 5), (1, 5), and the last point
  // (1, 7) follows after the loop.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    steppedX.insert(steppedX.end(), {x[i], x[i + 1]});
    steppedY.insert(steppedY.end(), {y[i], y[i]});
  }
  steppedX.push_back(x[n - 1]);
  steppedY.push_back(y[n - 1]);
  x = std::move(steppedX);
  y = std::move(steppedY);
}
