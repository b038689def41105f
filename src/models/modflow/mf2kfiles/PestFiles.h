#pragma once
// The PEST input files that MF2PEST and the PEST-aware MODFLOW-2000 read beside the package files:
// the MF2PEST input file (".m2p") and the ASP file (".asp"), both written by members of the
// simulation (PestFiles.cpp).
#include <cstdio>
#include <string>
#include <vector>

#include "models/modflow/simulation/Mf2kParam.h"

struct mfasprecord;

// "PARNME", "  PARTRANS tied", "  PARTIEDTO" and "END" lines of every tied parameter, in list order.
void mfWriteTiedParameters(const mfparameterlist& parameters, std::FILE* file);
// The type lines ("HK %d " with layers, "RCH %d " with stress periods) of the lists that hold a
// pilot-point record, appended to typeLines; the bound arrays they need go to arrayFile, numbered
// on from arrayCount.
void mfWriteAspTypeLines(const std::vector<std::vector<mfasprecord>>& lists, int& arrayCount, std::string& typeLines,
                         std::FILE* arrayFile, bool layers);
