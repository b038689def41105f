#pragma once
// The pilot-point set of a parameter as the parameter-definition and estimation writers look it up:
// the set, the names of its points' parameters and their values.
#include <string>
#include <vector>

class EMf2kParam;
struct scatterrec;

inline constexpr const char* kPilotPointOptionsError = "Error in pilot point options. Aborting.";

// The scatter set the parameter's interpolation options name (else the active set of their list);
// null when there is none. The options keep the name they resolve, nothing else changes.
scatterrec* mfFindPilotPointSet(const EMf2kParam& param);
// The parameter of the set's point n (from 1, its position in the set): "sc3v1" for scatter index 3.
std::string mfPilotPointName(const EMf2kParam& param, int point);
// The set's point values (by point id - 1) at the time step the parameter's options select. False
// when the set has no such data set or the options' time is none of its steps; values is empty
// when the step holds no values.
bool mfReadPilotPointValues(const EMf2kParam& param, scatterrec& set, std::vector<float>& values);
