#pragma once
// The launcher of the ART3D run dialogs: the solver's standard output in lines (carriage returns
// become blanks), handed to the owning dialog one at a time; its standard error is not shown.
#include "core/launch/RedirectPipe.h"

class CRedirectART3D : public CRedirectPipe {
 public:
  ~CRedirectART3D() override;

 protected:
  void OnChildStdErr(const std::string& text) override;
};
