/*
 * Two thin subclasses of the areal dialog that override only what differs between the packages.
 * FillArrayList, GetArrayKind and ListIndexOfKind have to agree on the row order, or values would
 * be shown and edited under another array's name.
 */
#pragma once
// The recharge and ET package dialogs: their option texts, array lists and titles.
#include "models/modflow/packages/ui/CDlgMfAreal.h"

class CDlgMfRch : public CDlgMfAreal {
 public:
  CDlgMfRch(std::unique_ptr<EMfBcAreal> working, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void FillOptionList() override;
  void FillArrayList() override;
  int GetArrayKind(int listIndex) override;
  int ListIndexOfKind(int kind) override;
  int RecordOption() const override;
};

class CDlgMfET : public CDlgMfAreal {
 public:
  CDlgMfET(int kind, std::unique_ptr<EMfBcAreal> working, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void FillOptionList() override;
  void FillArrayList() override;
  int GetArrayKind(int listIndex) override;
  int ListIndexOfKind(int kind) override;
  int RecordOption() const override;
};
