#pragma once
// The kriging data of dataset time steps. A step has at most one record; the records are kept here,
// beside the datasets, under the dataset's GUID and the step's index, so that the dataset records
// stay free of kriging. Whoever sets or clears a step's record frees the former one.
#include <memory>

class EKrigingData;
class functionrec;

// Null when the step has none (or no dataset is given).
EKrigingData* krGetKrigingData(const functionrec* dataSet, int step);
// A null record clears the step's.
void krSetKrigingData(const functionrec* dataSet, int step, std::unique_ptr<EKrigingData> record);
// Every record of the dataset (a deleted dataset's records go with it).
void krClearKrigingData(const functionrec* dataSet);
// Empties the table (a new project).
void krResetKrigingData();
