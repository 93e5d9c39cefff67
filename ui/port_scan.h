// The scan of the port settings dialog: tries the stations and line
// settings the dialog offers on its port, behind a progress dialog with
// Cancel, and selects what it found in the dialog.
#pragma once

#include "scan.h"

class PortSetDialog;

// Waiting for an answer per try of the dialog's scan; tests shorten it.
std::chrono::milliseconds &portScanTimeout();

// The plan for the dialog's port: its current settings first, then the
// common baud rates the dialog offers with each parity; its stations, the
// selected one first.
scan::Plan portScanPlan(const PortSetDialog &dialog);
// Selects the settings and station of `hit` in the dialog.
void selectScanHit(PortSetDialog &dialog, const scan::Hit &hit);
// What the scan found, as the progress dialog shows it at the end.
QString portScanResultText(const scan::Result &result);
// Runs the scan; returns its result once it ended or was cancelled.
scan::Result runPortScan(PortSetDialog &dialog);
