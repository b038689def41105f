#pragma once
// MODAEM > Solve (F5): the model of the conceptual model that holds the active coverage is laid out
// on the background mesh, written, run in the run dialog and, after a good run, read back and drawn.
// Does nothing unless the active coverage belongs to a "MODAEM" conceptual model; a failed model
// check is shown as an error and nothing is run.
void aemSolve();
