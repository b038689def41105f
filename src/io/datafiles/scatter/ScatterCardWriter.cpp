#include "io/datafiles/scatter/ScatterCardFile.h"

#include <cstdio>
#include <string>

#include "core/files/CardFiles.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// A double quote would end the quoted field early when read back: it is written as an apostrophe.
std::string quotable(std::string text) {
  for (char& c : text)
    if (c == '"') c = '\'';
  return text;
}

void writeSet(std::FILE* out, scatterrec& set, int position) {
  scatterlisttype& list = scGetScatterList(set.kind);
  const bool is2D = set.kind == SCATTER_KIND_2D;
  std::fputs("BEGSET\n", out);
  if (scGetActiveScatterSet(list) == &set) std::fputs("ACTIVESET\n", out);
  if (!set.visible) std::fputs("HIDDEN\n", out);
  std::fprintf(out, "NAME  \"%s\"\n", quotable(set.name).c_str());
  std::fprintf(out, "ID   %d\n", position);
  std::fprintf(out, "SYMBOLID    %d\n", set.symbolAtt.id);
  const drColor color = set.symbolAtt.GetColor();
  std::fprintf(out, "COLOR\t%d\t%d\t%d\n", color.red, color.green, color.blue);
  std::fprintf(out, "SIZE    %d\n", set.symbolAtt.size);
  if (is2D) std::fprintf(out, "DELEV %s\n", daFormatCardReal(set.defaultElevation).c_str());
  std::fprintf(out, is2D ? "IXY %d\n" : "IXYZ %d\n", set.points.count);
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    // The material id goes where the reader looks for it, so a read-back keeps the materials.
    if (is2D) {
      std::fprintf(out, "\"%s\" %s %s %d %d\n", quotable(v->name).c_str(), daFormatCardReal(v->x).c_str(),
                   daFormatCardReal(v->y).c_str(), v->materialId, v->flags & VERTEX_FIXED ? 1 : 0);
    } else {
      std::fprintf(out, "\"%s\" %s %s %s %d\n", quotable(v->name).c_str(), daFormatCardReal(v->x).c_str(),
                   daFormatCardReal(v->y).c_str(), daFormatCardReal(v->z).c_str(), v->materialId);
    }
  }
  std::fputs("ENDSET\n", out);
}

void writeFile(const std::string& path, const char* firstCard, const std::vector<scatterrec*>& sets) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return;
  std::fprintf(file.get(), "%s\n", firstCard);
  int position = 0;
  for (scatterrec* set : sets) writeSet(file.get(), *set, ++position);
  // A full disk shows only when the buffered cards reach it: the export is not taken as written.
  daCloseCardFileOrReport(file, path);
}

}  // namespace

void daWrite2DScatterPointFile(const std::string& path, const std::vector<scatterrec*>& sets) {
  writeFile(path, "SCAT2D", sets);
}

void daWrite3DScatterPointFile(const std::string& path) {
  writeFile(path, "SCAT3D", scGetScatterSets(scGet3DScatterList()));
}
