#pragma once
// The common path of the river, drain and general-head package files: the map-identifier block,
// the PARAMETER line (written padded and overwritten with the final counts), item 2 with the AUX
// words IFACE, CONDFACT and CELLGRP, the parameter definitions, and per stress period the ITMP/NP
// line, the lines of conditions that are no parameter's and the names of the parameters in use.
// The three packages differ in their value columns, their words and widths, and in how the reader
// takes a line lacking its auxiliary columns; mflistpackage holds those differences.
#include <cstdio>
#include <string>
#include <vector>

#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/mf2kfiles/ListParameterLines.h"

class EMfSimulation;
struct mfnamefile;

struct mflistpackage {
  int bcType;             // store kind: 0 river, 1 drain, 2 general head
  int paramType;          // parameter type index
  const char* word;       // file type in the name file and PARTYP
  const char* extension;  // ".riv"
  const char* generatedBy;  // first comment line
  int parameterWidth;     // the PARAMETER line's padded width
  int numColumns;         // value columns of a list line
  int columnValue[3];     // per file column, its store value row
  int conductanceColumn;  // the file column of the conductance
  bool lenientAux;        // a line lacking the AUX columns switches the auxiliary form off
  int iunitValue;         // the package table's entry when switched on
};

extern const mflistpackage kRiverPackage, kDrainPackage, kGeneralHeadPackage;

// The parameter definitions (items 3 and 4) of the package's parameters; see EMf2kParam::WriteRivLines.
// instances, when given, takes the instance each period names of the time-varying ones.
int mfWriteListParamLines(const mflistpackage& package, mfparameterlist& list, std::FILE* file,
                          std::vector<int>& linesPerPeriod, std::vector<int>& paramsPerPeriod,
                          const std::vector<std::string>& mapIdNumbers, mflistinstances* instances = nullptr);
// The whole file basePath + extension; false when it cannot be made.
bool mfWriteListPackageFile(const mflistpackage& package, EMfSimulation& simulation, const std::string& basePath);
// Reads the name file's entry of the package into the store; true without an entry; false on a
// format error (the caller reports the package).
bool mfReadListPackageFile(const mflistpackage& package, const mfnamefile& table, EMfSimulation& simulation);
