/*
 * Connects the steps of saving and opening a project to the code that handles each kind of data.
 * Small adapters create or open the group a step needs, take folder, compression or import mode
 * from the context, and turn the outcome into the true or false a step returns. Most readers treat
 * a missing group as success, so projects without that data still open. Settings travel
 * differently: the file is made the current settings place just for the length of one exchange.
 */
#include "io/project/groups/ProjectGroupsInstall.h"

#include <filesystem>

#include "core/prefs/SettingsLoader.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "data/tree/UniqueItemGuids.h"
#include "display/PaletteHdf5.h"
#include "display/themes/DisplayThemeProject.h"
#include "geom/tin/Tin.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "io/datafiles/plots/PlotFiles.h"
#include "io/project/GroupItems.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectSaver.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/ArcObjectsGroup.h"
#include "io/project/groups/CadDataGroup.h"
#include "io/project/groups/DrawingObjectGroups.h"
#include "io/project/groups/FemwaterModelFiles.h"
#include "io/project/groups/GridFrameGroup.h"
#include "io/project/groups/ImageGroups.h"
#include "io/project/groups/MapDataGroups.h"
#include "io/project/groups/MaterialGroup.h"
#include "io/project/groups/ModaemSolutionGroup.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ModflowModelFiles.h"
#include "io/project/groups/ModflowSolutions.h"
#include "io/project/groups/Art3dModelFiles.h"
#include "io/project/groups/Seep2dModelFiles.h"
#include "io/project/groups/AdhModelFiles.h"
#include "io/project/groups/UtchemModelFiles.h"
#include "io/project/groups/Wash123dModelFiles.h"
#include "io/project/groups/ParticleGroups.h"
#include "io/project/groups/ShapefileGroups.h"
#include "io/project/groups/SolutionsGroup.h"
#include "io/project/groups/TransportModelFiles.h"
#include "io/project/groups/TinGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ObjectHeaderCheck.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// The returned handle owns the group and closes it with H5Gclose, so a step can return or throw
// without closing it itself.
H5Handle createGroup(hid_t file, const char* name) {
  hid_t group = -1;
  zqCreateGenericGroup(file, name, &group);
  return {group, H5Gclose};
}

// Runs the settings exchange with the file's "Ini" group as the place of the settings.
void exchangeProjectSettings(hid_t file, int mode) {
  // The file is forgotten however the exchange ends: a failed write leaves it closed.
  struct ForgetFile {
    // The guard exists before the file is set, so its destructor also runs when LoadDefaults
    // throws. Without it, later settings calls would still hold a handle to a file that may be
    // closed.
    ~ForgetFile() { SetProjectSettingsFile(-1); }
  } forget;
  SetProjectSettingsFile(file);
  // The mode gives the direction: the "Ini" writer passes 1 and the "Ini" reader passes 0.
  LoadDefaults(mode, "", 0);
}

// "work/site/a.gpr" gives "work/site"; a bare file name gives an empty string.
std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

void installWriters() {
  daSetProjectGroupWriter(ProjectWriteStep::Gridframe, [](ProjectWriteContext& context) {
    // Without a grid frame no group is created, which the reader accepts as nothing to read.
    if (!ptGetGridFrameItem()) return true;
    const H5Handle group = createGroup(context.file, "Gridframe");
    return daiWriteHdf5GridFrame(context.compression, group.get());
  });
  daSetProjectGroupWriter(ProjectWriteStep::DrawingObjects, [](ProjectWriteContext& context) {
    // This group is created without first asking whether there are drawing objects, unlike the
    // grid frame and TIN steps.
    const H5Handle group = createGroup(context.file, "Drawing Objects");
    return daiWriteHdf5DrawingObjects(group.get(), context.compression);
  });
  daSetProjectGroupWriter(ProjectWriteStep::DisplayTemplates, [](ProjectWriteContext& context) {
    // The templates are written before the rename callback is chosen, and the callback depends on
    // what is being saved: the project itself or some other file.
    daiWriteHdf5DisplayTemplates(context.file, context.compression);
    // A theme read from a project file reads the project's new file by its current name. A template
    // saved beside the project is not the project's file: only a theme read from the file it
    // replaces reads it.
    if (context.mode == PW_PROJECT)
      daiOnProjectFileRenamed(daiDisplayTemplatesSavedInto);
    else
      daiOnProjectFileRenamed(daiDisplayTemplatesRewritten);
    return true;
  });
  daSetProjectGroupWriter(ProjectWriteStep::Materials, [](ProjectWriteContext& context) {
    const H5Handle group = createGroup(context.file, "Material");
    return daiWriteHdf5Materials(group.get(), context.compression);
  });
  daSetProjectGroupWriter(ProjectWriteStep::Tins, [](ProjectWriteContext& context) {
    // The module group is made only when there are TINs to put in it.
    if (tnGetTinCount() == 0) return true;
    const H5Handle group = createGroup(context.file, "TINModule");
    return daiWriteHdf5Tins(group.get(), context);
  });
  daSetSavedModelLister(daGetModelFileList);
  daSetSavedModelChooser(daChooseModelSuperFiles);
  daSetProjectGroupWriter(ProjectWriteStep::ModelFiles, [](ProjectWriteContext& context) {
    // Removal comes before the test for simulations. In the other order, deleting the last
    // simulation would return early and leave its folder behind.
    daiRemoveDeletedModelFolders();
    if (!daAnyModelSimulationExists()) return true;
    const H5Handle group = createGroup(context.file, "Model Files");
    // The model files are written within the save's transaction, which the context carries as a
    // pointer and this step requires to be set.
    return daiWriteHdf5ModelFiles(group.get(), *context.transaction);
  });
  daSetProjectGroupWriter(ProjectWriteStep::GenericShapefiles, [](ProjectWriteContext& context) {
    // The project's folder goes along with the file handle, and the reader is given the folder of
    // the file being opened. The images step works the same way.
    daiWriteHdf5Shapefiles(context.file, folderOf(context.path));
    return true;
  });
  daSetProjectGroupWriter(ProjectWriteStep::Images, [](ProjectWriteContext& context) {
    daiWriteHdf5Images(context.file, folderOf(context.path), context.compression);
    return true;
  });
  daSetProjectGroupWriter(ProjectWriteStep::Palettes, [](ProjectWriteContext& context) {
    paWriteHdf5Palettes(context.file, context.compression);
    return true;
  });
  daSetProjectGroupWriter(ProjectWriteStep::Plots, [](ProjectWriteContext& context) {
    return plWritePlotsGroup(context.file, context.compression);
  });
  daSetProjectGroupWriter(ProjectWriteStep::Tree, [](ProjectWriteContext& context) {
    // The tree writer is told the save mode, so it can distinguish a project save from the others.
    ptWriteTreeHdf5(context.file, context.mode);
    return true;
  });
  daSetProjectGroupWriter(ProjectWriteStep::Ini, [](ProjectWriteContext& context) {
    exchangeProjectSettings(context.file, 1);
    return true;
  });
}

void installReaders() {
  daSetProjectGroupReader(ProjectReadStep::Gridframe, [](ProjectReadContext& context) {
    // The lookup keeps two cases apart: an absent group is fine, but one that is present and
    // cannot be opened fails the step. The drawing object and material readers follow the same
    // pattern.
    if (!daiHasItem(context.file, "Gridframe")) return true;
    hid_t group = -1;
    if (xfOpenGroup(context.file, "Gridframe", &group) < 0) return false;
    // The owner only closes the group at the end of the step; the raw handle is used for reading
    // and must not be closed separately.
    const H5Handle owner(group, H5Gclose);
    return daiReadHdf5GridFrame(group);
  });
  daSetProjectGroupReader(ProjectReadStep::DrawingObjects, [](ProjectReadContext& context) {
    if (!daiHasItem(context.file, "Drawing Objects")) return true;
    hid_t group = -1;
    if (xfOpenGroup(context.file, "Drawing Objects", &group) < 0) return false;
    const H5Handle owner(group, H5Gclose);
    return daiReadHdf5DrawingObjects(group);
  });
  daSetProjectGroupReader(ProjectReadStep::Materials, [](ProjectReadContext& context) {
    if (!daiHasItem(context.file, "Material")) return true;
    hid_t group = -1;
    if (xfOpenGroup(context.file, "Material", &group) < 0) return false;
    const H5Handle owner(group, H5Gclose);
    // The material reader has to know whether the file joins an open project, which may already
    // have materials.
    return daiReadHdf5Materials(group, context.importIntoProject);
  });
  daSetProjectGroupReader(ProjectReadStep::DisplayTemplates, [](ProjectReadContext& context) {
    daiReadHdf5DisplayTemplates(context.file, context.path);
    return true;
  });
  // TINs have no read step of their own here: the reader is registered for mesh groups of the kind
  // "TIN" and called with each one's group.
  daSetProjectMeshGroupReader("TIN", daiReadHdf5Tin);
  daSetProjectGroupReader(ProjectReadStep::ModelFiles, [](ProjectReadContext& context) {
    if (!daiHasItem(context.file, "Model Files")) return true;
    const H5Handle group = h5OpenGroup(context.file, "Model Files");
    // askAgain belongs to the context, so the model files, shapefiles and images of one open share
    // the same flag.
    return group.valid() && daiReadModelFiles(group.get(), context.askAgain);
  });
  daSetProjectGroupReader(ProjectReadStep::GenericShapefiles, [](ProjectReadContext& context) {
    // The checks run from the outside in: the file's group heap, then the member's presence, then
    // that member's header. Each guards the next access, so the order matters. A failed check
    // skips the shapefiles and still answers true, and the rest of the project is read.
    if (!xfiGroupHeapFits(context.file) || !daiHasItem(context.file, "Generic Shapefiles") ||
        !xfiNamedMemberHeaderFits(context.file, "Generic Shapefiles"))
      return true;
    const H5Handle group = h5OpenGroup(context.file, "Generic Shapefiles");
    // A group that cannot be opened is passed over as well, so this step does not fail the open by
    // its result.
    if (group.valid()) daiReadHdf5Shapefiles(group.get(), folderOf(context.path), context.askAgain);
    return true;
  });
  // A text project's "shapefile" card names one shown layer.
  daSetProjectCardReader("shapefile", [](const std::string& path, std::string&) { giAddShapefileLayer(path, true); });
  daSetProjectGroupReader(ProjectReadStep::Images, [](ProjectReadContext& context) {
    // Images get the same three checks as shapefiles, and a damaged group likewise costs only the
    // images.
    if (!xfiGroupHeapFits(context.file) || !daiHasItem(context.file, "Images") ||
        !xfiNamedMemberHeaderFits(context.file, "Images"))
      return true;
    const H5Handle group = h5OpenGroup(context.file, "Images");
    if (group.valid()) daiReadHdf5Images(group.get(), folderOf(context.path), context.askAgain);
    return true;
  });
  daSetProjectGroupReader(ProjectReadStep::Palettes, [](ProjectReadContext& context) {
    paReadHdf5Palettes(context.file);
    return true;
  });
  // Damaged plots leave those read so far open and the rest of the project readable.
  daSetProjectGroupReader(ProjectReadStep::Plots, [](ProjectReadContext& context) {
    plReadPlotsGroup(context.file);
    return true;
  });
  // An imported project keeps the tree of the project it joins; its objects, read in beside the
  // ones already there, only get names of their own among their new siblings, and GUIDs of their
  // own where they copy objects already there (the same file imported twice).
  daSetProjectGroupReader(ProjectReadStep::Tree, [](ProjectReadContext& context) {
    // Only a plain open restores the stored tree and can report failure through its result; the
    // import path below ends in true.
    if (!context.importIntoProject) return ptReadTreeHdf5(context.file);
    ptMakeNamesUnique(nullptr);
    gnMakeTreeItemGuidsUnique();
    return true;
  });
  daSetProjectGroupReader(ProjectReadStep::Ini, [](ProjectReadContext& context) {
    if (!daiHasItem(context.file, "Ini")) return true;
    // The exchange opens no group here: it gets the file, and the lookup above makes sure that
    // "Ini" is there.
    exchangeProjectSettings(context.file, 0);
    // Set only after the exchange has returned, so an exception from it leaves the flag untouched.
    daSetSettingsRead(true);
    return true;
  });
}

}  // namespace

// Registers the shared steps of this project layer first, then lets the other groups, the models
// and the solutions add theirs. It has to run before a project is saved or opened, since the steps
// are reached through these registrations.
void daInstallProjectGroups() {
  SetSettingsGroupExchange(SettingsGroup::FileSaving, daExchangeFileSavingDefaults);
  installWriters();
  installReaders();
  daInstallCadDataGroup();
  daInstallArcObjectsGroup();
  daInstallMapDataGroups();
  daInstallModflowModelFiles();
  daInstallTransportModelFiles();
  daInstallUtchemModelFiles();
  daInstallFemwaterModelFiles();
  daInstallSeep2dModelFiles();
  daInstallAdhModelFiles();
  daInstallWash123dModelFiles();
  daInstallArt3dModelFiles();
  daInstallParticleGroups();
  daInstallSolutionsGroup();
  daInstallModaemSolutionGroup();
  daInstallModflowSolutions();
}
