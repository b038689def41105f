#pragma once
// The well package file (WEL): the river's list-package plan without map identifiers, with one rate
// column and two auxiliary columns of our own, IFACE and the well's name. Parameter lines run well
// by well, each well's periods in order.
#include <string>

class EMfSimulation;
struct mfnamefile;

// Writes basePath + ".wel"; false when the file cannot be made.
bool WriteWelFile(EMfSimulation& simulation, const std::string& basePath);
// Reads the name file's "WEL" entry into the store; true without one, false on a format error.
bool ReadWelFile(const mfnamefile& table, EMfSimulation& simulation);
