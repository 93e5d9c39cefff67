// Reading the drive's fault record: the registers the model's record names
// (profiles/fault_record.h), each value formatted as its monitor entry
// formats it. Widget-free: the fault record window, the service report and
// vfdctl share it.
#pragma once

#include "drv_types.h"
#include "fault_record.h"
#include "modbus.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace faultrec {

// Shown in a cell whose register did not answer ("无应答" in Chinese).
inline const QString kNoAnswerText = QStringLiteral("no answer");
// Shown in every cell of a slot that holds no fault (its code is 0).
inline const QString kEmptySlotText = QStringLiteral("—");

struct Cell {
    enum class State { Absent, Unread, Value, NoAnswer };
    State state = State::Absent;
    std::uint16_t raw = 0;
    // The value as the engineer reads it: a fault code with its name, the
    // drive status and terminals decoded, other values as their monitor
    // entry formats them; "—" in an empty slot, or "no answer".
    QString text;
};

struct RecordRow {
    Quantity quantity = Quantity::FaultCode;
    QString title; // "Frequency"
    QString unit; // "Hz", or empty
    std::array<std::uint16_t, kMaxColumns> registers {};
    std::array<Cell, kMaxColumns> cells {};
};

struct Record {
    QString model;
    bool known = false; // the model has a record
    bool history = false; // the last faults, not the current one
    QStringList columnTitles;
    std::vector<RecordRow> rows;
    QDateTime readAt; // when the reading ended; invalid while unread

    int columns() const { return int(columnTitles.size()); }
    int answered() const;
    int failed() const;
};

using ReadRegister = std::function<ReadResult(std::uint16_t)>;

// Reads stop after this many consecutive reads without an answer: the rest
// of the record is marked unanswered instead of costing a time-out each.
constexpr int kSilentReadsToGiveUp = 2;

// The record of the profile's model with every cell unread.
Record emptyRecord(const DRV_data &profile, const QString &language);
// Reads every register of the record; `cancelled`, when given, is asked
// before each read and leaves the rest unread.
Record readRecord(const DRV_data &profile, const QString &language, const ReadRegister &read,
    const std::function<bool()> &cancelled = {});

// "Frequency (Hz)": a row's title with its unit.
QString rowTitle(const RecordRow &row);
// The text of a recorded value of a quantity in the UI language: the fault
// code's name ("Fault 17: Contactor fault"), the drive status ("Forward
// running") and the terminals that were on ("DI1 DI3 (0x0005)", "none");
// other quantities keep `plain`, their monitor entry's text.
QString decodedText(
    Quantity quantity, std::uint16_t raw, const QString &plain, const QString &model, const QString &language);

// The record as a plain table, one line per quantity, columns aligned, and
// the time of the read.
QString recordText(const Record &record);

} // namespace faultrec
