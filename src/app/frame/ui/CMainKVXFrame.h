#pragma once
// The program's main frame: the main graphics window in the MDI area, the tool bars and docking
// panes, the main menu of the current module, and the one way by which every menu item, tool-bar
// button, accelerator and right-click item reaches the command router.
#include <QPoint>
#include <map>
#include <memory>
#include <string>

#include "app/shell/ui/CMainFrame.h"
#include "core/shell/CurrentModule.h"

class CDlgTimeStepKVX;
class CDlgTreeKVX;
class CMainGraphicsWindow;
class CMiniGrid;
class CommandActions;
class FrameMenuProvider;
class MainGraphicsHost;
class QAction;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class RecentFileMenu;
struct ToolBarDef;
struct ToolButtonDef;

class CMainKVXFrame final : public CMainFrame, public ModuleSwitchHost {
 public:
  CMainKVXFrame();
  ~CMainKVXFrame() override;

  CMainGraphicsWindow* graphicsWindow() const { return graphics_; }
  QMdiArea* mdiArea() const { return mdi_; }
  // A tool bar by resource name ("TB_MODULES", "TB_DYNTOOLS0", "TB_DYNTOOLS_TIN", ...), or null.
  QToolBar* toolBar(const std::string& name) const;
  QDockWidget* explorerPane() const { return explorer_; }
  QDockWidget* timeStepPane() const { return timeSteps_; }
  QDockWidget* miniGridPane() const { return miniGrid_; }
  CMiniGrid* miniGrid() const { return miniGridBar_; }
  CDlgTreeKVX* explorerTree() const { return explorerTree_; }
  CDlgTimeStepKVX* timeStepWindow() const { return timeStepWindow_; }
  // Puts the project explorer into its pane.
  void setExplorerWidget(QWidget* explorer);
  // Takes up the preferences that the frame's panes follow; after reading and after editing them.
  void preferencesChanged();
  CommandActions& actions() { return *actions_; }
  // The program's menus for the layer's pop-up and main-menu routines (the start-up installs it).
  FrameMenuProvider& menuProvider() { return *menus_; }
  // The File menu's recent files.
  RecentFileMenu& recentFiles() { return *recentFiles_; }

  // Makes window 0 the layer's: attaches it to its record and lets drawing start.
  void attachGraphicsWindow();
  // The frame's pre-step and gate, then the command; false when the command was swallowed.
  bool routeCommand(int id);
  // Loads the main menu "MAINMENU<number>"; 0 when loaded, 1 (menu unchanged) for a number without one.
  int LoadMainMenu(int number);
  // The number of the loaded main menu, -1 before the first.
  int currentMainMenu() const { return currentMainMenu_; }
  // Shows the palette of a tool palette number in the dynamic-tools bar; 0 when shown, 1 when the
  // number has none and the bar is hidden.
  int ShowModuleToolBar(int palette);
  // Loads the 3D grid's first (1) or second (2) palette into the dynamic-tools bar.
  void SwapGridPalette(int which);
  // Shows a numbered pop-up menu at a screen point ((-1, -1): near the graphics window's corner)
  // through the layer's pop-up routine. Posting: the chosen item runs as a command and 1 comes back
  // once the menu was shown; returning: the chosen id comes back (0 for none) and does not run.
  int trackPopupMenu(int number, QPoint screenPoint, bool returnCommand);
  // Shows or hides the Time Step Window (4533) or else the Mini Grid.
  void showPane(bool show, int which);
  // The plot id of the active MDI child, or else of the active top-level window, when it is a
  // visible plot window, with its registry id; 0 and -1 otherwise.
  int ActivePlotWindow(int* registryId) const;

  // ModuleSwitchHost: the module's menu, palette and button.
  void moduleChanged(int module) override;
  // From the application thread's last act: the explorer stops its activation notices first.
  void applicationThreadEnded() override;

 protected:
  QMenu* createPopupMenu() override;

 private:
  void createGraphicsWindow();
  void createToolBars();
  void createPanes();
  void registerFrameCommands();
  void registerBarToggle(int id, QToolBar* bar, bool floatWhenShown, Qt::ToolBarArea home);
  // Floats the tool bar with its top left corner at the point of the frame.
  void floatToolBar(QToolBar* bar, QPoint clientPoint);
  void fillToolBar(QToolBar* bar, const ToolBarDef& def);
  QAction* toolButtonAction(const ToolButtonDef& button);
  void addDropDown(int button, int menuNumber);
  void takeFocusFromBars();
  void tileHorizontally();
  // The first window opened beside the graphics window shares the area with it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The layer's requests of the frame (main menu, module tool bar, title) reach these.
  void installFrameRequests();

  QMdiArea* mdi_;
  CommandActions* actions_;
  std::unique_ptr<FrameMenuProvider> menus_;
  RecentFileMenu* recentFiles_;
  CMainGraphicsWindow* graphics_ = nullptr;
  QMdiSubWindow* graphicsChild_ = nullptr;
  std::unique_ptr<MainGraphicsHost> graphicsHost_;
  std::map<std::string, QToolBar*> bars_;
  QToolBar* coordinateBar_ = nullptr;
  QDockWidget* explorer_ = nullptr;
  QDockWidget* timeSteps_ = nullptr;
  CDlgTreeKVX* explorerTree_ = nullptr;
  CDlgTimeStepKVX* timeStepWindow_ = nullptr;
  QDockWidget* miniGrid_ = nullptr;
  CMiniGrid* miniGridBar_ = nullptr;
  int currentMainMenu_ = -1;
};
