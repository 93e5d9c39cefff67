// The program's "Service report…" command: reads what the page does not
// hold yet from the drive (behind a progress dialog with Cancel), then
// writes the service report as a PDF.
#pragma once

#include "drv_types.h"

#include <QString>

class QPushButton;
class QWidget;

// The values of the last Download or opened parameter file: what the report
// compares the list with. `name` says where they came from.
void rememberReportReference(const DRV_code_list &rows, const QString &name);

// Reads what is missing and writes the report to `path`; "" or the error
// text. A drive that does not answer still gives a report.
QString serviceReportTo(const QString &path);

// The page's command: a button in the row under the list, below the side
// panel's Export List, that asks for the file.
QPushButton *addServiceReportButton(QWidget *page);
