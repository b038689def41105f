#pragma once
// The boreholes follow the active sample dataset: choosing another one, or another time step of it,
// gives every borehole that dataset's values and draws its sample points and lines again.

void bhInstallSampleDataRefresh();
