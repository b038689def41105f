#pragma once
// "Show inactive coverages" in the project tree: off, only the active coverage is drawn and the
// map's items lose their check boxes; on, the items report their own visibility again.
void feApplyInactiveCoverageDisplay(bool show);
