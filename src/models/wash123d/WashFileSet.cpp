#include "models/wash123d/WashFileSet.h"

#include <cerrno>
#include <cstring>
#include <functional>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "models/wash123d/Wash3DFiles.h"
#include "models/wash123d/WashBcCurves.h"
#include "models/wash123d/WashCardFile.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashGlobalFile.h"
#include "models/wash123d/WashMeshFiles.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSmallFiles.h"
#include "models/wash123d/WashSuperFile.h"
#include "models/wash123d/WashSurfaceFiles.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"

namespace {

constexpr int kMesh2D = 3, kMesh3D = 6;

class FileSetRun {
 public:
  FileSetRun(const std::string& prefix, std::string* notWritten) : prefix_(prefix), notWritten_(notWritten) {}
  // The ".geo" file is closed whatever happened.
  ~FileSetRun() { CloseGeometry(); }
  FileSetRun(const FileSetRun&) = delete;
  FileSetRun& operator=(const FileSetRun&) = delete;

  std::string Path(const char* extension) const { return prefix_ + extension; }
  // Reports the failure of the file with the extension and notes why the disk refused it.
  bool Fail(const char* extension, const std::string& text) {
    const int error = errno;
    if (notWritten_ && !failed_)
      *notWritten_ = Path(extension) + (error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string());
    failed_ = true;
    utMessage(MSG_WARNING, text);
    return false;
  }
  // Runs one writer, which fails with the text (by default the file's own); errno starts clear so that
  // only the disk's own refusal is named.
  bool Step(const char* extension, const std::function<bool()>& writer, std::string text = {}) {
    errno = 0;
    if (writer()) return true;
    return Fail(extension, text.empty() ? std::string("Encountered problems while writing the *") + extension + " file"
                                        : text);
  }
  // False when the ".geo" file was made and its close failed.
  bool CloseGeometry() {
    if (geometry_ < 0) return true;
    const hid_t file = geometry_;
    geometry_ = -1;
    try {
      zqCloseFile(file);
      return true;
    } catch (const ZQexception&) {
      return false;
    }
  }
  // The group of the ".geo" file, made with the file on first use; false when the library refused it.
  bool GeometryGroup(const char* name, const std::function<bool(hid_t)>& write) {
    try {
      if (geometry_ < 0) zqCreateFile(Path(".geo"), &geometry_, true);
      hid_t group = -1;
      zqCreateGenericGroup(geometry_, name, &group);
      const bool written = write(group);
      zqCloseGroup(group);
      return written;
    } catch (const ZQexception&) {
      return false;
    }
  }

 private:
  std::string prefix_;
  std::string* notWritten_;
  bool failed_ = false;
  hid_t geometry_ = -1;
};

bool writeGlobalFile(const EWsSimulation& sim, FileSetRun& run) {
  EWsCardFile file;
  errno = 0;
  if (!file.Open(run.Path(".glb"), "PLVGLB")) return run.Fail(".glb", "error");
  return run.Step(".glb", [&] {
    const bool units = wsiWriteGlobalCards(sim, file.get());
    return file.Finish() && units;
  });
}

// A text mesh file the disk refuses fails the run too: a save must not keep a partial mesh file.
bool writeMeshFile(FileSetRun& run, meshrec& mesh, const char* extension) {
  return run.Step(extension, [&] { return wsiWriteMeshFile(run.Path(""), mesh, extension); });
}

// The 3D geometry is written whether or not a 3D domain is modelled.
bool write3DGeometry(const EWsSimulation& sim, FileSetRun& run) {
  if (!sim.saveGeometryZopa) return writeMeshFile(run, me3DMesh(), ".3dm");
  if (!sim.model3DFlow && !sim.model3DTransport) return true;
  const auto& writers = wsGeometryGroupWriters();
  return run.Step(".geo", [&] {
    return run.GeometryGroup("3DMeshModule", [&](hid_t group) {
      return me3DMesh().nodes.numNodes == 0 || !writers.mesh || writers.mesh(group, kMesh3D);
    });
  });
}

bool write2DGeometry(const EWsSimulation& sim, FileSetRun& run) {
  if (!sim.saveGeometryZopa) return writeMeshFile(run, me2DMesh(), ".2dm");
  const auto& writers = wsGeometryGroupWriters();
  return run.Step(
      ".geo",
      [&] {
        return run.GeometryGroup("2DMeshModule", [&](hid_t group) {
          return me2DMesh().nodes.numNodes == 0 || !writers.mesh || writers.mesh(group, kMesh2D);
        });
      },
      "Encountered problems while writing the 2D mesh file");
}

bool write1DGeometry(const EWsSimulation& sim, FileSetRun& run) {
  if (!sim.saveGeometryZopa)
    return !ptGet1DMesh() || run.Step(".1dm", [&] { return wsiWrite1DMeshFile(run.Path("")); });
  const auto& writers = wsGeometryGroupWriters();
  return run.Step(
      ".geo",
      [&] {
        return run.GeometryGroup("1DMesh", [&](hid_t group) {
          return !ptGet1DMesh() || !writers.mesh1D || writers.mesh1D(group);
        });
      },
      "Encountered problems while writing the 1D mesh file");
}

bool writeSet(EWsSimulation& sim, FileSetRun& run) {
  int curveCounter = wsFirstCurveCounter();
  if (!writeGlobalFile(sim, run)) return false;
  if (!sim.chemicals.empty() &&
      !run.Step(".che", [&] { return wsiWriteChemistryFile(sim, run.Path(".che")); }))
    return false;
  if (!write3DGeometry(sim, run)) return false;
  if (sim.model3DFlow && !run.Step(".3bc", [&] { return wsiWrite3DFlowFile(sim, run.Path(".3bc"), curveCounter); }))
    return false;
  if (sim.model3DTransport &&
      !run.Step(".3tp", [&] { return wsiWrite3DTransportFile(sim, run.Path(".3tp"), curveCounter); }))
    return false;
  if (sim.model2DFlow) {
    if (!write2DGeometry(sim, run)) return false;
    if (!run.Step(".2bc", [&] { return wsiWrite2DFlowFile(sim, run.Path(".2bc"), curveCounter); })) return false;
  }
  if (sim.model1DFlow) {
    if (!write1DGeometry(sim, run)) return false;
    if (!run.Step(".1bc", [&] { return wsiWrite1DFlowFile(sim, run.Path(".1bc"), curveCounter); })) return false;
  }
  const int domains = (sim.model3DFlow || sim.model3DTransport ? 1 : 0) + (sim.model2DFlow ? 1 : 0) +
                      (sim.model1DFlow ? 1 : 0);
  if (domains >= 2 && !run.Step(".wmap", [&] { return wsiWriteMapFileAt(sim, run.Path(".wmap")); })) return false;
  if (!run.Step(".pmp", [&] { return wsiWritePipeFileAt(wsConveyancePipes(), run.Path(".pmp")); })) return false;
  if (!run.Step(".wss", [&] { return wsiWriteSuperFile(sim, run.Path("")); })) return false;
  return run.Step(".geo", [&] { return run.CloseGeometry(); });
}

EWsObservationFileWriter& observationFileWriter() {
  static EWsObservationFileWriter writer;
  return writer;
}

}  // namespace

void wsSetObservationFileWriter(EWsObservationFileWriter writer) { observationFileWriter() = std::move(writer); }

bool wsiWriteAllFiles(EWsSimulation& sim, const std::string& prefix, std::string* notWritten) {
  EWaitCursor busy;
  busy.Begin();
  bool written = false;
  {
    FileSetRun run(prefix, notWritten);
    written = writeSet(sim, run);
    // The observations are written after a failed set too; a failure names the first file refused.
    if (const EWsObservationFileWriter& writer = observationFileWriter(); writer) {
      const bool observations = run.Step(".obs", [&] { return writer(sim, prefix); });
      written = written && observations;
    }
  }
  return written;
}

bool wsWriteSimulationFiles() {
  if (!wsSimulation) return false;
  const bool written = wsiWriteAllFiles(*wsSimulation, wsSimulation->name);
  // Only a complete set makes the project count as saved.
  if (written) setProjectModifiedFlags(1, 0);
  return written;
}
