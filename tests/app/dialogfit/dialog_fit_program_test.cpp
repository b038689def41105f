// Every kind of dialog, opened once in the running program on a 1280 x 800 screen, blocks the other
// windows, fits the screen's free area and shows its OK and Cancel (a wizard its Cancel): none of them
// off the screen, cut off by the dialog's edge or scrolled out of sight. No control of a dialog is cut:
// its texts, fields and buttons whole, its table titles and list lines as wide as their texts, its
// title beside the title bar's buttons. A dialog opened again opens where it was.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DialogFitChecks.h"
#include "app/frame/ModflowProgramFixture.h"
#include "base/Messages.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeLookups.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "map/conmod/ConceptModel.h"
#include "map/edit/ArcCreation.h"
#include "map/features/FeatureRecords.h"
#include "map/conmod/ui/CDlgConModProp.h"
#include "map/conmod/ui/CDlgCovSetup.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "models/adh/ui/CDlgADHAnalysisOpts.h"
#include "models/adh/ui/CDlgADHCreateSet.h"
#include "models/adh/ui/CDlgADHNodeAtts.h"
#include "models/adh/ui/CDlgADHViewSets.h"
#include "models/art3d/ui/CDlgART3DConstants.h"
#include "models/art3d/ui/CDlgART3DNewSim.h"
#include "models/art3d/ui/CDlgART3DParameters.h"
#include "models/femwater/FemwaterBcTables.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/ui/CDlgFWInitialConditions.h"
#include "models/femwater/ui/CDlgFWIterationParam.h"
#include "models/femwater/ui/CDlgFWOutputControl.h"
#include "models/femwater/ui/CDlgFWParticleTracking.h"
#include "models/femwater/ui/CDlgFWRunOptions.h"
#include "models/femwater/ui/CDlgFWTimeControl.h"
#include "models/femwater/ui/CDlgFWTitles.h"
#include "models/femwater/ui/CDlgFWVariableBCOpts.h"
#include "models/femwater/ui/CDlgGeometryFile.h"
#include "models/femwater/ui/CDlgFPropFwFaceBc.h"
#include "models/femwater/ui/CDlgFPropFwNodeBc.h"
#include "models/modaem/ui/CDlgAemWrapper.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/CDlgGeneralOptions.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/simulation/ArealCellSources.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/ui/CDlgArealSourceSink.h"
#include "models/mt3d/ui/CDlgMt3dComputeMass.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/mt3d/ui/CDlgPointSourceSink.h"
#include "models/mt3d/ui/CDlgRt3dChemReaction.h"
#include "models/wash123d/ui/CDlgMagicPipeLinkages.h"
#include "models/wash123d/ui/CDlgObservationCovs.h"
#include "models/wash123d/ui/CDlgStitchMesh.h"
#include "wingui/dialogs/Questions.h"
#include "support/Flat2DGrid.h"
#include "support/EventWaits.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

// The FEMWATER run type of flow and transport together: every column of the assignment tables.
constexpr int kFwCoupled = 2;
// An id names a command but not where it runs: the rows of the test pair each one with
// MODULE_3DGRID, MODULE_2DGRID or MODULE_MAP. The id for Display Options comes from
// DialogFitChecks.h and serves two rows, one in the 3D grid module and one in the map module.
constexpr int kPreferences = 37348, kUnits = 37361, kCoordinateSystem = 37354,
              kPlotWizard = 37321, kMaterials = 37357, kDataCalculator = 37189, kContourOptions = 37193,
              kCheckSimulation = 37476, kGlobalOptions = 37479, kLpfPackage = 37483, kPcg2Package = 37497,
              kOutputControl = 37487, kModflowMaterials = 37484, kColorRamp = 37191,
              kContourLabels = 37192, kIsoSurfaces = 37198, kParameters = 37489,
              kObservations = 37486, kParameterEstimation = 37488, kStochastic = 37498, kConvergence = 37738,
              kHfbPackage = 37480, kModpathOptions = 37725, kSourceSinkMixing = 37575, kReactions = 37558,
              kGcgPackage = 37563, kTransportObservations = 37950,
              kCoordinateTransformation = 37351, kSinglePoint = 37803, kDatabaseImport = 37444,
              kViewAngle = 37721, kWindowBounds = 37715, kAnimate = 37822, kAbout = 37729, kFindCell = 37209,
              kFindNode = 37731, kRedistributeLayers = 37733, kVelocityFlux = 38686, kVectorOptions = 37201,
              kIsoVolumes = 37199, kGrid2DContours = 37138, kGrid2DColorRamp = 37136, kGrid2DFindCell = 37148,
              kMt3dRunOptions = 37572, kBasicTransport = 37554, kAdvection = 37552, kDispersion = 37561,
              kCellShading = 37190, kSelectFromList = 37359, kWellPackage = 37647,
              kClean = 37391, kFindFeatureObject = 38526, kMapTo2DGrid = 37397, kPageSetup = 37724,
              kModflowSourcesSinks = 37490, kModflowCellProperties = 37475,
              kModflowDisplayOptions = 37478, kSensitivity = 37496, kModpathDisplayOptions = 37526,
              kParticlesAtWells = 37528, kModpathCellProperties = 37525, kPorosity = 37530, kZoneCodes = 37531,
              kMt3dCheckSimulation = 37557, kMt3dDisplayOptions = 37562, kMt3dMaterials = 37564,
              kGrid2DVectorOptions = 37143, kGrid2DContourLabels = 37137, kGrid2DFindNode = 37730,
              kMapContours = 38266, kMapContourLabels = 38267, kMapColorRamp = 38268, kModaemOptions = 37767,
              kModaemDisplayOptions = 37768, kMt3dCellProperties = 37556, kMt3dPointSources = 37567,
              kBiodegradation = 37555, kNaplDissolution = 37565, kDechlorination = 37570, kCometabolism = 37559;
// The MODFLOW packages' dialogs, by command id, and their slots in the IUNIT table.
struct modflowpackagedialog {
  // Becomes the row's name in the test, so it is what a failure message shows.
  const char* name;
  // Run in MODULE_3DGRID, like the other MODFLOW commands.
  int id;
  // A pointer to a member, not a slot number: it says which field of mfiunitslots to read. The
  // number itself comes from mfIunitSlots() while the test runs, so the table can be constexpr and
  // holds no copy of the slot numbers.
  int mfiunitslots::*slot;
};
// Walked twice by the test, first to switch each package on and later to add a row for each
// dialog. The order of the entries decides the unit numbers handed out: 20 for the river package
// up to 25 for the ET package.
constexpr modflowpackagedialog kModflowPackageDialogs[] = {
    {"River Package", 37644, &mfiunitslots::riv1},
    {"Drain Package", 37640, &mfiunitslots::drn1},
    {"General Head Package", 37642, &mfiunitslots::ghb1},
    {"Time Var. Head Package", 37646, &mfiunitslots::chd1},
    {"Recharge Package", 37643, &mfiunitslots::rch1},
    {"ET Package", 37641, &mfiunitslots::evt1}};
// The UTCHEM menu's dialogs, by command id.
constexpr std::pair<const char*, int> kUtchemDialogs[] = {
    {"UTCHEM Display Options", 37693},
    {"UTCHEM General Options", 37694}, {"UTCHEM Time Options", 37713}, {"UTCHEM Output Control", 37696},
    {"UTCHEM Reservoir Properties", 37709}, {"UTCHEM Boundaries", 37690}, {"UTCHEM Wells", 37714},
    {"UTCHEM Phase Behavior", 37704}, {"UTCHEM Interfacial Tension", 37702}, {"UTCHEM Organic Mass Transfer", 37703},
    {"UTCHEM Relative Permeability", 37705}, {"UTCHEM Viscosity", 37706}, {"UTCHEM Component Density", 37699},
    {"UTCHEM Fluid Compressibility", 37701}, {"UTCHEM Capillary Pressure", 37698},
    {"UTCHEM Diffusion/Dispersion", 37700}, {"UTCHEM Adsorption", 37697}, {"UTCHEM Tracer Properties", 37677},
    {"UTCHEM Bulk Density", 37722}, {"UTCHEM General Species Options", 37684},
    {"UTCHEM Convergence Options", 37682}, {"UTCHEM Kinetics Parameters", 37686}, {"UTCHEM Cell Properties", 37691}};

// Opens a dialog of the kind, made from the arguments, once the command in progress has returned.
template <class Dialog, class... Arguments>
std::function<void()> modal(Arguments... arguments) {
  // The arguments are taken by value, so a row that passes fwRecord() holds a copy made while the
  // table of rows is built, not the record as it stands when the dialog opens. The function can be
  // called more than once, as the check that opens each dialog twice needs.
  return [arguments...] {
    // The zero delay only queues the work: the call returns before a dialog exists, and the event
    // loop that processUntil runs in expectDialogOpensWholeTwice builds and shows it.
    QTimer::singleShot(0, [arguments...]() mutable {
      // A new object for each opening. The second one therefore knows nothing of the first, and
      // can come up in the same place only if the position is kept outside the dialog.
      Dialog dialog(arguments...);
      dialog.DoModal();
    });
  };
}

using DialogFitProgramTest = DialogFitFixture;

// One running program serves the whole list. The test first sets up grids, simulations, packages
// and a coverage, then gathers the rows, opens each row's dialog twice through
// expectDialogOpensWholeTwice, and at last takes back the tool, the view and most of the data.
// What one row changes in the program is still there for the rows after it.
TEST_F(DialogFitProgramTest, EveryKindOfDialogFitsTheScreenAndShowsItsButtons) {
  start({"zelt"});
  // Fatal, because the fit is judged against the free area of the actual screen: on a larger one a
  // dialog too big for 1280 x 800 would still pass.
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800)) << "the test's screen";
  // Objects of several kinds, so that Display Options lists their pages.
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({6, 6, 3, 60.0, 60.0, 30.0}));
  // The rows run in MODULE_2DGRID work on this grid; daDelete2DGridData removes it at the end.
  ASSERT_TRUE(buildFlat2DGrid(4, 4, 40.0, 40.0));
  // Has to come before the lines below, which write straight into the simulation's records through
  // mfModelData(), mfPackages() and mfSimulation().
  ASSERT_TRUE(mfNewSimulation());
  // A well in the well package, and every kind of run selected, so that their dialogs open.
  const BcCellSeries wellFlows = {{-10.0}};
  // The first argument is the boundary type: 3 is the well, which is given a single series, its
  // flows. The river (0) is given three below, and types 1, 2 and 5 two each.
  ASSERT_TRUE(mfModelData()->AddBcCells(3, {1}, {}, {"w1"}, {}, {}, &wellFlows));
  // In MODFLOW's IUNIT table an entry of zero leaves a package off, and another value switches it
  // on and is the unit number its file is read from. 13 stays clear of the numbers counted from 20
  // below.
  mfPackages().basic->iunit[mfIunitSlots().wel1] = 13;
  // Counts upward so that no two packages share a unit: the six packages of the table take 20 to
  // 25 and the barrier package takes 26.
  int unit = 20;
  // Each entry's member pointer is applied to mfIunitSlots() to find its place in the table. For
  // the river package this reads the field riv1 and stores 20 at that index.
  for (const modflowpackagedialog& package : kModflowPackageDialogs)
    mfPackages().basic->iunit[mfIunitSlots().*package.slot] = unit++;
  // HFB Package... opens while the barrier package is on.
  mfPackages().basic->iunit[mfIunitSlots().hfb1] = unit++;
  // A cell of each list package (a river takes three values, the others two) and the areal packages.
  const BcCellSeries oneValue = {{1.0}};
  // One series is passed three times, since the dialogs only need rows to show and the values may
  // be equal. These cells use 2, apart from the well's 1.
  ASSERT_TRUE(mfModelData()->AddBcCells(0, {2}, {}, {"r1"}, {}, {}, &oneValue, &oneValue, &oneValue));
  // The well, type 3, is left out because it was added above with its flows. A type that cannot be
  // added ends the test here, before a dialog is opened.
  for (int type : {1, 2, 5}) ASSERT_TRUE(mfModelData()->AddBcCells(type, {2}, {}, {"b1"}, {}, {}, &oneValue, &oneValue));
  // These two packages have no list of cells to add to, so each is set up by its own call. The &&
  // stops at the first that fails, and the test ends with it.
  ASSERT_TRUE(mfInitializeRecharge() && mfInitializeET());
  mfSimulation()->runFlags[0] = mfSimulation()->runFlags[1] = mfSimulation()->runFlags[2] = true;
  // Comes before the species and the package switches, which are filled in for this simulation.
  mtNewSimulation();
  // A single species is enough for the transport dialogs. The Biodegradation row later hands this
  // same list to mtSetSeam3DDefaultSpecies, so it must not be empty by then.
  mtSpecies() = {{"a", 1}};
  // The simulation behind the dialogs of kUtchemDialogs; chDeleteSimulation ends it after the last
  // row.
  ASSERT_TRUE(chNewSimulation(true));
  // The members of mtpkg are indices into the simulation's package switches. Ten are set here so
  // that the dialogs of these packages can be opened from the menu, as gcg does for the GCG
  // Package row.
  for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::rct, mtpkg::gcg, mtpkg::tob, mtpkg::bio,
                      mtpkg::npl, mtpkg::cmt, mtpkg::rdp})
    mtSimulation().packages[package] = true;
  // Starts as null and is filled in through its address by the next call, so the assertion after
  // it can tell whether a coverage was made.
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  // Fatal, because the rows below capture this pointer by value and the Clean row reads its arcs
  // long after this point.
  ASSERT_NE(coverage, nullptr);

  // One row of the list. The last two members have defaults, so a row for an ordinary modal dialog
  // gives only its name, how to open it and its buttons.
  struct dialogkind {
    // Used for the trace and in the messages of the checks.
    const char* name;
    // Called twice for each row, so whatever it prepares must stand being done again: the Clean
    // row, for one, makes its arc only when there is none.
    std::function<void()> open;
    // Button texts without their '&', matched in full against the dialog's visible buttons. With
    // an empty list no button is looked for, but the size of the dialog and its controls are still
    // checked.
    std::vector<QString> buttons;
    // When true, the dialog must also be the application's active modal widget while it is looked
    // at. Only the two model checkers and Animate turn this off.
    bool modal = true;
    // What a user does first in the dialog, before it is looked at (a list filled, say).
    std::function<void(QDialog*)> firstStep = {};
  };
  // Gives a function that runs the command when the row is reached, not while the table is built,
  // so the command meets the program as the rows before it left it.
  const auto command = [this](int module, int id) {
    return [this, module, id] { runInModule(module, id); };
  };
  // The order matters, because some rows prepare what later ones use: the arc and active coverage
  // of Clean serve the map rows after it, the selected cell of MODFLOW Source/Sink serves the cell
  // properties rows, and the species of Biodegradation serve the other SEAM3D packages. Move a row
  // only together with what it relies on. Dialogs made directly are queued by a timer; the others
  // go through their menu command.
  const dialogkind kinds[] = {
      {"Display Options", command(MODULE_3DGRID, kDisplayOptions), {"OK", "Cancel"}},
      {"Preferences", command(MODULE_3DGRID, kPreferences), {"OK", "Cancel"}},
      {"Units", command(MODULE_3DGRID, kUnits), {"OK", "Cancel"}},
      {"Coordinate System", command(MODULE_3DGRID, kCoordinateSystem), {"OK", "Cancel"}},
      {"Plot Wizard", command(MODULE_3DGRID, kPlotWizard), {"Cancel"}},
      {"Coverage Setup",
       [coverage] {
         // The pointer is copied into the timer's function, which runs after the one around it has
         // returned.
         QTimer::singleShot(0, [coverage] {
           CDlgCovSetup setup(coverage);
           setup.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"Constant value",
       [] {
         QTimer::singleShot(0, [] {
           // Declared inside the deferred function on purpose: a variable of the outer one would
           // be gone by the time the question is asked.
           double value = 0.0;
           utAskDouble(value, -1e20, 1e20, "Constant value for grid:", "Grid Value");
         });
       },
       {"OK", "Cancel"}},
      {"Scatter Point Set Name",
       [] {
         QTimer::singleShot(0, [] {
           std::string name = "scatter";
           ouAskString("Scatter Point Set Name", "New scatter point set name:", name, nullptr);
         });
       },
       {"OK", "Cancel"}},
      {"Image pyramids",
       [] {
         QTimer::singleShot(0, [] {
           // Both start as true at each opening, so nothing the first answer wrote into them
           // reaches the second.
           bool build = true, ask = true;
           // The row lists no buttons, so only the question's size, texts and place are checked.
           // closeDialog then answers it with the first of its texts that it finds, trying Cancel,
           // Done and Close before No.
           utAskYesNoBool(MSG_QUESTION, "Would you like to generate image pyramids?", &build, &ask);
         });
       },
       {}},
      {"Point Sources/Sinks",
       [] {
         QTimer::singleShot(0, [] {
           // Takes the first cell of the 3D grid, which exists because the grid was built before
           // the rows run; front() on an empty list would be undefined.
           CDlgPointSourceSink sources({ge3DGrid().cells.front()});
           sources.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"General Options",
       [] {
         QTimer::singleShot(0, [] {
           chtitlerec title;
           // Eighty characters, because cutControls measures a field against the text it holds: an
           // empty title would fit in a field of almost any width and test nothing.
           title.title[0] = "Surfactant flood of the north lease, five-spot pattern, run with the new polymer";
           CDlgGeneralOptions options(title);
           options.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"Default Simulation Options",
       [] {
         QTimer::singleShot(0, [] {
           CDlgART3DNewSim options(0);
           options.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"FEMWATER Node BC",
       [] {
         QTimer::singleShot(0, [] {
           // The records, the table and the dialog are locals of the same function. They are
           // destroyed in reverse order, so the dialog goes before the table it points to, and the
           // table before the records it was built from.
           noderec first, second;
           first.id = 1, second.id = 2;
           // Two nodes with different ids give the table two rows, and the coupled run type gives
           // it its full set of columns, so that cutControls compares every title with its
           // column's width.
           const EAttTable table = fwBuildNodeBcTable({&first, &second}, kFwCoupled);
           CDlgFPropFwNodeBc nodes(&table);
           // cutControls also asks that the window's frame be as wide as its title plus four font
           // heights: a title 150 wide in a font 16 high needs 214.
           nodes.SetTitle("FEMWATER Node BC");
           nodes.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"FEMWATER Face BC",
       [] {
         QTimer::singleShot(0, [] {
           bdfacerec face;
           // One face is enough, since the widths of the columns are judged by their titles.
           const EAttTable table = fwBuildFaceBcTable({&face}, kFwCoupled);
           CDlgFPropFwFaceBc faces(&table);
           faces.SetTitle("FEMWATER Face BC");
           faces.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"FEMWATER Run Options", modal<CDlgFWRunOptions>(), {"OK", "Cancel"}},
      {"FEMWATER Iteration Parameters", modal<CDlgFWIterationParam>(fwRecord()), {"OK", "Cancel"}},
      {"FEMWATER Time Control", modal<CDlgFWTimeControl>(), {"OK", "Cancel"}},
      {"FEMWATER Output Control", modal<CDlgFWOutputControl>(fwRecord().output, kFwCoupled, 1), {"OK", "Cancel"}},
      {"FEMWATER Titles", modal<CDlgFWTitles>(fwRecord().geometryTitles, fwRecord().modelTitles), {"OK", "Cancel"}},
      {"FEMWATER Variable BC Options", modal<CDlgFWVariableBCOpts>(0.0, -1.0), {"OK", "Cancel"}},
      {"FEMWATER Particle Tracking", modal<CDlgFWParticleTracking>(fwRecord()), {"OK", "Cancel"}},
      {"FEMWATER Initial Conditions", modal<CDlgFWInitialConditions>(fwRecord()), {"OK", "Cancel"}},
      {"ADH Analysis Options", modal<CDlgADHAnalysisOpts>(), {"OK", "Cancel"}},
      {"ADH Create Set", modal<CDlgADHCreateSet>(), {"OK", "Cancel"}},
      {"ADH Node Attributes", modal<CDlgADHNodeAtts>(), {"OK", "Cancel"}},
      {"ADH View Sets", modal<CDlgADHViewSets>(), {"OK", "Cancel"}},
      {"ART3D Constants", modal<CDlgART3DConstants>(), {"OK", "Cancel"}},
      {"ART3D Parameters", modal<CDlgART3DParameters>(), {"OK", "Cancel"}},
      {"FEMWATER Geometry File", modal<CDlgGeometryFile>(), {"OK", "Cancel"}},
      {"MT3D Compute Mass", modal<CDlgMt3dComputeMass>(), {"Done"}},
      {"RT3D Chemical Reaction", modal<CDlgRt3dChemReaction>(), {"OK", "Cancel"}},
      {"WASH123D Magic Pipe Linkages", modal<CDlgMagicPipeLinkages>(), {"OK", "Cancel"}},
      {"WASH123D Observation Coverages", modal<CDlgObservationCovs>(), {"OK", "Cancel"}},
      {"Stitch Mesh", modal<CDlgStitchMesh>(), {"OK", "Cancel"}},
      {"Model Checker", command(MODULE_3DGRID, kCheckSimulation), {"Run Check", "Done"}, false,
       [](QDialog* checker) { buttonNamed(checker, "Run Check")->click(); }},
      {"MODAEM run",
       [] {
         QTimer::singleShot(0, [] {
           CDlgAemWrapper run;
           // QDir::tempPath() gives a path without a closing slash, unless it is the root, so one
           // is added. The folder is set before the dialog runs, which keeps its work in the
           // temporary folder.
           run.SetWorkingFolder(QDir::tempPath().toStdString() + "/");
           run.DoModal();
         });
       },
       {"Save Input Files"}},
      {"Areal Sources/Sinks",
       [] {
         QTimer::singleShot(0, [] {
           mtarealtableflags flags;
           // All three flags are set so that the table is built with its optional parts and the
           // dialog is looked at in its fullest form.
           flags.hasRecharge = flags.hasEvapotranspiration = flags.hasTimeSeries = true;
           const EAttTable table = mtBuildArealSourceTable({ge3DGrid().cells.front()}, flags);
           CDlgArealSourceSink sources(&table);
           // The dialog has flags of its own, apart from those the table was built with. The two
           // sets have to agree, so change them together.
           sources.hasRecharge = sources.hasEvapotranspiration = sources.hasTimeSeries = 1;
           sources.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"Conceptual Model Properties",
       [] {
         QTimer::singleShot(0, [] {
           // A model with nothing but its default values, so the row depends on no data of the
           // program.
           const EConModKVX model;
           CDlgConModProp properties(model);
           properties.DoModal();
         });
       },
       {"OK", "Cancel"}},
      {"Feature Properties", [coverage] { QTimer::singleShot(0, [coverage] { fcDoFeaturePropertiesDialog(coverage); }); },
       {"OK", "Cancel"}},
      {"Materials", command(MODULE_3DGRID, kMaterials), {"OK", "Cancel"}},
      {"Data Calculator", command(MODULE_3DGRID, kDataCalculator), {"Done"}},
      {"Contour Options", command(MODULE_3DGRID, kContourOptions), {"OK", "Cancel"}},
      {"MODFLOW Global Options", command(MODULE_3DGRID, kGlobalOptions), {"OK", "Cancel"}},
      {"LPF Package", command(MODULE_3DGRID, kLpfPackage), {"OK", "Cancel"}},
      {"PCG2 Package", command(MODULE_3DGRID, kPcg2Package), {"OK", "Cancel"}},
      {"Output Control", command(MODULE_3DGRID, kOutputControl), {"OK", "Cancel"}},
      {"MODFLOW Material Properties", command(MODULE_3DGRID, kModflowMaterials), {"OK", "Cancel"}},
      {"Color Ramp Options", command(MODULE_3DGRID, kColorRamp), {"OK", "Cancel"}},
      {"Contour Label Options", command(MODULE_3DGRID, kContourLabels), {"OK", "Cancel"}},
      {"Iso-surface Options", command(MODULE_3DGRID, kIsoSurfaces), {"OK", "Cancel"}},
      {"MODFLOW Parameters", command(MODULE_3DGRID, kParameters), {"OK", "Cancel"}},
      {"MODFLOW Observations", command(MODULE_3DGRID, kObservations), {"OK", "Cancel"}},
      {"Parameter Estimation", command(MODULE_3DGRID, kParameterEstimation), {"OK", "Cancel"}},
      {"Stochastic", command(MODULE_3DGRID, kStochastic), {"OK", "Cancel"}},
      {"Convergence Options", command(MODULE_3DGRID, kConvergence), {"OK", "Cancel"}},
      {"HFB Package", command(MODULE_3DGRID, kHfbPackage), {"OK", "Cancel"}},
      {"MODPATH General Options", command(MODULE_3DGRID, kModpathOptions), {"OK", "Cancel"}},
      {"Source/Sink Mixing Package", command(MODULE_3DGRID, kSourceSinkMixing), {"OK", "Cancel"}},
      {"Chemical Reaction Package", command(MODULE_3DGRID, kReactions), {"OK", "Cancel"}},
      {"GCG Package", command(MODULE_3DGRID, kGcgPackage), {"OK", "Cancel"}},
      {"Transport Observation Package", command(MODULE_3DGRID, kTransportObservations), {"OK", "Cancel"}},
      {"Coordinate Transformation", command(MODULE_3DGRID, kCoordinateTransformation), {"Cancel"}},
      {"Single Point Transformation", command(MODULE_3DGRID, kSinglePoint), {"OK", "Cancel"}},
      {"Import from Database", command(MODULE_3DGRID, kDatabaseImport), {"Cancel"}},
      {"View Angle", command(MODULE_3DGRID, kViewAngle), {"OK", "Cancel"}},
      {"Window Bounds", command(MODULE_3DGRID, kWindowBounds), {"OK", "Cancel"}},
      {"Animate", command(MODULE_3DGRID, kAnimate), {"Cancel"}, false},
      {"About", command(MODULE_3DGRID, kAbout), {"OK"}},
      {"Find Cell", command(MODULE_3DGRID, kFindCell), {"OK", "Cancel"}},
      {"Find Node", command(MODULE_3DGRID, kFindNode), {"OK", "Cancel"}},
      {"Redistribute Layers", command(MODULE_3DGRID, kRedistributeLayers), {"OK", "Cancel"}},
      {"Velocity / Mass Flux Calculator", command(MODULE_3DGRID, kVelocityFlux), {"OK"}},
      {"Vector Options", command(MODULE_3DGRID, kVectorOptions), {"OK", "Cancel"}},
      {"Iso-surface Volumes", command(MODULE_3DGRID, kIsoVolumes), {"Done"}},
      {"2D Grid Contour Options", command(MODULE_2DGRID, kGrid2DContours), {"OK", "Cancel"}},
      {"2D Grid Color Ramp Options", command(MODULE_2DGRID, kGrid2DColorRamp), {"OK", "Cancel"}},
      {"2D Grid Find Cell", command(MODULE_2DGRID, kGrid2DFindCell), {"OK", "Cancel"}},
      {"MT3D Run Options", command(MODULE_3DGRID, kMt3dRunOptions), {"OK", "Cancel"}},
      {"Basic Transport Package", command(MODULE_3DGRID, kBasicTransport), {"OK", "Cancel"}},
      {"Advection Package", command(MODULE_3DGRID, kAdvection), {"OK", "Cancel"}},
      {"Dispersion Package", command(MODULE_3DGRID, kDispersion), {"OK", "Cancel"}},
      {"Well Package", command(MODULE_3DGRID, kWellPackage), {"OK", "Cancel"}},
      // The map commands below ask for a coverage with features: an arc is made once.
      {"Clean",
       [this, coverage] {
         // This function runs twice, once for each opening. The count lets only the first run make
         // the arc; without it the second would lay another along the same two points.
         if (coverage->arcs.count == 0) {
           // The two ends of a straight arc; the 2 in the call below is the number of points in
           // this array.
           const Point3d ends[2] = {{5.0, 5.0, 0.0}, {35.0, 25.0, 0.0}};
           feCreateArcFromPoints(coverage, ends, 2);
         }
         // Done before the command runs, at both openings. The map rows further down name no
         // coverage themselves and work with the one made active here.
         feSetActiveCoverage(coverage, true);
         runInModule(MODULE_MAP, kClean);
       },
       {"OK", "Cancel"}},
      {"Find Feature Object", command(MODULE_MAP, kFindFeatureObject), {"OK", "Cancel"}},
      {"Map -> 2D Grid", command(MODULE_MAP, kMapTo2DGrid), {"OK", "Cancel"}},
      {"Page Setup", command(MODULE_3DGRID, kPageSetup), {"OK", "Cancel"}},
      // Offered for selected cells.
      {"MODFLOW Source/Sink",
       [this] {
         // Repeated at each opening, so the second does not depend on the selection outlasting the
         // first dialog. The cell properties rows that follow select nothing themselves.
         seSelectGridCell(1, false, false);
         runInModule(MODULE_3DGRID, kModflowSourcesSinks);
       },
       {"OK", "Cancel"}},
      {"MODFLOW Cell Properties", command(MODULE_3DGRID, kModflowCellProperties), {"OK", "Cancel"}},
      {"MT3D Cell Properties", command(MODULE_3DGRID, kMt3dCellProperties), {"OK", "Cancel"}},
      {"MT3D Point Sources/Sinks", command(MODULE_3DGRID, kMt3dPointSources), {"OK", "Cancel"}},
      // The SEAM3D packages ask for the species of a SEAM3D definition.
      {"Biodegradation Package",
       [this] {
         // The definition has to be set up before the next line, which dereferences it. Both steps
         // run again for the second opening, which thus starts from the same default species as
         // the first.
         mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies());
         mtSetSeam3DDefaultSpecies(*mtSeam3DDefineSpecies(), mtSpecies());
         runInModule(MODULE_3DGRID, kBiodegradation);
       },
       {"OK", "Cancel"}},
      {"NAPL Dissolution Package", command(MODULE_3DGRID, kNaplDissolution), {"OK", "Cancel"}},
      {"Reductive Dechlorination Package", command(MODULE_3DGRID, kDechlorination), {"OK", "Cancel"}},
      {"Cometabolism Package",
       [this] {
         // The package's own data is set up first, since switching the package on at the start of
         // the test only sets its flag.
         mtInitializeSeam3DCometPackage();
         runInModule(MODULE_3DGRID, kCometabolism);
       },
       {"OK", "Cancel"}},
      {"MODFLOW Display Options", command(MODULE_3DGRID, kModflowDisplayOptions), {"OK", "Cancel"}},
      {"Sensitivity", command(MODULE_3DGRID, kSensitivity), {"OK", "Cancel"}},
      {"MODPATH Display Options", command(MODULE_3DGRID, kModpathDisplayOptions), {"OK", "Cancel"}},
      {"Generate Particles at Wells", command(MODULE_3DGRID, kParticlesAtWells), {"OK", "Cancel"}},
      {"MODPATH Cell Properties", command(MODULE_3DGRID, kModpathCellProperties), {"OK", "Cancel"}},
      {"Aquifer Layer Porosity", command(MODULE_3DGRID, kPorosity), {"OK", "Cancel"}},
      {"Zone Type Array", command(MODULE_3DGRID, kZoneCodes), {"OK", "Cancel"}},
      {"MT3D Model Checker", command(MODULE_3DGRID, kMt3dCheckSimulation), {"Run Check", "Done"}, false,
       [](QDialog* checker) { buttonNamed(checker, "Run Check")->click(); }},
      {"MT3D Display Options", command(MODULE_3DGRID, kMt3dDisplayOptions), {"OK", "Cancel"}},
      {"MT3D Material Properties", command(MODULE_3DGRID, kMt3dMaterials), {"OK", "Cancel"}},
      {"2D Grid Vector Options", command(MODULE_2DGRID, kGrid2DVectorOptions), {"OK", "Cancel"}},
      {"2D Grid Contour Label Options", command(MODULE_2DGRID, kGrid2DContourLabels), {"OK", "Cancel"}},
      {"2D Grid Find Node", command(MODULE_2DGRID, kGrid2DFindNode), {"OK", "Cancel"}},
      {"Map Display Options", command(MODULE_MAP, kDisplayOptions), {"OK", "Cancel"}},
      {"Map Contour Options", command(MODULE_MAP, kMapContours), {"OK", "Cancel"}},
      {"Map Contour Label Options", command(MODULE_MAP, kMapContourLabels), {"OK", "Cancel"}},
      {"Map Color Ramp Options", command(MODULE_MAP, kMapColorRamp), {"OK", "Cancel"}},
      {"MODAEM Global Options", command(MODULE_MAP, kModaemOptions), {"OK", "Cancel"}},
      {"MODAEM Display Options", command(MODULE_MAP, kModaemDisplayOptions), {"OK", "Cancel"}},
      // Offered in ortho view only; the view stays so for the rest of the list.
      {"Cell Shading Options",
       [this] {
         orSetOrthoMode(1);
         runInModule(MODULE_3DGRID, kCellShading);
       },
       {"OK", "Cancel"}},
      // Offered by a select tool with a list of objects.
      {"Select From List",
       [this] {
         // The module comes before the tool, because the tool is one of the 3D grid's. It stays
         // chosen until the end of the test puts tool 0 back.
         tnSetCurrentModule(MODULE_3DGRID);
         tnSetCurrentTool(kToolSelect3DGridMaterialZones);
         runInModule(MODULE_3DGRID, kSelectFromList);
       },
       {"OK", "Cancel"}},
  };
  // The array has a fixed length, so its rows are copied into a vector that the package and UTCHEM
  // rows can be added to.
  std::vector<dialogkind> all(std::begin(kinds), std::end(kinds));
  // The slot is not needed here, as the packages were already switched on above. Leaving out the
  // last two members makes these rows modal and without a first step.
  for (const auto& [name, id, slot] : kModflowPackageDialogs)
    all.push_back({name, command(MODULE_3DGRID, id), {"OK", "Cancel"}});
  for (const auto& [name, id] : kUtchemDialogs) {
    // The id is copied into the function that command returns, so the row does not refer back to
    // the loop.
    all.push_back({name, command(MODULE_3DGRID, id), {"OK", "Cancel"}});
    // Offered for selected cells, which the rows in other modules above cleared.
    if (std::string_view(name) == "UTCHEM Cell Properties")
      all.back().open = [this, commandId = id] {
        // The module is switched before the cell is selected; the other way round, the switch
        // could clear the selection that the command needs.
        tnSetCurrentModule(MODULE_3DGRID);
        seSelectGridCell(1, false, false);
        // commandId holds the id under a name of its own, since C++17 does not let a lambda
        // capture a structured binding such as id directly.
        runInModule(MODULE_3DGRID, commandId);
      };
  }
  // A fatal failure inside the check leaves only that check, so the loop goes on and one run
  // reports every dialog that fails, not just the first.
  for (const dialogkind& kind : all) {
    // Puts the row's name on each failure below it, including the timed wait in
    // expectDialogOpensWholeTwice, whose own message names no dialog.
    SCOPED_TRACE(kind.name);
    // That wait gives up after 40 seconds, and a row whose first opening fails this way is not
    // opened a second time.
    expectDialogOpensWholeTwice(kind.name, kind.open, kind.buttons, kind.modal, kind.firstStep);
  }
  // From here on the changes that would outlast the test are taken back, beginning with the tool
  // chosen for Select From List.
  tnSetCurrentTool(0);
  // Undoes the ortho view that the Cell Shading Options row switched on.
  orSetOrthoMode(0);
  chDeleteSimulation();
  mtDeleteSimulation();
  // The species list is held apart from the simulation's package switches and is emptied by
  // itself.
  mtSpecies().clear();
  // Removes the definition that the Biodegradation row set up, not one made at the start of the
  // test.
  mtDeleteSeam3DDefineSpecies();
  daDelete2DGridData();
}

}  // namespace
