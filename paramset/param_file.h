// The parameter file: "model=RX210" and one "0x%04X=%d" line per parameter
// that holds a value, CR LF line ends (the reader takes LF alone as well). Writer, reader and merge are plain
// functions on bytes and rows; the page's Save and Open handlers use them.
#pragma once

#include "drv_types.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>

constexpr qsizetype kParameterFileReadLimit = 100000;

QByteArray writeParameterFile(const DRV_code_list &rows);
// The key of a row's line: "0x%04X" of its EEPROM address.
QByteArray parameterFileKey(const DRV_code &row);

// Key (as written in the file) to value; later lines win. Lines that do not
// give exactly two pieces at "=", or whose value is not an unsigned decimal
// of at most 65535, are left out.
using ParameterFileValues = QHash<QByteArray, std::uint16_t>;
ParameterFileValues readParameterFile(const QByteArray &bytes);

// Sets value and validity of every row, group rows included, whose
// "0x%04X" key the file names; the other rows keep theirs. Returns how many
// rows were set.
int mergeParameterFile(DRV_code_list &rows, const ParameterFileValues &values);

// The first `limit` bytes of a longer file, without the line cut there.
QByteArray wholeLinesWithin(const QByteArray &bytes, qsizetype limit);

// Writes the bytes to a temporary file beside the target and renames it
// over the target, so that a failed write leaves the old file as it was.
// The target is `path` or, for a symbolic link, the file the link leads to
// (the link stays); it keeps its permission bits. A file this process may
// not write, and anything but a regular file, is refused. Returns the error
// text, empty on success.
QString saveParameterFileBytes(const QString &path, const QByteArray &bytes);

// Reads at most the first kParameterFileReadLimit bytes of a regular file;
// false with the error text when the file cannot be opened, is a pipe or a
// device, or holds nothing.
bool loadParameterFileBytes(const QString &path, QByteArray *bytes, QString *error);
