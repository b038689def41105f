/*
 * Supplies the observation code with a list dialog through a callback, so that code needs no
 * window classes of its own.
 */
#include "app/observe/ui/MeasurementChooser.h"

#include "models/observations/points/ScatterToObservations.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"

void obInstallMeasurementChooserDialog() {
  obSetMeasurementChooser([](const std::vector<std::string>& names, int& chosen) {
    SelectFromListRecord record;
    record.caption = "Select Observation Measurement";
    record.names = names;
    record.selected = 0;
    // On cancel chosen keeps the caller's value, and the false result is what tells the caller to
    // stop.
    if (!gnSelectFromList(record)) return false;
    chosen = record.selected;
    return true;
  });
}
