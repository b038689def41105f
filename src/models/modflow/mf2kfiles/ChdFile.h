#pragma once
// The time-variant specified-head package file (CHD): the map-identifier block, MXACTC with the
// CELLGRP column, and per stress period the cells' start and end heads. Cells with IBOUND 0 are
// left out of the file and then out of the store, so that the two agree. Parameters are never
// written; a file's parameters are read and their cells join the periods that name them, their
// heads scaled by the parameter's value, as MODFLOW-2000 applies them.
#include <string>

class EMfSimulation;
struct mfnamefile;

// Writes basePath + ".chd"; false only when the file cannot be made.
bool mfWriteChdFile(const std::string& basePath);
// Reads the name file's "CHD" entry into the store; true without one, false on a format error.
bool ReadChdFile(const mfnamefile& table, EMfSimulation& simulation);
