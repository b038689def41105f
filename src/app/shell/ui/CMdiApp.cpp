/*
 * Brings the program up and takes it down. InitInstance creates the main frame and the Qt
 * services, hands them to the lower layers through global setters, lets each feature install its
 * commands, reads the switches and starts the application thread; StartUp then loads defaults,
 * template and start-up files. The layers keep raw pointers to objects owned here, so the
 * destructor withdraws those hooks before the members go. The order matters: the frame comes
 * before whatever is attached to it, and the switches are read before the thread starts.
 */
#include "app/shell/ui/CMdiApp.h"

#include <QApplication>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/borehole/ui/BoreholeModuleInstall.h"
#include "app/cad/CadModuleInstall.h"
#include "app/cad/ui/CadConversionInstall.h"
#include "app/frame/ui/CMainKVXFrame.h"
#include "app/frame/ui/FrameMenuProvider.h"
#include "app/frame/ui/MainFrameKit.h"
#include "app/gis/ui/GisMapModuleInstall.h"
#include "app/gis/ui/ShapefileModuleInstall.h"
#include "app/images/ui/ImageCommandsInstall.h"
#include "app/grid/GridModuleInstall.h"
#include "app/grid/ui/GridInterfaceInstall.h"
#include "app/horizons/ui/HorizonsModuleInstall.h"
#include "app/mesh/ui/CDlg2DMeshPoly.h"
#include "app/mesh/ui/MeshInterfaceInstall.h"
#include "app/observe/CoverageObservations.h"
#include "app/observe/ObservationPointCommands.h"
#include "app/observe/ui/MeasurementChooser.h"
#include "app/scatter/InterpolateToMesh.h"
#include "app/scatter/ui/ScatterModuleInstall.h"
#include "app/shell/ApplicationMain.h"
#include "app/shell/NewProject.h"
#include "app/shell/ProgramSettingsHost.h"
#include "app/shell/StartupOperation.h"
#include "app/shell/StartupSwitches.h"
#include "app/shell/ui/CDlgWelcomeKVX.h"
#include "app/shell/ui/ProgramPicture.h"
#include "app/animation/AnimationCommands.h"
#include "app/animation/ui/AnimateCommand.h"
#include "app/shell/ui/ProjectDataHooks.h"
#include "app/shell/ui/ProjectFileInstall.h"
#include "app/solid/ui/SolidModuleInstall.h"
#include "app/tin/ui/TinModuleInstall.h"
#include "app/reports/ui/DlgReports.h"
#include "app/transform/ui/TransformCommands.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "app/ui/graphics/QtGlyphRasterizer.h"
#include "app/xsect/ui/XSectModuleInstall.h"
#include "base/Messages.h"
#include "base/geom/DisplayNormals.h"
#include "base/io/ProgramFolders.h"
#include "base/io/TempFolder.h"
#include "core/commands/CommandRouter.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewFit.h"
#include "data/tools/items/DataSetItemCommands.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/DataSetEditors.h"
#include "data/tools/ui/DlgCCFProp.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/TreeDialogs.h"
#include "display/DisplaySwitches.h"
#include "display/LegendLists.h"
#include "display/MaterialLegendList.h"
#include "display/PlotAxes.h"
#include "display/PlotAxisList.h"
#include "display/ToolOverlays.h"
#include "display/themes/ui/DisplayThemeCommands.h"
#include "display/ui/ColorRampOptionsCommand.h"
#include "display/ui/ContourLabelOptionsCommand.h"
#include "display/ui/ContourOptionsCommand.h"
#include "display/ui/DisplayOptionsCommand.h"
#include "display/ui/VectorOptionsCommand.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/ToolSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ui/SelectFromListCommand.h"
#include "geom/scatter/ScatterModule.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/TinDisplayLists.h"
#include "geom/tin/TinModule.h"
#include "gis/coords/LatLonFolder.h"
#include "io/datafiles/deletion/MapDataDeletion.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/targets/TargetSettings.h"
#include "map/conmod/ConceptModelCommands.h"
#include "map/conmod/ui/CDlgFPropMesh.h"
#include "map/autobuild/ui/AutoBuildCommand.h"
#include "map/conmod/ui/ConceptModelDialogs.h"
#include "models/adh/AdhMenu.h"
#include "models/adh/ui/AdhDialogCommands.h"
#include "models/femwater/coveragemapto/ui/CoverageMapToCommands.h"
#include "models/femwater/maptomesh/ui/MapToMeshModelCommand.h"
#include "models/femwater/maptomesh/ui/MeshMapCommands.h"
#include "models/observations/CalibrationTargets.h"
#include "map/conmod/SimulatorServices.h"
#include "map/display/MapDisplaySettings.h"
#include "edit/drawing/DrawingCreation.h"
#include "edit/drawing/ui/DrawingAttributeDialogs.h"
#include "map/features/ui/CoverageModuleInstall.h"
#include "models/modflow/mapcells/CellsInfo.h"
#include "models/modflow/packages/ui/BarrierCommands.h"
#include "models/modflow/packages/ui/SourcesSinksCommand.h"
#include "models/modflow/maptomf/FlowPropertyColumns.h"
#include "models/modflow/maptomf/ui/MapToModflowCommand.h"
#include "models/mt3d/maptransport/ui/MapToTransportCommand.h"
#include "models/modflow/solution/ui/FlowBudgetCommand.h"
#include "models/modflow/activation/ui/ActivateCellsCommand.h"
#include "models/modflow/featuretable/ui/FeatureAttributeTable.h"
#include "models/modflow/packages/ui/LakeCommands.h"
#include "models/modflow/packages/ui/PackageCommands.h"
#include "models/mt3d/ui/TransportCommands.h"
#include "models/modflow/simulation/ui/ModflowCommands.h"
#include "models/art3d/ui/Art3dCommands.h"
#include "models/modaem/ui/ModaemCommands.h"
#include "models/modpath/data/ui/ModpathCommands.h"
#include "models/seep2d/ui/Seep2dCommands.h"
#include "models/utchem/ui/UtchemCommands.h"
#include "models/wash123d/ui/WashCommands.h"
#include "models/femwater/FemwaterInitialConditions.h"
#include "models/femwater/ui/FemwaterCommands.h"
#include "models/observations/FlowObservationFiles.h"
#include "platform/Profile.h"
#include "platform/ui/QtUserInterface.h"
#include "plots/flow/FlowPlotClasses.h"
#include "plots/flow/ui/FlowPlotDataOptions.h"
#include "plots/observe/ui/CDlgPlotWizObserve2.h"
#include "plots/widget/ui/PlotWindows.h"
#include "uikit/ui/DlgShadingOpts.h"
#include "uikit/ui/QtFolderAsker.h"
#include "wingui/dialogs/ui/QtFileNameAsker.h"
#include "wingui/dialogs/ui/QtQuestionAsker.h"
#include "wingui/dialogs/ui/QuestionUserInterface.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Lighting.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/draw/ui/QtScreenSize.h"
#include "wingui/draw/ui/QtTrackWindow.h"
#include "wingui/events/EventQueue.h"
#include "wingui/legacy/HelpFile.h"
#include "wingui/legacy/ProgramInformation.h"
#include "wingui/legacy/ui/ApplicationTitle.h"
#include "wingui/legacy/ui/LegacyDialogFactory.h"
#include "wingui/legacy/ui/LegacyPropertySheetWindow.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/os/TempFolder.h"
#include "wingui/os/ui/QtDesktop.h"
#include "wingui/output/MenuPrompts.h"
#include "wingui/output/PrintWindow.h"
#include "wingui/output/ui/FilmPlayerWindow.h"
#include "wingui/output/ui/PopupMenus.h"
#include "wingui/output/ui/PrintWindow.h"
#include "wingui/startup/LayerStartup.h"
#include "wingui/ui/QtGuiThreadCaller.h"
#include "wingui/windows/WindowRecords.h"

namespace {

// The project-modified bits that loading the defaults and the template may have set.
constexpr unsigned kStartupClearedFlags = 1855;

// Map data go in their own step. A new project empties the explorer last, once every owner has taken its nodes away.
// The tree belongs to the UI thread; the deletion may run on the application thread.
void registerTreeDeletion() {
  // The initialiser of a function-local static runs once per process, so calling this again cannot
  // register the same deletions twice.
  static const bool registered = [] {
    // The first hook reports how many coverages there are, the second removes them. Passing them
    // in keeps the deletion code from calling the coverage list directly.
    daSetCoverageHooks({[] { return feCoverageList.count; },
                        [] {
                          feDeleteAllCoverages(nullptr);
                          // The list is reset only after its coverages are deleted, since
                          // resetting first could lose track of what still has to be removed.
                          feResetCoverageList(nullptr, false);
                        }});
    daRegisterDeletion(DeletionStep::MapData, [](int) { daDeleteAllMapData(); });
    // The step may be reached on the application thread, so the reset is handed to the thread that
    // owns the tree.
    daRegisterDeletion(DeletionStep::ProjectTree, [](int) { ouRunInGuiThread(ptResetTree); });
    return true;
  }();
  (void)registered;
}

// A new project starts with no printer chosen for its page layout and no prompts of commands
// that were added to the menus at run time.
void registerLayerResets() {
  static const bool registered = [] {
    // Both resets touch user-interface state, so they travel to the UI thread together in one
    // call.
    daRegisterDeletion(DeletionStep::SettingsTable, [](int) {
      ouRunInGuiThread([] {
        drResetPrintLayout();
        wnResetMenuPrompts();
      });
    });
    return true;
  }();
  (void)registered;
}

// Returns to the folder that the frame's savePlacement stored under "startdir" at the last close.
// Without an entry, as on a first start, the current folder stays. The error_code overload is used
// so that a folder deleted or unmounted since then doesn't throw and end the start-up; the folder
// is then simply left unchanged.
void changeToStartFolder() {
  const std::string folder = ouGetProfileString("MainFrame", "startdir", "");
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::current_path(folder, ignored);
}

}  // namespace

CMdiApp::CMdiApp() = default;

// The body runs before the members are destroyed, so each global pointer to one of them is cleared
// while its object still exists. It also has to cope with an InitInstance that never ran, hence
// the tests on the owning pointers.
CMdiApp::~CMdiApp() {
  if (!wnIsStopped()) {
    // The session ends with the application thread still running: calls to this thread would find
    // it gone, so they are cut off before the thread is told to end and is joined.
    ouSetGuiThreadCaller(nullptr);
    setUserInterface(nullptr);
    // Closing is announced before the shutdown call, which waits for the thread to end.
    wnSetClosing(true);
    wnShutdown();
  }
  tnSetModuleSwitchHost(nullptr);
  ptSetModuleSwitchRoutine(nullptr);
  ioSetTempFolderSource({});
  utSetProgressWindow(nullptr);
  // Removed only if it is still the installed interface, so one that somebody else has set since
  // is left in place. The glyph rasterizer below is treated the same way.
  if (questions_ && &userInterface() == questions_.get()) setUserInterface(nullptr);
  if (asker_) setQuestionAsker(nullptr);
  setFileNameAsker(nullptr);
  drInstallFilmPlayer(nullptr);
  ouSetMenuProvider(nullptr);
  setFolderAsker(nullptr);
  if (kit_) setKitFrame(nullptr);
  if (glyphs_ && drGetGlyphRasterizer() == glyphs_.get()) drSetGlyphRasterizer(nullptr);
}

// Runs on the UI thread and returns false only if the application thread cannot be started or
// StartUp fails. The steps before wnStartup therefore run without a second thread.
bool CMdiApp::InitInstance(const std::vector<std::string>& arguments) {
  // Halving the clock makes the seed change every two seconds: times 1000 and 1001 both give 500.
  std::srand(static_cast<unsigned>(std::time(nullptr) >> 1));
  ouSetArguments(arguments);
  caller_ = std::make_unique<QtGuiThreadCaller>();
  glyphs_ = std::make_unique<QtGlyphRasterizer>();
  drSetGlyphRasterizer(glyphs_.get());
  kitInstallLightingDialog();
  wnInstallQtTracking();
  drInstallQtScreenSize();
  maSetZMagnificationSource(maGetZMagnification);

  QApplication::setWindowIcon(programIcon());
  // The frame comes first because the desktop, the user interface, the menus and the plot windows
  // below all take a pointer to it or to its MDI area.
  frame_ = std::make_unique<CMainKVXFrame>();
  ouInstallQtDesktop(frame_.get());
  ui_ = std::make_unique<QtUserInterface>(frame_.get());
  // These callbacks capture the raw frame pointer, so the frame must stay alive for as long as any
  // of them can be called.
  ui_->titleUpdater = [frame = frame_.get()] { frame->updateTitle(); };
  ui_->statusMessage = [frame = frame_.get()](const std::string& text, int kind) {
    frame->ShowProgramStatus(text, kind);
  };
  // A prompt with its own text skips the menu lookup, so id 0 serves only as the remembered last
  // id. The frame doesn't show it while a program message is up.
  ui_->statusPrompt = [frame = frame_.get()](const std::string& text) { frame->SetMessageString(0, &text); };
  ui_->drawingFlusher = [frame = frame_.get()] { frame->graphicsWindow()->graphics().update(); };
  // The question interface wraps ui_ and is the one installed globally, while progress goes
  // straight to ui_. The wrapper holds on to ui_, so ui_ must be created first.
  questions_ = std::make_unique<QuestionUserInterface>(*ui_);
  setUserInterface(questions_.get());
  utSetProgressWindow(ui_.get());
  asker_ = std::make_unique<QtQuestionAsker>();
  setQuestionAsker(asker_.get());
  kit_ = std::make_unique<MainFrameKit>();
  setKitFrame(kit_.get());
  ptInstallTreeDialogs();
  fnInstallDataSetEditors();
  // Both commands share one routine that tells them apart by id. The id is captured by value
  // because the loop variable is gone when the handler runs.
  for (int id : {CMD_DATASET_PROPERTIES, CMD_DATASET_VIEW_VALUES})
    cmSetCommandHandler(id, [id] { fnRunDataSetItemCommand(id); });
  fnInstallCcfValuesDialog();
  daInstallProjectDataHooks();
  cnInstallContourLabelOptionsCommand();
  cnInstallContourOptionsCommand();
  dpInstallColorRampOptionsCommand();
  dpRegisterPlotAxesExtents();
  dpInstallPlotAxisList();
  dpInstallLegendLists();
  mlInstallMaterialLegendList();
  tnInstallTinModule();
  tnInstallTinInterface();
  edInstallEditCommands();
  ewInstallRedrawRefresh();
  edInstallSelectFromListCommand();
  scInstallScatterModule();
  scInstallScatterInterface();
  giInstallShapefileModule();
  giInstallGisMapModule();
  imInstallImageModule();
  fdiInstallGridModule();
  fdiInstallGridInterface();
  fcInstallConceptualModels();
  fcInstallConceptModelDialogs();
  fcInstallAutoBuildCommand();
  fcSetCalibrationTargetRoutines({TargetIntervalFromStdDev, TargetStdDevFromInterval});
  obInstallTargetSettings();
  // Adapts the signatures: the hook passes the polygon by reference, the mesh editor takes a
  // pointer.
  fcSetPolygonMeshOptionsEditor([](fpolyrec& polygon) { return meEditMeshPolygons(&polygon); });
  feInstallMapDisplaySettings();
  feInstallCoverageModule();
  // The map code and the selection code each have their own hook for this, and both get the same
  // routine, so the files are deleted alike from either side.
  fcSetFlowObservationFilesDeletion(obDeleteFlowObsFiles);
  seSetFlowObservationFilesDeletion(obDeleteFlowObsFiles);
  fcSetCellsInfoCopy(mfCopyCellsInfo);
  fcSetFlowPropertySource(mfFlowPropertyStartValue);
  mwInstallDrawingTools();
  mwInstallDrawingAttributeDialogs();
  obInstallObservationPlots();
  obInstallObservationPointCommands();
  obInstallMeasurementChooserDialog();
  plInstallObservationDataOptions();
  plRegisterFlowPlots();
  plInstallFlowDataOptions();
  mfInstallModflowCommands();
  mpInstallModpathCommands();
  aemInstallModaemCommands();
  mtInstallTransportCommands();
  chInstallUtchemCommands();
  artInstallArt3dCommands();
  fwInstallFemwaterCommands();
  // The interpolation's arguments are bound here, so the FEMWATER commands can start it through a
  // hook without parameters.
  fwSetScatterToMeshInterpolation([] { scInterpolateFromScatteredDataToNodelist(true, 6, SCATTER_KIND_2D, false, true); });
  spInstallSeep2DCommands();
  adInstallAdhCommands();
  adInstallAdhDialogCommands();
  wsInstallWash123dCommands();
  mfInstallPackageCommands();
  mfInstallBarrierCommands();
  mfInstallLakeCommands();
  mfInstallSourcesSinksCommand();
  mfInstallMapToModflowCommand();
  mtInstallMapToMt3dCommand();
  fmInstallMapToMeshModelCommand();
  fmInstallCoverageMapToCommands();
  fmInstallMeshMapCommands();
  mfInstallFlowBudgetCommand();
  mfInstallActivateCellsCommand();
  mfInstallFeatureAttributeTable();
  lnInstallModelRunDispatch();
  bhInstallBoreholeModule();
  bhInstallHorizonsConversions();
  daInstallProjectFiles();
  dxInstallCadModule();
  dxInstallCadConversionCommands();
  arInstallVectorOptionsCommand();
  dpInstallDisplayThemeCommands();
  dpInstallDisplayOptionsCommand();
  tnInstallTinDisplay();
  meInstallMeshInterface();
  soInstallSolidModule();
  xsInstallXSectionModule();
  flInstallAnimationCommands();
  flInstallAnimateCommand();
  ptInstallTransformCommands();
  ptInstallReportsCommand();
  dpInstallHighlightSteps();
  wnInstallFileDialogs();
  kitInstallFolderChooser();
  drSetPrinterAccess(drQtPrinterAccess());
  // The provider belongs to the frame, not to this class, and the destructor takes it out again
  // before the frame goes.
  ouSetMenuProvider(&frame_->menuProvider());
  plInstallPlotWindows(frame_.get(), frame_->mdiArea());
  wnInstallLegacyDialogs(frame_.get(), frame_->mdiArea());
  drInstallFilmPlayer(frame_->mdiArea());
  wnInstallPropertySheets(frame_.get());
  // Read with the frame's creation, so a wrong switch is told in a box, and before the application
  // thread exists.
  ReadStartupSwitches(arguments);
  // Follows the switches because reading them also loads the preferences that the frame now has to
  // apply.
  frame_->preferencesChanged();
  // The function itself is passed, not its present result, so the folder is asked for when it is
  // needed.
  ioSetTempFolderSource(ouGetTempDirectory);
  // The frame calls this only after a close request has been accepted; refusing to save keeps the
  // event loop running.
  frame_->onClosed = [] { QCoreApplication::quit(); };
  tnSetModuleSwitchHost(frame_.get());
  // The first follower runs on a change of module, the second on a change of tool. They keep
  // selection, explorer and overlays in step without the switching code knowing about them.
  tnSetSwitchFollowers(
      [](int module) {
        seUnselectAll();
        // The preference is read at each switch, so a change to it takes effect without a restart.
        if (prefsrec().general.scrollTreeOnModuleChange) ptEnsureItemVisible(ptGetModuleRoot(module));
      },
      [](int previousTool, int tool) {
        seFollowToolChange(previousTool, tool);
        dpSetOverlayTool(tool);
        // The coverages draw the arc vertices for some tools only.
        if (dpToolShowsVertices(previousTool) != dpToolShowsVertices(tool)) drRequestRedraw(0);
      });
  // Switches asked for by the explorer go through the same routine as others, so the host and the
  // followers above hear of them too.
  ptSetModuleSwitchRoutine(tnSetCurrentModule);
  registerTreeDeletion();
  registerLayerResets();
  wnResetTables();
  frame_->attachGraphicsWindow();

  changeToStartFolder();
  wnAddProgramInformation({"KVX", "kvx60.chm", 0});
  wnSetApplicationTitle(frame_.get());
  // The frame is shown before the thread starts, because from then on the thread may ask the
  // frame, as its host, to hide or close.
  frame_->show();
  // ApplicationMain is the thread's entry point and the frame its host, whose calls from that
  // thread are queued to this one. If the start fails, no project data is loaded.
  if (!wnStartup(frame_.get(), ApplicationMain)) return false;
  return StartUp();
}

// Builds the initial project in layers: defaults first, then the template on top, then the module,
// the view and finally the files named on the command line. It runs with the frame visible and the
// application thread already started.
bool CMdiApp::StartUp() {
  shInstallSettingsHost();
  LoadDefaults(2, "", -1);
  daInitLatLonFolder();
  OpenStartupTemplate();
  SetStartModule();
  // The switch tells the frame only of a change; the first menu and palette are loaded either way.
  frame_->moduleChanged(tnGetCurrentModule());
  drSetCurrentGraphicsWindow(0, -1);
  maResetView();
  drSetLighting(1, 0, 0, 1, 0.3, 0.7f, 0.1f);
  // Fits the view once the template is in, so that whatever it brought counts towards the extents.
  FrameAllData(0, 0);
  // Loading defaults and template isn't the user's work, so their marks are wiped. 1855 is 1024 +
  // 512 + 256 + 63, that is bits 0 to 5 and 8 to 10; bits 6 and 7 and those above 10 are left as
  // they are. This has to come before the start-up files are opened, so that changes made by them
  // stay marked.
  setProjectModifiedFlags(kStartupClearedFlags, 0);
  ouSetHelpFile(frameHelpFilePath());
  // Modal, so the start-up files wait until the user has closed it.
  ShowWelcomeDialog(frame_.get());
  OpenStartupFiles();
  // Comes last so that the title reflects the project as the start-up files left it.
  daUpdateWindowTitle();
  return true;
}
