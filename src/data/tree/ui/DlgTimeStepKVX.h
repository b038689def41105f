#pragma once
// The time-step window: beside the explorer, it lists the steps of the one selected dataset (with
// dates when "Show dates/times" is checked and the dataset has a reference time) and makes the
// chosen step the active one. It shows its host bar while the selection holds a node with time
// steps and hides it otherwise. One exists per program run.
#include <QWidget>

#include "data/tree/ProjectTree.h"

class QCheckBox;
class QListWidget;

class CDlgTimeStepKVX : public QWidget, public TimeStepWindow {
 public:
  explicit CDlgTimeStepKVX(QWidget* parent = nullptr);
  ~CDlgTimeStepKVX() override;

  QListWidget* List() const { return m_list; }
  QCheckBox* DatesBox() const { return m_dates; }
  // Whether the window wants its bar shown.
  bool WantsShown() const { return m_shown; }

  void NotifyActiveChanged(ETreeItem* item) override;
  void Hold(bool hold) override;
  bool ShowsDates() const override;

 protected:
  // While the program is busy its controls take no key or mouse input: a click would change the
  // active step under the running operation.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reload();
  void UpdateVisibility();
  void ApplySelectedStep();

  QListWidget* m_list;
  QCheckBox* m_dates;
  int m_holdCount = 0;
  bool m_shown = false;
  bool m_reloading = false;
};
