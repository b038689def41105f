#pragma once
// "Borehole Editor": every borehole of the project in its folders, and for the current one its
// contacts in a spreadsheet, its x and y, its water table and three drawn columns (HGU, soil, depth
// scale). Works on an edit session's copies; OK puts them in place of the project's boreholes.
#include <memory>
#include <string>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class EBoreholeEditSession;
class ETreeItem;
class QTreeWidget;
class QTreeWidgetItem;
struct boreholerec;

class CDlgBoreholeEditor : public CDialogZELT, public GridNotifyHandler {
 public:
  // The project borehole shown first; null: the first one.
  explicit CDlgBoreholeEditor(boreholerec* borehole, QWidget* parent = nullptr);
  ~CDlgBoreholeEditor() override;

  boreholerec* CurrentBorehole() const { return m_current; }
  CSpreadSheetZELT* Sheet() const { return m_sheet; }

  void OnNewHole();
  void OnCopyHole();
  void OnDeleteHole();
  void OnInsertContact();
  void OnDeleteContact();
  void OnMaterialsEditor();
  void OnWaterTableCheck();
  void OnShowAllXY();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void UpdateControls();
  void FillContacts();
  void LoadXY();
  void MarkRow(int row);
  bool AllowChange();
  void DrawColumn(int controlId, int width, int height, QPainter& painter);
  void fillTree(QTreeWidgetItem* parent, ETreeItem* folder);
  QTreeWidgetItem* addFolderItem(QTreeWidgetItem* parent, ETreeItem* folder);
  QTreeWidgetItem* addBoreholeItem(QTreeWidgetItem* parent, boreholerec* borehole);
  void selectItem(QTreeWidgetItem* item);
  void itemRenamed(QTreeWidgetItem* item);
  int selectedRow() const;
  bool endEdit(int row, int column, const std::string& text);
  void setXY(int axis);
  void redrawColumns();
  ETreeItem* folderOf(QTreeWidgetItem* item) const;

  boreholerec* m_requested;
  boreholerec* m_current = nullptr;
  std::unique_ptr<EBoreholeEditSession> m_session;
  QTreeWidget* m_tree;
  CSpreadSheetZELT* m_sheet;
  int m_currentRow = 1;
  bool m_initialised = false;
  bool m_vertical = true;
  bool m_filling = false;
  std::string m_oldText;
};

// Runs the editor on the borehole (null: the first); OK marks the project modified and redraws.
// The dialog's result.
int bhRunBoreholeEditor(boreholerec* borehole);
