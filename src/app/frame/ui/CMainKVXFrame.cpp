#include "app/frame/ui/CMainKVXFrame.h"

#include <QApplication>
#include <QChildEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/frame/ui/CommandActions.h"
#include "app/frame/ui/DataSetCommands.h"
#include "app/frame/ui/ExplorerItemCommands.h"
#include "app/frame/ui/FrameMenuProvider.h"
#include "app/frame/ui/MainFrameKit.h"
#include "app/frame/ui/MainGraphicsHost.h"
#include "app/frame/ui/MaterialCommands.h"
#include "app/frame/ui/MiniGrid.h"
#include "app/frame/ui/OutputCommands.h"
#include "app/frame/ui/PlotCommands.h"
#include "app/frame/ui/RecentFileMenu.h"
#include "app/frame/ui/ViewCommands.h"
#include "app/shell/ApplicationMain.h"
#include "app/shell/ui/CDlgAboutKVX.h"
#include "app/shell/ui/CDlgWelcomeKVX.h"
#include "platform/BusyState.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/CommandTable.h"
#include "core/commands/MainMenus.h"
#include "core/commands/PopupMenus.h"
#include "core/commands/ToolBars.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/FrameBars.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/ui/DlgTimeStepKVX.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "display/DxfRecorder.h"
#include "edit/selection/CursorMoves.h"
#include "edit/tools/CursorReadout.h"
#include "edit/tools/ToolDispatch.h"
#include "edit/tools/ui/CEditWindowXYZFBar.h"
#include "gis/images/ImageList.h"
#include "plots/widget/ui/PlotWindows.h"
#include "uikit/ui/DlgUnits.h"
#include "uikit/ui/SizingControlBarCFZELT.h"
#include "wingui/events/EventQueue.h"
#include "wingui/legacy/ui/DialogHelp.h"
#include "wingui/output/MainFrameRequests.h"
#include "wingui/output/MenuCallbacks.h"
#include "wingui/output/ui/MenuPositions.h"
#include "wingui/output/ui/PopupMenus.h"
#include "wingui/startup/LayerStartup.h"

namespace {

constexpr int kEditXyzfBar = 37835;
constexpr int kExit = 37440, kPreferences = 37348, kUnits = 37361;
constexpr int kHelp = 37728, kQuickTour = 37727, kAbout = 37729;
constexpr int kSelectObjects = 37981, kOrthoModeButton = 38270;
constexpr int kIdleUpdateMs = 250;
constexpr int kTileSecondWindowMs = 150;
constexpr QPoint kModuleBarFloatPoint(250, 60);

Qt::ToolBarArea areaOf(ToolBarPlace place) {
  switch (place) {
    case ToolBarPlace::Left: return Qt::LeftToolBarArea;
    case ToolBarPlace::Bottom: return Qt::BottomToolBarArea;
    case ToolBarPlace::Top:
    case ToolBarPlace::Floating: return Qt::TopToolBarArea;
  }
  return Qt::TopToolBarArea;
}

QDockWidget* makePane(QDockWidget* pane, const QString& name) {
  pane->setObjectName(name);
  pane->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  return pane;
}

constexpr int kLastMainMenuNumber = 999;

// The explorer's menu-resource commands take the one way of every command.
void routeExplorerCommand(int id) { cmRunCommand(id); }

// A menu command the frame has no handler for belongs to the application thread, which knows menu
// items by place: it gets the legacy menu event of the item's pop-up number and position.
void postLegacyMenuCommand(int id) {
  int popup = -1, position = -1;
  if (ouFindMenuPosition(&id, &popup, &position, true, nullptr)) wnPostMenuSelection(popup, position);
}

}  // namespace

CMainKVXFrame::CMainKVXFrame()
    : mdi_(new QMdiArea(this)),
      actions_(new CommandActions(this, [this](int id) { return routeCommand(id); })),
      menus_(std::make_unique<FrameMenuProvider>(this, actions_)) {
  setObjectName("MainKVXFrame");
  setCentralWidget(mdi_);
  mdi_->viewport()->installEventFilter(this);
  recentFiles_ = new RecentFileMenu(this, [this](const std::function<void()>& open) { return runCommand(open); });
  actions_->setHoverHandler([this](int id) { SetMessageString(id, nullptr); });
  createGraphicsWindow();
  createToolBars();
  createPanes();
  restoreBarState();
  registerFrameCommands();
  ptSetCommandRouter(routeExplorerCommand);
  installFrameRequests();
  auto* idle = new QTimer(this);
  connect(idle, &QTimer::timeout, actions_, &CommandActions::updateCommands);
  idle->start(kIdleUpdateMs);
}

CMainKVXFrame::~CMainKVXFrame() {
  ouSetMainFrameRoutines({});
  SetFrameBarRoutines({});
  // The layer's record of window 0 must not outlive the window.
  if (windowrec* record = wnFindWindowRecordByHandle(graphicsHost_.get())) wnDestroyWindowRecord(record);
  tnSetModuleSwitchHost(nullptr);
  edSetToolContextMenuHost({});
  edSetCursorMovedHandler({});
  ptSetCommandRouter(nullptr);
  removeViewCommands();
  removeOutputCommands();
  removePlotCommands();
  removeDataSetCommands();
  removeExplorerItemCommands();
  for (const ToolBarDef& bar : cmFrameToolBars()) cmRemoveCommandHandler(bar.viewCommand);
  for (int id : {kEditXyzfBar, kExit, kPreferences, kUnits, kHelp, kQuickTour, kAbout}) cmRemoveCommandHandler(id);
  SetPreferencesAppliedHook(nullptr);
}

QToolBar* CMainKVXFrame::toolBar(const std::string& name) const {
  const auto found = bars_.find(name);
  return found == bars_.end() ? nullptr : found->second;
}

void CMainKVXFrame::setExplorerWidget(QWidget* explorer) { explorer_->setWidget(explorer); }

void CMainKVXFrame::preferencesChanged() {
  // The image import asks about pyramids as the preference now says; its last answer stays.
  bool build = false, ask = false;
  imGetPyramidOptions(build, ask);
  imSetPyramidOptions(build, prefsrec().images.askToBuildPyramids, nullptr);
  dxFollowCadPointPreference();
}

void CMainKVXFrame::createGraphicsWindow() {
  graphics_ = new CMainGraphicsWindow;
  graphics_->setPointInfoSource([](int x, int y) {
    GraphicsPointInfo shown;
    if (tnGetCurrentTool() == kToolPan || tnGetCurrentTool() == kToolRotate) return shown;
    CursorInfo info;
    ewGetCursorInfo(true, info, x, y);
    if (info.hasX) shown.x = info.x;
    if (info.hasY) shown.y = info.y;
    if (info.hasZ) shown.z = info.z;
    if (info.hasF) shown.function = info.f;
    if (info.hasId) shown.id = info.id;
    if (info.hasI) shown.i = info.i;
    if (info.hasJ) shown.j = info.j;
    if (info.hasK) shown.k = info.k;
    return shown;
  });
  edSetCursorMovedHandler([this](int x, int y) { graphics_->UpdateCoordinatePanes(x, y); });
  graphicsChild_ = mdi_->addSubWindow(graphics_);
  graphicsChild_->setWindowTitle("Main Graphics Window");
  graphicsChild_->showMaximized();
  graphicsHost_ = std::make_unique<MainGraphicsHost>(graphicsChild_, graphics_);
  // Logging out asks about unsaved changes as closing the main graphics window does; the session
  // is held back until the program has quit.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (wnIsStopped() || wnIsClosing() || !manager.allowsInteraction()) return;
    const bool mayEnd = graphics_->graphics().QueryEndSession();
    manager.release();
    if (!mayEnd) manager.cancel();
  });
  auto& surface = graphics_->graphics();
  surface.setContextMenuPolicy(Qt::CustomContextMenu);
  // A right click goes to the current tool, which opens the pop-up of what lies under the cursor; the
  // view tools and a tool no module claims open none.
  connect(&surface, &QWidget::customContextMenuRequested, this, [&surface](const QPoint& point) {
    const Qt::KeyboardModifiers keys = QApplication::keyboardModifiers();
    const int flags = MK_RBUTTON_FLAG | ((keys & Qt::ShiftModifier) ? MK_SHIFT_FLAG : 0) |
                      ((keys & Qt::ControlModifier) ? MK_CONTROL_FLAG : 0);
    static_cast<CMainGraphicsSurface&>(surface).runToolContextMenuClick(flags, point);
  });
  edSetToolContextMenuHost([this, &surface](int menu, int x, int y, const std::vector<int>& removed) {
    const QPoint at = surface.mapToGlobal(QPoint(x, y));
    ouTrackPopupMenu(menu, graphics_, at.x(), at.y(), false, removed);
  });
}

void CMainKVXFrame::attachGraphicsWindow() { wnAttachGraphicsWindow(0, graphicsHost_.get()); }

void CMainKVXFrame::createToolBars() {
  for (const ToolBarDef& def : cmFrameToolBars()) {
    auto* bar = new QToolBar(QString::fromStdString(def.caption), this);
    bar->setObjectName(QString::fromStdString(def.name));
    bar->setIconSize(QSize(24, 24));
    fillToolBar(bar, def);
    addToolBar(areaOf(def.place), bar);
    bar->setVisible(def.shownAtStart);
    bars_[def.name] = bar;
    registerBarToggle(def.viewCommand, bar, def.place == ToolBarPlace::Floating, areaOf(def.place));
    if (def.name == "TB_MACROS") {
      // The coordinate bar's place is next to the macros; it is shown from the start and docks
      // only at the top or the bottom.
      coordinateBar_ = new QToolBar("XYZF Bar", this);
      coordinateBar_->setObjectName("EditXYZF");
      coordinateBar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
      coordinateBar_->addWidget(new CEditWindowXYZFBar(coordinateBar_));
      addToolBar(Qt::TopToolBarArea, coordinateBar_);
      registerBarToggle(kEditXyzfBar, coordinateBar_, false, Qt::TopToolBarArea);
    }
  }
  addDropDown(kSelectObjects, kPopupSelectObjects);
  addDropDown(kOrthoModeButton, kPopupViewMode);
}

void CMainKVXFrame::fillToolBar(QToolBar* bar, const ToolBarDef& def) {
  bar->clear();
  for (const ToolButtonDef& button : def.buttons) {
    if (button.id == 0)
      bar->addSeparator();
    else
      bar->addAction(toolButtonAction(button));
  }
}

QAction* CMainKVXFrame::toolButtonAction(const ToolButtonDef& button) {
  QAction* action = actions_->command(button.id);
  // The button's own tip: the command's first menu text may read otherwise ("Select Arc" for "Select Arcs").
  if (*button.tip) action->setToolTip(QString::fromUtf8(button.tip));
  return action;
}

void CMainKVXFrame::addDropDown(int button, int menuNumber) {
  auto* menu = new QMenu(this);
  actions_->fillMenu(menu, *cmPopupMenu(menuNumber), true);
  QAction* action = actions_->command(button);
  action->setMenu(menu);
  // A button made before its action had the menu would open it only when held down: it gets its
  // arrow now, as the buttons a later fill makes get it of themselves.
  for (const auto& [name, bar] : bars_)
    if (auto* made = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
      made->setPopupMode(QToolButton::MenuButtonPopup);
}

void CMainKVXFrame::createPanes() {
  // The explorer and the time steps sit in captioned docking bars; the Mini Grid is a plain bar.
  auto* explorer = new CSizingControlBarCFZELT("Project Explorer", this);
  auto* timeSteps = new CSizingControlBarCFZELT("Time Step Window", this);
  explorer->SetCaptionMode(true);
  timeSteps->SetCaptionMode(true);
  explorer_ = makePane(explorer, "ProjectExplorer");
  timeSteps_ = makePane(timeSteps, "TimeStepWindow");
  miniGrid_ = makePane(new QDockWidget("Mini Grid", this), "MiniGrid");
  miniGrid_->setAllowedAreas(Qt::AllDockWidgetAreas);
  miniGridBar_ = new CMiniGrid(miniGrid_);
  miniGrid_->setWidget(miniGridBar_);
  explorerTree_ = new CDlgTreeKVX(explorer_);
  setExplorerWidget(explorerTree_);
  // The time-step window shows and hides its pane itself, so it is made inside it.
  timeStepWindow_ = new CDlgTimeStepKVX(timeSteps_);
  timeSteps_->setWidget(timeStepWindow_);
  addDockWidget(Qt::LeftDockWidgetArea, explorer_);
  splitDockWidget(explorer_, timeSteps_, Qt::Vertical);
  addDockWidget(Qt::LeftDockWidgetArea, miniGrid_);
  resizeDocks({explorer_}, {257}, Qt::Horizontal);
  resizeDocks({explorer_}, {300}, Qt::Vertical);
  timeSteps_->hide();
  miniGrid_->hide();
}

void CMainKVXFrame::showPane(bool show, int which) {
  (which == kTimeStepPane ? timeSteps_ : miniGrid_)->setVisible(show);
}

void CMainKVXFrame::registerBarToggle(int id, QToolBar* bar, bool floatWhenShown, Qt::ToolBarArea home) {
  if (id == 0) return;
  cmSetCommandHandler(id, [this, bar, floatWhenShown, home] {
    const bool show = bar->isHidden();
    // A module tool bar comes up floating near the frame's upper left corner; any other bar the
    // user floated comes back docked on its own side.
    if (show && floatWhenShown)
      floatToolBar(bar, kModuleBarFloatPoint);
    else if (show && bar->isFloating())
      addToolBar(home, bar);
    bar->setVisible(show);
  });
  cmSetEnableRule(id, [] { return true; });
  cmSetCheckRule(id, [bar] { return !bar->isHidden(); });
}

void CMainKVXFrame::floatToolBar(QToolBar* bar, QPoint clientPoint) {
  // The tool bar's own floating state: a frameless tool window that the dock layout skips and that
  // the user can drag back onto a dock bar.
  bar->hide();
  bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  bar->adjustSize();
  bar->move(mapToGlobal(clientPoint));
}

void CMainKVXFrame::registerFrameCommands() {
  // Forced: a quit request chosen as the application thread's wait ends is kept for its next wait.
  cmSetCommandHandler(kExit, [] { wnPostMenuSelection(0, kExitMenuItem, true); });
  cmSetCommandHandler(kPreferences, [this] { EditPreferences(-1, this); });
  SetPreferencesAppliedHook([this] { preferencesChanged(); });
  cmSetEnableRule(kPreferences, [] { return true; });
  cmSetCommandHandler(kUnits, [] { gnDoUnitsDialog(); });
  cmSetEnableRule(kUnits, [] { return true; });
  cmSetCommandHandler(kHelp, [] { openFrameHelp(frameHelpFilePath()); });
  cmSetCommandHandler(kQuickTour, [] { wnShowHelpTopic(kQuickTourHelpTopic); });
  cmSetCommandHandler(kAbout, [this] {
    // With Shift held the box stays shut; the command only waits while Escape is held down.
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
      while (ouEscapePressed()) QCoreApplication::processEvents();
      return;
    }
    ShowAboutBox(this);
  });
  registerViewCommands();
  registerOutputCommands(&graphics_->graphics(), this);
  registerPlotCommands();
  registerDataSetCommands();
  registerExplorerItemCommands();
  registerMaterialCommands();
}

void CMainKVXFrame::takeFocusFromBars() {
  // A pending edit in the coordinate bar or the explorer is applied before the command runs.
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  if (coordinateBar_->isAncestorOf(focus) || explorer_->isAncestorOf(focus)) focus->clearFocus();
}

bool CMainKVXFrame::routeCommand(int id) {
  takeFocusFromBars();
  switch (id) {
    case kCommandCascade: return runCommand([this] { mdi_->cascadeSubWindows(); });
    case kCommandTile: return runCommand([this] { mdi_->tileSubWindows(); });
    case kCommandTileHorizontally: return runCommand([this] { tileHorizontally(); });
    default:
      if (cmCommandIsHandled(id)) return cmRunCommand(id);
      return runCommand([id] {
        if (!ouRunMenuCallback(id)) postLegacyMenuCommand(id);
      });
  }
}

void CMainKVXFrame::installFrameRequests() {
  ouMainFrameRoutines routines;
  routines.loadMainMenu = [this](int number) { return LoadMainMenu(number); };
  routines.showModuleToolBar = [this](int number) { return ShowModuleToolBar(number); };
  routines.title = [this] { return windowTitle().toStdString(); };
  routines.setTitle = [this](const std::string& title) { setWindowTitle(QString::fromStdString(title)); };
  routines.setTimerRoutine = [this](std::function<void()> routine) { SetTimerRoutine(std::move(routine)); };
  routines.activePlotWindow = [this](int* registryId) { return ActivePlotWindow(registryId); };
  ouSetMainFrameRoutines(std::move(routines));
  FrameBarRoutines bars;
  bars.frame = this;
  bars.refreshMiniGrid = [this] { miniGridBar_->RefreshMiniGrid(); };
  bars.redrawMiniGridPicture = [this] { miniGridBar_->canvas()->repaint(); };
  bars.showPane = [this](bool show, int which) { showPane(show, which); };
  bars.setGridToolBarVariant = [this](int variant) { SwapGridPalette(variant); };
  SetFrameBarRoutines(std::move(bars));
}

int CMainKVXFrame::ActivePlotWindow(int* registryId) const {
  // The current child, not the active one: the answer holds while another application has the focus.
  const CPlotHost* plot = dynamic_cast<CPlotWindow*>(mdi_->currentSubWindow());
  if (!plot) plot = dynamic_cast<CPlotWindowTop*>(QApplication::activeWindow());
  *registryId = -1;
  if (!plot || !plot->isShown() || plot->RegistryId() == -1) return 0;
  *registryId = plot->RegistryId();
  return plot->PlotId();
}

bool CMainKVXFrame::eventFilter(QObject* watched, QEvent* event) {
  // Only a plot window tiles: a film loop, a legacy dialog or another graphics window keeps the place it
  // was opened at.
  if (watched == mdi_->viewport() && event->type() == QEvent::ChildAdded &&
      dynamic_cast<CPlotWindow*>(static_cast<QChildEvent*>(event)->child())) {
    // Counted once the area has listed the window; tiled a moment later, once it has its place.
    QTimer::singleShot(0, this, [this] {
      if (mdi_->subWindowList().size() != 2) return;
      QTimer::singleShot(kTileSecondWindowMs, this, [this] {
        const QMdiSubWindow* active = mdi_->activeSubWindow();
        if (!active || !active->isMaximized()) tileHorizontally();
      });
    });
  }
  return CMainFrame::eventFilter(watched, event);
}

void CMainKVXFrame::tileHorizontally() {
  const auto windows = mdi_->subWindowList();
  if (windows.isEmpty()) return;
  const int height = mdi_->viewport()->height() / static_cast<int>(windows.size());
  int top = 0;
  for (QMdiSubWindow* window : windows) {
    window->showNormal();
    window->setGeometry(0, top, mdi_->viewport()->width(), height);
    top += height;
  }
}

int CMainKVXFrame::LoadMainMenu(int number) {
  const MenuNode* menu = number >= 0 && number <= kLastMainMenuNumber ? cmMainMenu(number) : nullptr;
  if (!menu) return 1;
  auto* bar = new QMenuBar(this);
  for (const MenuNode& popup : menu->items) actions_->fillMenu(bar->addMenu(QString::fromStdString(popup.text)), popup, true);
  actions_->showKeyLabels(bar);
  CommandActions::showItemPictures(bar);
  setMenuBar(bar);
  ouSetSavedMenu(bar);
  currentMainMenu_ = number;
  // The File menu comes first in every main menu.
  recentFiles_->attach(bar->actions().isEmpty() ? nullptr : bar->actions().first()->menu());
  return 0;
}

int CMainKVXFrame::ShowModuleToolBar(int palette) {
  QToolBar* dynamic = toolBar(kDynamicToolBar);
  const ToolBarDef* def = cmFindToolBar(cmDynamicToolBarName(palette));
  if (!def) {
    dynamic->hide();
    return 1;
  }
  fillToolBar(dynamic, *def);
  dynamic->show();
  return 0;
}

void CMainKVXFrame::SwapGridPalette(int which) {
  if (const ToolBarDef* def = cmFindToolBar(cmGridPaletteName(which))) fillToolBar(toolBar(kDynamicToolBar), *def);
}

int CMainKVXFrame::trackPopupMenu(int number, QPoint screenPoint, bool returnCommand) {
  return ouTrackPopupMenu(number, graphics_, screenPoint.x(), screenPoint.y(), returnCommand, {});
}

QMenu* CMainKVXFrame::createPopupMenu() {
  auto* menu = new QMenu(this);
  actions_->fillMenu(menu, *cmPopupMenu(kPopupToolBarList), true);
  return menu;
}

void CMainKVXFrame::applicationThreadEnded() {
  QMetaObject::invokeMethod(this, [] { ptTree().SetShuttingDown(true); }, Qt::QueuedConnection);
  CMainFrame::applicationThreadEnded();
}

void CMainKVXFrame::moduleChanged(int module) {
  LoadMainMenu(tnModuleMenuNumber(module));
  ShowModuleToolBar(tnModulePalette(module));
  actions_->updateCommands();
}
