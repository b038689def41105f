/*
 * Writes the text files that FIELDGEN reads and recognises the lines it prints on a crash or
 * pause. WriteInputFiles runs the four writers in order; they open files through create and hand
 * them to finish, which reports a failed write or close. All names but inputdata.gss start with
 * the stem, workPath plus name, which gsRealizationFile also uses to locate the output.
 */
#include "geom/scatter/kriging/GaussRun.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/GaussOptions.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file) std::fclose(file);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Binary mode keeps a line feed as a single byte on Windows too; an existing file is emptied.
File create(const std::string& path) { return File(std::fopen(path.c_str(), "wb")); }

std::string stem(const EGaussOptions& o) { return o.workPath + o.name; }

// Writes, closes and reports; false with the message when any step failed.
bool finish(File file, const char* message) {
  // Buffered data may fail to reach the disk only at close, so the result of fclose counts too.
  // release gives up ownership first, which prevents a second close; after a write error the
  // pointer still owns the file and closes it.
  const bool ok = std::ferror(file.get()) == 0 && std::fclose(file.release()) == 0;
  if (!ok) utMessage(MSG_ERROR, message);
  return ok;
}

}  // namespace

bool EGaussOptions::WriteNameFile() const {
  const EGaussOptions& o = *this;
  if (o.kriging.structures.empty()) return true;
  File file = create(o.workPath + "inputdata.gss");
  if (!file) {
    utMessage(MSG_ERROR, "Error writing name file.");
    return false;
  }
  std::FILE* f = file.get();
  // The lines carry no labels, so their order alone tells the values apart.
  std::fprintf(f, "%s%s\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%lf\n%d\n", o.workPath.c_str(), o.name.c_str(),
               o.maxPrevNodes, o.maxCondPoints, 1, o.seed, o.numRealizations, o.krigingMethod, 1, o.condition,
               o.mean, o.nonUniformInterp);
  return finish(std::move(file), "Error writing name file.");
}

bool EGaussOptions::WriteGridFiles(const gridrec& grid) const {
  const EGaussOptions& o = *this;
  int rows = 0, columns = 0;
  grid.GetDimensions(&rows, &columns, nullptr);
  File file = create(stem(o) + ".grd");
  if (!file) {
    utMessage(MSG_ERROR, "Error writing grid file.");
    return false;
  }
  std::FILE* f = file.get();
  Point3d first, a, b;
  geGet3DNodeXYZ(&first, 1, 1, 1);
  std::fprintf(f, "%d %d \n%lf %lf %lf \n", rows, columns, first.x, first.y, grid.rotation);
  for (int j = 1; j <= columns; ++j) {
    geGet3DNodeXYZ(&a, 1, j, 1);
    // Cell widths come from neighbouring nodes: nodes at x 0, 10 and 25 give 10 and 15. The last
    // column asks for node columns + 1, as there is one more node than cells.
    geGet3DNodeXYZ(&b, 1, j + 1, 1);
    std::fprintf(f, "%lf ", std::fabs(a.x - b.x));
  }
  std::fprintf(f, "\n");
  for (int i = 1; i <= rows; ++i) {
    geGet3DNodeXYZ(&a, i, 1, 1);
    geGet3DNodeXYZ(&b, i + 1, 1, 1);
    std::fprintf(f, "%lf ", std::fabs(a.y - b.y));
  }
  std::fprintf(f, "\n");
  if (!finish(std::move(file), "Error writing grid file.")) return false;

  File integers = create(stem(o) + ".inf");
  if (!integers) {
    utMessage(MSG_ERROR, "Error writing integer file.");
    return false;
  }
  // Columns come first here, whereas the .grd header starts with rows.
  std::fprintf(integers.get(), "%d %d \n", columns, rows);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) std::fprintf(integers.get(), "1 ");
    std::fprintf(integers.get(), "\n");
  }
  return finish(std::move(integers), "Error writing integer file.");
}

bool EGaussOptions::WriteStructureFile() const {
  const EGaussOptions& o = *this;
  const auto& structures = o.kriging.structures;
  if (structures.empty()) {
    utMessage(MSG_ERROR, "No nested structure");
    return false;
  }
  File file = create(stem(o) + ".str");
  if (!file) {
    utMessage(MSG_ERROR, "Error writing structure file.");
    return false;
  }
  std::FILE* f = file.get();
  // The nugget comes from the first structure alone; the others add only their contribution.
  std::fprintf(f, "STRUCTURE struct1\n   NUGGET %lf\n   TRANSFORM %s\n   NUMVARIOGRAM %d\n", structures[0]->nugget,
               o.logInterp ? "log" : "none", static_cast<int>(structures.size()));
  for (std::size_t k = 0; k < structures.size(); ++k)
    std::fprintf(f, "   VARIOGRAM var%d %lf\n", static_cast<int>(k + 1), structures[k]->contribution);
  std::fprintf(f, "END STRUCTURE\n");
  for (std::size_t k = 0; k < structures.size(); ++k) {
    // The var number must match the one listed in the STRUCTURE block above. modelType is written
    // one higher, so type 2 appears as 3.
    const EVariogramStructure& s = *structures[k];
    std::fprintf(f, "VARIOGRAM var%d\n   VARTYPE %d\n   BEARING %lf\n   A %lf\n   ANISOTROPY %lf\nEND VARIOGRAM\n",
                 static_cast<int>(k + 1), s.modelType + 1, s.azimuth, s.range, s.anis1);
  }
  return finish(std::move(file), "Error writing structure file.");
}

bool EGaussOptions::WritePilotPointFile(const scatterrec* set) const {
  const EGaussOptions& o = *this;
  if (!set) return true;
  File file = create(stem(o) + ".ppf");
  if (!file) {
    utMessage(MSG_ERROR, "Error writing pilot point file.");
    return false;
  }
  for (const vertexrec* v = set->points.head; v; v = v->next) {
    // A zero has no logarithm: the file never holds a line the generator could not use.
    if (o.logInterp && v->scalarValue == 0.0f) {
      utMessage(MSG_ERROR, "log simulation cannot have 0.0 value scatter points");
      // The partly written file is closed on return, and the false result stops the run before
      // FIELDGEN starts.
      return false;
    }
    std::fprintf(file.get(), "%d %lf %lf 1 %lf\n", v->id, v->x, v->y, static_cast<double>(v->scalarValue));
  }
  return finish(std::move(file), "Error writing pilot point file.");
}

bool EGaussOptions::WriteInputFiles(const gridrec& grid, const scatterrec* set) const {
  return WriteNameFile() && WriteGridFiles(grid) && WriteStructureFile() && WritePilotPointFile(set);
}

// The number is not padded, unlike in RealizationName: number 3 of 10 is gaussian3.reu on disk but
// gaussian03 as a data set.
std::string gsRealizationFile(const EGaussOptions& o, int i) { return stem(o) + std::to_string(i) + ".reu"; }

bool gsIsCrashLine(const std::string& line) {
  // The search is case-sensitive, so the prompt text "Fortran P" does not match "fort".
  for (const char* phrase : {"run-time", "forrt", "fort"})
    if (line.find(phrase) != std::string::npos) return true;
  return false;
}

bool gsIsPausePrompt(const std::string& line) {
  return line.find("Fortran P") != std::string::npos || line.find("Press E") != std::string::npos;
}
