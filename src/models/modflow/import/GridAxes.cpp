/*
 * Edits the axis codes and edges of the one current 3D grid and compares a super file with it. A
 * code is 1, 2 or 3 for x, y or z, and its sign gives the direction. Edge building ignores the
 * sign; the handedness test and the IJK card depend on it. Importers add the widths first and then
 * call mfiSetGridExtentsFromEdges, which takes the lengths from the finished edges.
 */
#include "models/modflow/import/GridAxes.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "base/Messages.h"
#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridRenumber.h"
#include "models/modflow/import/CardPaths.h"
#include "models/modflow/import/CardTypes.h"

namespace {

// The sign only tells the direction, so -2 and 2 share the y edges. The pointer refers into the
// grid and lasts as long as its edge array.
std::vector<double>* edgesOfCode(gridrec& grid, int code) {
  switch (std::abs(code)) {
    case 1: return &grid.edgesX;
    case 2: return &grid.edgesY;
    case 3: return &grid.edgesZ;
    default: return nullptr;
  }
}

// Reads the sign from the first character and the axis from the second: "+x" gives 1, "-y" gives
// -2. The token must not be empty, which the caller checks.
int axisCode(const std::string& token) {
  const int sign = token[0] == '+' ? 1 : -1;
  const char axis = token.size() > 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(token[1]))) : ' ';
  return sign * (axis == 'x' ? 1 : axis == 'y' ? 2 : 3);
}

// Code -2 gives (0, -1, 0); a code outside 1 to 3 in size gives the zero vector.
std::array<int, 3> unitVector(int code) {
  std::array<int, 3> v{0, 0, 0};
  if (const int a = std::abs(code); a >= 1 && a <= 3) v[static_cast<std::size_t>(a - 1)] = code > 0 ? 1 : -1;
  return v;
}

}  // namespace

std::vector<double>* mfiAddGridAxisWidth(int axis, int index, double width) {
  gridrec& grid = ge3DGrid();
  const int codes[3] = {grid.iAxis, grid.jAxis, grid.kAxis};
  if (axis < 0 || axis > 2) return nullptr;
  std::vector<double>* edges = edgesOfCode(grid, codes[axis]);
  // The edge array must already have its full size, and widths must be added in rising index
  // order, since each edge builds on the one before.
  if (!edges || index < 1 || static_cast<std::size_t>(index) >= edges->size()) return nullptr;
  (*edges)[static_cast<std::size_t>(index)] = (*edges)[static_cast<std::size_t>(index) - 1] + (width == 0.0 ? 1.0 : width);
  return edges;
}

bool mfiIsGridRightHanded() {
  const gridrec& grid = ge3DGrid();
  const std::array<int, 3> i = unitVector(grid.iAxis), j = unitVector(grid.jAxis), k = unitVector(grid.kAxis);
  // Codes -2, 1, -3 give (0, -1, 0) x (1, 0, 0) = (0, 0, 1), which is not K's (0, 0, -1), so that
  // grid is left-handed.
  const std::array<int, 3> cross{i[1] * j[2] - i[2] * j[1], i[2] * j[0] - i[0] * j[2], i[0] * j[1] - i[1] * j[0]};
  return cross == k;
}

void mfiReadIjkCard(std::string& line) {
  // The codes are collected and checked before the grid is touched, so a bad card changes nothing.
  int codes[3];
  for (int& code : codes) {
    std::string token;
    if (!ioReadToken(line, token) || token.empty()) return;
    code = axisCode(token);
  }
  const int a = std::abs(codes[0]), b = std::abs(codes[1]), c = std::abs(codes[2]);
  if (a == b || a == c || b == c) return;
  gridrec& grid = ge3DGrid();
  const bool codesOfTheGrid = codes[0] == grid.iAxis && codes[1] == grid.jAxis && codes[2] == grid.kAxis;
  // This must run before the codes are assigned below, as it needs the grid's old ones.
  if (grid.exists() && !codesOfTheGrid && !mfiIsGridRightHanded())
    geRenumber3DGrid(codes[0], codes[1], -codes[2], grid.iAxis, grid.jAxis, grid.kAxis);
  grid.iAxis = codes[0];
  grid.jAxis = codes[1];
  grid.kAxis = codes[2];
}

void mfiSetGridExtentsFromEdges() {
  gridrec& grid = ge3DGrid();
  if (!grid.edgesX.empty()) grid.lengthX = grid.edgesX.back();
  if (!grid.edgesY.empty()) grid.lengthY = grid.edgesY.back();
  if (!grid.edgesZ.empty()) grid.lengthZ = grid.edgesZ.back();
  geSetGridRotationMatrix(grid);
  geSetGridInverseRotationMatrix(grid);
}

bool mfiCheckSuperFileGrid(const std::string& superFilePath) {
  std::FILE* super = std::fopen(superFilePath.c_str(), "r");
  if (!super) {
    utMessage(MSG_ERROR, "Could not open file '" + superFilePath + "'");
    return false;
  }
  std::string line, basicPath;
  bool found = false;
  // The search ends at the first type 0 card (BAS or BAS1) that carries both a unit and a file
  // name.
  while (!found && ioReadLine(line, super)) {
    int unit = 0;
    std::string name;
    if (mfiGetCardType(line) == 0 && ioReadInt(line, unit) && ioReadToken(line, name)) {
      basicPath = mfiResolveCardPath(name, ouGetFilePath(superFilePath));
      found = true;
    }
  }
  std::fclose(super);
  if (!found) return true;
  std::FILE* basic = std::fopen(basicPath.c_str(), "r");
  if (!basic) {
    utMessage(MSG_ERROR, "Error opening file: " + basicPath);
    return false;
  }
  long layers = 0, rows = 0, columns = 0;
  // Each read replaces the line, so only the third one is parsed: three fields of ten characters,
  // in the order layers, rows, columns.
  const bool read = ioReadLine(line, basic) && ioReadLine(line, basic) && ioReadLine(line, basic) &&
                    ioReadFixedLong(line, 10, layers) && ioReadFixedLong(line, 10, rows) &&
                    ioReadFixedLong(line, 10, columns);
  std::fclose(basic);
  if (!read) return false;
  int ni = 0, nj = 0, nk = 0;
  // Tested only after the basic package was read, so an unreadable one fails even when there is no
  // grid.
  if (!ge3DGrid().exists()) return true;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return rows == ni && columns == nj && layers == nk;
}
