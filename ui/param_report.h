// The parameter list as a document for the customer's commissioning
// record: every parameter with code, name, value text, bounds and unit,
// grouped as the list groups them, under a header with the model, the date
// and the port settings. Written as CSV or as PDF.
#pragma once

#include "param_rows.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <vector>

class QWidget;
struct Modbusinis;

struct ReportLine {
    bool group = false;
    QString code; // "P0" for a group, "P0.14" for a parameter
    QString name;
    QString value;
    QString min;
    QString max;
    QString unit;
};

struct ReportHeader {
    QString model;
    QDateTime date;
    QString port; // e.g. "ttyUSB0, 9600 baud, 8N1, station 1"
};

// Every row of the list, collapsed groups included, in list order.
QList<ReportLine> parameterReportLines(const std::vector<TTempItem> &rows);
QString portSettingsText(const Modbusinis &settings);
// The header for the active profile and link settings, dated now.
ReportHeader currentReportHeader();

QString parameterReportCsv(const ReportHeader &header, const QList<ReportLine> &lines);
// "" or the error text.
QString writeParameterReportCsv(const QString &path, const ReportHeader &header, const QList<ReportLine> &lines);
QString writeParameterReportPdf(const QString &path, const ReportHeader &header, const QList<ReportLine> &lines);

// The page's export command: a button on the side panel with a menu for
// CSV and PDF. Returns the button.
QWidget *addListExportButton(QWidget *side);
// Exports the list as it stands; the format follows the file's suffix
// (".pdf", otherwise CSV). "" or the error text.
QString listExportTo(const QString &path);
