#pragma once
// The estimation files of a simulation with parameters, in their order: the PES file with the PES
// process on, with PEST as the engine the MF2PEST input, prior-information and convergence options
// files, the SEN file with the SEN process on, then the parameter file. A file that fails ends the
// writing: the files after it would name or rely on it.
#include <string>

class EMfSimulation;

// Gives each pilot-point parameter without one the next set number, which names its points in the
// package files and the estimation files alike.
void mfNumberPilotPointSets(EMfSimulation& simulation);
// Numbers the pilot-point sets first. False when a file could not be written; failedFile then names it and the files left unwritten.
bool mfExportEstimationFiles(EMfSimulation& simulation, const std::string& basePath, std::string& failedFile);
