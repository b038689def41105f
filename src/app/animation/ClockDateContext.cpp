#include "app/animation/ClockDateContext.h"

#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "geom/grid/GridModels.h"
#include "models/wash123d/WashSimulation.h"
#include "models/times/SimulatorTimes.h"

namespace {

// A simulation that exists: its reference date when it has one, else a plain number.
flClockKind simulationClock(bool exists, bool (*referenceDate)(EDate&), flDateContext& context) {
  if (!exists) return flClockKind::None;
  EDate date;
  if (!referenceDate(date) || !date.valid) return flClockKind::Plain;
  context.refTime = fnRefTimeFromDate(date);
  context.showDates = true;
  return flClockKind::Dated;
}

// WASH123D's reference date counts only while its times are shown as dates.
bool washReferenceDate(EDate& date) {
  if (!wsUseDates()) return false;
  date = {wsGetReferenceTime(), true};
  return true;
}

}  // namespace

flClockKind fliChooseClockContext(const EDataSet* driver, int module, flDateContext& context) {
  context = {};
  if (!driver) {
    if (module == MODULE_3DGRID) return simulationClock(mfSimulationExists(), mfGetReferenceTime, context);
    return simulationClock(femwaterExists(), femwaterGetReferenceTime, context);
  }
  const auto* dataset = dynamic_cast<const functionrec*>(driver);
  if (!dataset || !fnIsSolutionFunction(dataset)) return flClockKind::Plain;
  const int model = fnGetSolutionModel(dataset);
  // MODFLOW and the transport models that run on its flow share its calendar.
  if (model >= SOLUTION_MODFLOW && model <= SOLUTION_SEAM3D)
    return simulationClock(mfSimulationExists(), mfGetReferenceTime, context);
  if (model == SOLUTION_UTCHEM || model == SOLUTION_ART3D) return flClockKind::Plain;
  if (model == SOLUTION_FEMWATER) return simulationClock(femwaterExists(), femwaterGetReferenceTime, context);
  if (model == SOLUTION_WASH123D) return simulationClock(true, washReferenceDate, context);
  return flClockKind::None;
}
