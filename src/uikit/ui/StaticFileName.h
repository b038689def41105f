#pragma once
// The file-name static: shows a path shortened with an ellipsis, keeps the whole path, and can have
// a browse button beside it that chooses a new path with an open, save or folder dialog and tells
// the parent window (KIT_FILE_NAME_SET with the static's id).
#include <QPointer>
#include <string>

#include "uikit/ui/DataExchange.h"
#include "uikit/ui/KitNotices.h"
#include "uikit/ui/StaticZELT.h"

class CStaticFileName : public CStaticZELT, public KitNoticeReceiver {
 public:
  static constexpr int kFirstBrowseId = 505;

  CStaticFileName(int id, QWidget* parent);
  ~CStaticFileName() override;

  // Keeps the path and shows it shortened to the width; an empty path only clears the kept one.
  void SetFileName(const std::string& path);
  std::string GetFileName() const { return m_strFullText.toStdString(); }

  // Puts a browse button at the static's left and narrows the static by its width; a button
  // attached before gives its room back first. Kind 0 or 1: a text button with the caption; 2: a
  // bitmap button with the bitmap resource (none when it is missing); 3: no button. open: an open
  // dialog (with folder: the folder chooser), else a save dialog. filter: description and pattern
  // pairs separated by '|'.
  void AttachBrowseButton(int kind, bool open, const std::string& filter, const std::string& caption,
                          bool folder = false);
  void AttachBrowseButton(int kind, bool open, const std::string& filter, int bitmapId, bool folder = false);
  void SetNoOverwritePrompt() { m_bOverwritePrompt = false; }
  QWidget* BrowseButton() const { return m_pBrowse; }
  // Runs the browse dialog; on a choice shows the path and tells the parent. False on cancel.
  bool Browse();

  long OnKitNotice(KitNotice notice, int controlId, QWidget* control, int value) override;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Reshorten();
  void BeginAttach(bool open, const std::string& filter, bool folder);
  void DetachBrowseButton();
  void PlaceBrowseButton(QWidget* button, QSize size, int staticShift);
  int FreeBrowseId() const;

  QPointer<QWidget> m_pBrowse;  // a sibling of the static, deleted with it
  std::string m_strFilter;
  bool m_bOpen = false;
  bool m_bFolder = false;
  bool m_bOverwritePrompt = true;
};

// Loading shows the text as a file name; saving reads the whole path of a file-name static, else
// the control's text.
void dlgDDXFileName(CDataExchange& dx, int id, std::string& value);
