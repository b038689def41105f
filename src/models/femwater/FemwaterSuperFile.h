#pragma once
// The FEMWATER super file (".fws", first line "FEMSUP"): one card a line naming the other files of
// a run, which the writer also writes beside it, and the opening of any FEMWATER file by its kind.
// File names are stored without folder and resolved against the model folder. The 3D mesh reader
// lives above this module and is installed into it.
#include <cstdio>
#include <functional>
#include <string>

// The kinds fwReadFileType tells apart.
enum fwfilekind : int { FW_KIND_GEOMETRY = 0, FW_KIND_BC_DATA = 1, FW_KIND_SUPER = 2, FW_KIND_NONE = 3 };

// Card codes of fwReadSuperFileCard.
enum fwsupercard : int {
  FW_CARD_GEOM = 0, FW_CARD_BCFT = 1, FW_CARD_PRTF = 2, FW_CARD_ICHD = 3, FW_CARD_ICCN = 4, FW_CARD_FLPH = 5,
  FW_CARD_PSOL = 6, FW_CARD_MCGS = 7, FW_CARD_MSOL = 8, FW_CARD_VSOL = 9, FW_CARD_CSOL = 10, FW_CARD_FSOL = 11,
  FW_CARD_CANL = 12, FW_CARD_OLDGEO = 13, FW_CARD_UNKNOWN = 14, FW_CARD_REFTIME = 15, FW_CARD_UNITS = 16,
};

struct fwfilehandlers {
  // Reads the open file as the project's 3D mesh; true when it was read.
  std::function<bool(std::FILE* file, const std::string& path)> readMesh;
};
void fwSetFileHandlers(fwfilehandlers handlers);

// The kind of the file from its first token (at most 14 bytes, compared lower-cased); the file is
// left after the token and the white-space byte that ended it. A read that fails is reported and
// gives FW_KIND_NONE.
int fwReadFileType(std::FILE* file);
// Writes the super file at the model folder under the super file's base name, and the geometry and
// boundary-condition data files beside it; initial-condition files from other folders are copied
// there. False when the user cancelled an overwrite question or the super file or the
// boundary-condition data file was not written.
bool fwWriteSuperFile();
// Reads an open super file whose first token has been read; with skipGeometry its "GEOM" line is
// left alone (the project already holds the mesh).
void fwReadSuperFile(std::FILE* file, bool skipGeometry);
// Opens a geometry, boundary-condition data or super file by its kind; true when it was read.
bool fwOpenFile(const std::string& path, bool skipGeometry);
// Takes the keyword off the front of the line and returns its code; an unknown keyword stays in the
// line and gives FW_CARD_UNKNOWN, as does an empty line.
int fwReadSuperFileCard(std::string& line);
