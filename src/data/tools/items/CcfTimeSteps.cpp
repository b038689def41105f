#include "data/tools/items/CcfTimeSteps.h"

#include "data/DataSet.h"
#include "data/tools/items/CcfItems.h"

bool tsHasTimeSteps(const ECcfRecord& record) { return record.GetNumTimesteps() >= 2; }

void tsGetTimeStepTexts(const ECcfRecord& record, std::vector<std::string>& texts, bool dates) {
  // The same texts as a dataset's steps, so that flows and heads of one solution list alike.
  for (int step = 0; step < record.GetNumTimesteps(); ++step)
    texts.push_back(fnFormatTimestepLabel(record.GetTime(step), record.GetRefTime(), dates));
}
