#include "data/tools/items/CcfTimeSteps.h"

#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "data/tools/items/CcfItems.h"
#include "data/DateFormat.h"

bool tsHasTimeSteps(const ECcfRecord& record) { return record.GetNumTimesteps() >= 2; }

void tsGetTimeStepTexts(const ECcfRecord& record, std::vector<std::string>& texts, bool dates) {
  const EDate reference{record.GetRefTime(), true};
  for (int step = 0; step < record.GetNumTimesteps(); ++step) {
    const double time = record.GetTime(step);
    if (!dates) {
      texts.push_back(ouFormatReal(time, -1, 15, 0));
      continue;
    }
    EDate date;
    fnAddTimeToDate(reference, date, time, gnCurrentUnitsIndex(UNITS_TIME));
    texts.push_back(utFormatDateTime(date, DT_DATE | DT_TIME));
  }
}
