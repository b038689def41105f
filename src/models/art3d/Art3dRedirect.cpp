#include "models/art3d/Art3dRedirect.h"

// The notifications are this launcher's, so the child is stopped before they go.
CRedirectART3D::~CRedirectART3D() { TerminateChildProcess(); }

void CRedirectART3D::OnChildStdErr(const std::string&) {}
