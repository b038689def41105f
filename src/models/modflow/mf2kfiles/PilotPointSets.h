#pragma once
// The pilot-point set of a parameter as the parameter-definition and estimation writers look it up.
class EMf2kParam;
struct scatterrec;

// The scatter set the parameter's interpolation options name (else the active set of their list);
// null when there is none. The options keep the name they resolve, nothing else changes.
scatterrec* mfFindPilotPointSet(const EMf2kParam& param);
// False, after the warning "Error in pilot point options. Aborting.", when the set cannot be found.
bool mfCheckPilotPointSet(const EMf2kParam& param);
