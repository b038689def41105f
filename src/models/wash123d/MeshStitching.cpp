/*
 * Joins several 3D meshes into one, merging nodes that coincide within a tolerance, and records
 * which old node and element became which new one. wsStitchMeshes asks the installed dialog for
 * the folder, names and output; wsStitchMeshFiles reads the meshes, has wsStitchMeshArrays join
 * them in memory, then writes the joined mesh and the text maps. The reader, writer and dialog
 * must be installed beforehand through the two setters, otherwise nothing is done. Bad input
 * travels as a WsStitchError up to wsStitchMeshFiles, which shows it and returns false.
 */
#include "models/wash123d/MeshStitching.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory_resource>
#include <string>
#include <system_error>

#include "base/Messages.h"
#include "base/progress/Progress.h"

namespace {

WsStitchMeshFiles& files() {
  static WsStitchMeshFiles f;
  return f;
}

WsStitchDialog& dialog() {
  static WsStitchDialog d;
  return d;
}

struct Point {
  double x, y, z;
};

// Points closer than the plan tolerance in x, then in y, and the z tolerance in z are one.
struct PointLess {
  // Pointers, because the tolerances change while the dictionary holds its copy of this
  // comparator.
  const double* xy;
  const double* z;
  bool operator()(const Point& a, const Point& b) const {
    // x decides unless the two values are within tolerance, then y, then z. With a tolerance of
    // 0.001, x values of 5.0000 and 5.0004 count as equal and y is compared next.
    if (std::fabs(a.x - b.x) > *xy) return b.x - a.x > *xy;
    if (std::fabs(a.y - b.y) > *xy) return b.y - a.y > *xy;
    if (std::fabs(a.z - b.z) <= *z) return false;
    return b.z - a.z > *z;
  }
};

int nodeCountOfType(int type, int previous) {
  switch (type) {
    case 300: return 4;  // tetrahedron
    case 310: return 6;  // wedge
    case 320: return 8;  // hexahedron
    case 330: return 5;  // pyramid
    // An unknown type takes the count of the element before it. The caller starts at 0, so such a
    // type in first place gets no nodes.
    default: return previous;
  }
}

std::string badFile(const std::string& name) { return "The mesh in the file " + name + " could not be read."; }

// Throws unless the coordinate arrays agree in length and the node table holds exactly elements
// times stride entries, which the later indexing relies on. Three elements with stride 8 need 24
// entries. Node ids may be absent but not negative.
void checkShape(const WsStitchMesh& mesh, const std::string& name) {
  const auto elements = static_cast<std::size_t>(mesh.ElementCount());
  const bool fits = mesh.y.size() == mesh.x.size() && mesh.z.size() == mesh.x.size() &&
                    (mesh.nodeIds.empty() || mesh.nodeIds.size() == mesh.x.size()) && mesh.stride >= 1 &&
                    mesh.stride <= 8 && mesh.nodes.size() == elements * static_cast<std::size_t>(mesh.stride);
  if (!fits) throw WsStitchError(badFile(name));
  for (int id : mesh.nodeIds)
    if (id < 0) throw WsStitchError(badFile(name));
}

void writeMap(const std::filesystem::path& path, const std::string& input, const std::string& output,
              const char* heading, const char* countName, const std::vector<std::pair<int, int>>& pairs) {
  std::FILE* file = std::fopen(path.string().c_str(), "w");
  if (!file) return;  // a map that cannot be made is passed over
  std::fprintf(file, "# Orig File: %s\n# New File: %s\n %s\n# %s %d\n", input.c_str(), output.c_str(), heading,
               countName, static_cast<int>(pairs.size()));
  // The pairs as text in one block: a stream call per pair cost more than the stitch itself.
  std::string text;
  text.reserve(pairs.size() * 16);
  // Sixteen characters are enough for a 32-bit int, whose longest text is the 11 of -2147483648,
  // so the error of to_chars is not looked at.
  char number[16];
  const auto append = [&](int value) { text.append(number, std::to_chars(number, number + sizeof number, value).ptr); };
  for (const auto& [from, to] : pairs) {
    append(from);
    text += ", ";
    append(to);
    text += '\n';
  }
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace

void wsStitchMeshArrays(const std::vector<WsStitchMesh>& inputs, const std::vector<std::string>& names,
                        WsStitchMesh& joined, std::vector<WsStitchMaps>& maps) {
  joined = {};
  // There is one map per input, even for a mesh skipped for lack of nodes or elements. Its map
  // stays empty, and wsStitchMeshFiles then writes no map files for it.
  maps.assign(inputs.size(), {});
  std::size_t nodes = 0, elements = 0;
  for (const WsStitchMesh& mesh : inputs)
    if (mesh.NodeCount() > 0 && mesh.ElementCount() > 0) {
      joined.stride = std::max(joined.stride, mesh.stride);
      nodes += mesh.x.size(), elements += mesh.types.size();
    }
  for (auto* v : {&joined.x, &joined.y, &joined.z}) v->reserve(nodes);
  joined.types.reserve(elements), joined.materials.reserve(elements);
  joined.nodes.reserve(elements * static_cast<std::size_t>(joined.stride));
  double xyTolerance = 0.0, zTolerance = 0.0;
  // One arena for the dictionary's entries: a node each, freed all at once.
  std::pmr::monotonic_buffer_resource arena;
  // The arena is declared first so that it outlives the dictionary whose entries it holds.
  std::pmr::map<Point, int, PointLess> dictionary(PointLess{&xyTolerance, &zTolerance}, &arena);
  Point min{FLT_MAX, FLT_MAX, FLT_MAX}, max{-FLT_MAX, -FLT_MAX, -FLT_MAX};
  int elementsBefore = 0;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    const WsStitchMesh& mesh = inputs[k];
    if (mesh.NodeCount() == 0 || mesh.ElementCount() == 0) continue;
    const std::string& name = k < names.size() ? names[k] : std::string();
    checkShape(mesh, name);
    for (int i = 0; i < mesh.NodeCount(); ++i) {
      const auto n = static_cast<std::size_t>(i);
      min = {std::min(min.x, mesh.x[n]), std::min(min.y, mesh.y[n]), std::min(min.z, mesh.z[n])};
      max = {std::max(max.x, mesh.x[n]), std::max(max.y, mesh.y[n]), std::max(max.z, mesh.z[n])};
    }
    // The tolerances grow with the files read so far; the dictionary orders by them from now on.
    xyTolerance = std::hypot(max.x - min.x, max.y - min.y) / 1e9;
    // With extents of 300 by 400 in plan and 50 in height, the tolerances are 500 / 1e9 = 5e-7 and
    // 50 / 1e7 = 5e-6.
    zTolerance = (max.z - min.z) / 1e7;
    std::vector<int> newIdAt(static_cast<std::size_t>(mesh.NodeCount()));
    WsStitchMaps& map = maps[k];
    for (int i = 0; i < mesh.NodeCount(); ++i) {
      const auto n = static_cast<std::size_t>(i);
      const Point p{mesh.x[n], mesh.y[n], mesh.z[n]};
      // A node that matches an earlier one takes its id, and its own coordinates are dropped. New
      // ids run from 1 in order of arrival, so an id is always the array position plus 1.
      auto [entry, added] = dictionary.try_emplace(p, joined.NodeCount() + 1);
      if (added) joined.x.push_back(p.x), joined.y.push_back(p.y), joined.z.push_back(p.z);
      newIdAt[n] = entry->second;
      // The map shows the file's own node ids where it has them, while elements refer to nodes by
      // their 1-based place in the mesh.
      map.nodes.emplace_back(mesh.nodeIds.empty() ? i + 1 : mesh.nodeIds[n], entry->second);
    }
    int count = 0;
    for (int e = 0; e < mesh.ElementCount(); ++e) {
      const auto row = static_cast<std::size_t>(e);
      count = std::min(nodeCountOfType(mesh.types[row], count), mesh.stride);
      joined.types.push_back(mesh.types[row]);
      joined.materials.push_back(row < mesh.materials.size() ? mesh.materials[row] : 1);
      // Rows are widened to the joined stride and filled with 0: a tetrahedron joined with a mesh
      // of stride 8 gets four ids and four zeros.
      for (int c = 0; c < joined.stride; ++c) {
        int id = 0;
        if (c < count) {
          const int place = mesh.nodes[row * static_cast<std::size_t>(mesh.stride) + static_cast<std::size_t>(c)];
          if (place < 1 || place > mesh.NodeCount()) throw WsStitchError(badFile(name));
          id = newIdAt[static_cast<std::size_t>(place - 1)];
        }
        joined.nodes.push_back(id);
      }
      // New element ids carry on from the meshes before: after a mesh of 100 elements, the first
      // of the next becomes 101.
      map.elements.emplace_back(row < mesh.elementIds.size() ? mesh.elementIds[row] : e + 1, elementsBefore + e + 1);
    }
    elementsBefore += mesh.ElementCount();
  }
  joined.nodeIds.resize(joined.x.size());
  for (std::size_t i = 0; i < joined.nodeIds.size(); ++i) joined.nodeIds[i] = static_cast<int>(i) + 1;
  joined.elementIds.resize(joined.types.size());
  for (std::size_t i = 0; i < joined.elementIds.size(); ++i) joined.elementIds[i] = static_cast<int>(i) + 1;
}

void wsSetStitchMeshFiles(WsStitchMeshFiles f) { files() = std::move(f); }

bool wsStitchMeshFiles(const std::string& folder, const std::vector<std::string>& names, const std::string& output) {
  if (!files().read || !files().write) return false;
  EWaitCursor wait;
  wait.Begin();
  EProgress progress;
  progress.Begin("Stitching meshes...", 0.01, 0.01);
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back((std::filesystem::path(folder) / name).string());
  std::vector<WsStitchMesh> inputs(paths.size());
  WsStitchMesh joined;
  std::vector<WsStitchMaps> maps;
  try {
    for (std::size_t k = 0; k < paths.size(); ++k) {
      // Errors that already carry a message pass through; any other standard exception becomes the
      // one that names the file.
      try {
        files().read(paths[k], inputs[k]);
      } catch (const WsStitchError&) {
        throw;
      } catch (const std::exception&) {
        throw WsStitchError(badFile(paths[k]));
      }
      progress.Update(0.5 * double(k + 1) / double(paths.size()));
    }
    wsStitchMeshArrays(inputs, paths, joined, maps);
  } catch (const WsStitchError& error) {
    utMessage(MSG_ERROR, error.what());
    return false;
  }
  try {
    files().write(output, joined);
  } catch (const std::exception&) {
    // A half-written output is worse than none.
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of this handler.
    std::filesystem::remove(output, ignored);
    utMessage(MSG_ERROR, "The stitched mesh could not be written to the file " + output + ".");
    return false;
  }
  const std::filesystem::path out(output);
  const std::filesystem::path mapFolder = out.parent_path() / (out.stem().string() + "_output");
  std::error_code made;
  // A folder that cannot be made raises no error: writeMap then fails to open its files and passes
  // over them, and the stitch still counts as done.
  std::filesystem::create_directories(mapFolder, made);
  for (std::size_t k = 0; k < paths.size(); ++k) {
    if (maps[k].nodes.empty()) continue;
    const std::string base = std::filesystem::path(names[k]).stem().string();
    writeMap(mapFolder / (base + ".nodes"), paths[k], output, "# Old Node Id, New Node Id", "NumNodes", maps[k].nodes);
    writeMap(mapFolder / (base + ".elements"), paths[k], output, "# Old Elem Id, New Elem Id", "NumElems",
             maps[k].elements);
  }
  progress.Update(1.0);
  return true;
}

void wsSetStitchMeshDialog(WsStitchDialog d) { dialog() = std::move(d); }

void wsStitchMeshes() {
  std::string folder, output;
  std::vector<std::string> names;
  if (!dialog() || !dialog()(folder, names, output)) return;
  wsStitchMeshFiles(folder, names, output);
}
