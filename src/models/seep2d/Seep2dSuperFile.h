#pragma once
// The SEEP2D super file (".sps"): it names the input file and the outputs SEEP2D writes beside it,
// and the base material. The set of names, writing it with the input file, and opening a super
// file or an input file from File > Open or from a project.
#include <cstdio>
#include <string>

// File names without folder; the folder ends with its separator unless empty.
struct seep2dsimfiles {
  std::string folder;
  std::string superFile = "seep2d.sps";
  std::string input = "seep2d.s2d";
  std::string output = "seep2d.out";
  std::string geometry = "seep2d.geo";
  std::string dataset = "seep2d.ssl";
};
seep2dsimfiles& spFiles();

// The folder of path, and the five names after the file part of path without its extension (the
// names stay when that part is empty).
void spSetFileNames(const std::string& path);
std::string spGetSuperFilePath();
// The super file at spGetSuperFilePath and the input file beside it; false (reported) when the super
// file cannot be written. inputWritten, when given, tells whether the input file was.
bool spWriteSuperFile(bool* inputWritten = nullptr);

enum { SEEP_OPEN_BY_USER = 0, SEEP_OPEN_TEXT_PROJECT = 1, SEEP_OPEN_PROJECT_MODEL = 2 };
// Opens the super file or input file at path (file: the caller's open stream of it, left open).
// Every mode takes the folder of path as the folder of the simulation's files. The simulation
// exists afterwards, also when nothing was read; false when a read failed or a file is missing.
bool spOpenSeep2DFile(std::FILE* file, const std::string& path, int mode);
// The cards after the first line of the open super file at path.
bool spiReadSuperFile(std::FILE* file, const std::string& path, int mode);

// 0 none, 1 "seepsolmesh", 2 a super file ("seepsup", "seepsuper"), by the line's first word in any case.
int spiGetSuperFileType(const std::string& line);
enum { SEEP_CARD_SEEP, SEEP_CARD_ODAT, SEEP_CARD_OGEO, SEEP_CARD_DSET, SEEP_CARD_BSMT, SEEP_CARD_OTHER };
// The card of the line, taking its keyword off (BSMT keeps the rest for its number; other words
// leave the line whole).
int spiGetSuperCard(std::string& line);
