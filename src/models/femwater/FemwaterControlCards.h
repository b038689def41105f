#pragma once
// The model-control cards of the FEMWATER condition data file: titles (T1-T3), run options
// (OP1-OP5), iteration parameters (IP1-IP3), particle tracking (PT1), time control (TC1, TC2),
// output control (OC1-OC4 with their time lines), fluid properties (MP3, MP4) and initial conditions
// (ICH, ICC, ICS, ICT, ICF), all fields of the FEMWATER record. Reals are written with 15
// significant digits. The reader reports each field that does not read with a beep and a warning
// naming its card, keeps the field's value and goes on.
#include <cstdio>

void fwWriteModelTitles(std::FILE* file);
// OP1 to OP5 (OP5 only for a solver other than pointwise), IP1 to IP3, PT1, TC1, TC2, OC1 to OC4.
void fwWriteModelControlCards(std::FILE* file);
// Sets gravity from the units first, then MP3 and MP4.
void fwWriteFluidPropertyCards(std::FILE* file);
void fwWriteInitialConditionCards(std::FILE* file);
// Reads every card above but the titles from the file's start to its end; the series blocks of the
// file must be in the curve store already (TC2 names one by its file id).
void fwReadModelControlCards(std::FILE* file);

// Gravity in the current length per time squared; false (gravity unchanged) for a unit it does not know.
bool fwSetGravityFromUnits();
