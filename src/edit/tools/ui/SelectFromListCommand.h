#pragma once
// Edit > Select From List (37359): the objects of the current select tool in a list with check
// boxes, the selected ones ticked; OK selects what is ticked and unselects the rest.
void edInstallSelectFromListCommand();
