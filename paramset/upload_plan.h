// What an upload writes and in which order, and what a parameter file holds
// that the active profile cannot take. Widget-free: the parameter page and
// vfdctl run the same checks and the same plan.
#pragma once

#include "drv_types.h"
#include "transfer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace paramset {

// Findings of checkParameterFile.
struct FileCheck {
    // Keys in the file's own form ("0xF00E") of addresses the profile lacks.
    QList<QByteArray> unknownKeys;
    // Rows whose value from the file lies outside their bounds.
    std::vector<int> outOfRange;
    // The last line when the file does not end with a line end: a cut file.
    QByteArray cutLine;
    // The row that the cut line names; -1 when it names none.
    int cutRow = -1;

    bool isCut() const { return !cutLine.isEmpty(); }
};

// Checks a parameter file against the profile rows that hold its values
// (`rows`: the active profile's rows with the file merged in). Bounds that
// refer to another parameter take that parameter's value in `rows`.
FileCheck checkParameterFile(const QByteArray &bytes, const DRV_code_list &rows);

// Whether a row's value lies within its bounds; a bound that refers to a
// parameter without a value in `rows` does not limit it.
bool withinBounds(const DRV_code &row, const DRV_code_list &rows);
// "0.00 to 50.00 Hz" for a row's bounds as they stand in `rows`.
QString boundsText(const DRV_code &row, const DRV_code_list &rows);

// "the file holds 3 addresses that RB650M does not have; it was probably
// saved from another model"
QString unknownAddressesText(int count, const QString &modelName);
// "the file holds 256 of RB650M's 526 parameters; the rest were left as
// they are": said after an upload of a file that holds part of a set; ""
// when the file holds every parameter of the model.
QString partOfSetText(const DRV_code_list &rows, const QString &modelName);
// Parameter rows (group rows left out) that hold a value, and all of them.
struct HeldParameters {
    int held = 0;
    int total = 0;
};
HeldParameters heldParameters(const DRV_code_list &rows);

// "P0.11 55.00 Hz: outside 0.00 to 50.00 Hz; not written"
QString outOfRangeText(const DRV_code &row, const DRV_code_list &rows);
// "the last line \"0xF00F=12\" has no line end: the file was cut"
QString cutLineText(const QByteArray &line);

// The rows an upload leaves out and why.
struct UploadChoice {
    QString modelName;
    bool includeCommunication = false; // write the drive's own line settings too
    std::vector<int> excludedRows; // out of range, a cut line: not written
};
struct UploadPlan {
    std::vector<transfer::Job::Step> steps; // table order; see orderForUpload
    std::vector<int> keptOnDrive; // communication parameters left out
};
UploadPlan planUpload(const DRV_code_list &rows, const UploadChoice &choice);

// The parameter addresses whose drive values decide the order: those that
// bound another step's row and are written themselves.
std::vector<std::uint16_t> boundingAddresses(const std::vector<transfer::Job::Step> &steps, const DRV_code_list &rows);

// Orders the steps so that each parameter named by a bound of another is
// written on the right side of it: a bound that rises (or a lower bound that
// falls) before the rows it bounds, one that falls (or a lower bound that
// rises) after them. `driveValue` gives the drive's value of a bounding
// parameter; an unknown one counts as rising. Otherwise table order stays.
std::vector<transfer::Job::Step> orderForUpload(std::vector<transfer::Job::Step> steps, const DRV_code_list &rows,
    const std::function<std::optional<std::uint16_t>(std::uint16_t address)> &driveValue);

// Reads the bounding parameters over the link and orders the steps.
std::vector<transfer::Job::Step> orderForUpload(
    std::vector<transfer::Job::Step> steps, const DRV_code_list &rows, const transfer::Link &link);

// "P0.14 60.00 Hz: illegal data value": a refused write, its value and the
// drive's reason.
QString refusalText(const DRV_code &row, std::uint16_t value, const QString &reason);

} // namespace paramset
