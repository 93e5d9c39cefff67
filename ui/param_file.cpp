/*
 * Turns a list of drive rows into a text parameter file of key=value lines and back, and stores or
 * loads those bytes on disk. writeParameterFile emits a header line, then one line per row that
 * holds a known value. readParameterFile parses lines into a map keyed by the same "0x" hex
 * address text that keyOf builds, so mergeParameterFile can match rows by that text. Saving writes
 * a temporary file and renames it over the target only after every byte was written and synced;
 * loading reads up to a limit and keeps only whole lines.
 */
#include "param_file.h"

#include "diag.h"
#include "drv_rules.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kLineEnd("\r\n");

QByteArray keyOf(const DRV_code &row)
{
    // The address is written in upper-case hex and padded to four digits, so address 0x1A gives
    // "0x001A"; reading and merging compare this exact text, so a lower-case or unpadded key in a
    // file never matches a row.
    return QByteArray("0x") + QByteArray::number(drv::parameterAddress(row), 16).toUpper().rightJustified(4, '0');
}

bool parseValue(const QByteArray &text, std::uint16_t *value)
{
    if (text.isEmpty())
        return false;
    std::uint32_t number = 0;
    // Only decimal digits are accepted, so a sign, a blank or a stray "\r" rejects the whole
    // value.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<std::uint32_t>(c - '0');
        // Checking after each digit keeps the 32-bit sum from overflowing: "65535" passes, while
        // "65536" fails on its last digit.
        if (number > 0xFFFF)
            return false;
    }
    *value = static_cast<std::uint16_t>(number);
    return true;
}

} // namespace

QByteArray writeParameterFile(const DRV_code_list &rows)
{
    // readParameterFile drops this header line, because its value is not all digits.
    QByteArray text("model=RX210");
    text += kLineEnd;
    for (const DRV_code &row : rows) {
        // Group rows and rows without a valid value are left out.
        if (row.FirstMenu || !row.CurrentValueValid)
            continue;
        text += keyOf(row) + '=' + QByteArray::number(row.CurrentValue) + kLineEnd;
    }
    return text;
}

ParameterFileValues readParameterFile(const QByteArray &bytes)
{
    ParameterFileValues values;
    qsizetype start = 0;
    // The "<=" also parses the piece after the last line end; when the text ends in "\r\n" that
    // piece is empty and is dropped, and start then passes the end.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf(kLineEnd, start);
        if (end < 0)
            end = bytes.size();
        // A line with no '=' or with more than one gives a piece count other than two and is
        // skipped; keys are not trimmed, so " 0x0001=5" matches no row.
        const QList<QByteArray> pieces = bytes.mid(start, end - start).split('=');
        std::uint16_t value = 0;
        if (pieces.size() == 2 && parseValue(pieces[1], &value))
            values.insert(pieces[0], value);
        start = end + kLineEnd.size();
    }
    return values;
}

// Every row whose key is in the map takes that value and is marked valid; the count returned is
// how many rows matched.
int mergeParameterFile(DRV_code_list &rows, const ParameterFileValues &values)
{
    int merged = 0;
    for (DRV_code &row : rows) {
        const auto found = values.constFind(keyOf(row));
        if (found == values.constEnd())
            continue;
        row.CurrentValue = found.value();
        row.CurrentValueValid = true;
        ++merged;
    }
    return merged;
}

// With "a\r\nbb\r\n" (7 bytes) and a limit of 5, head is "a\r\nbb", the last line end is at 1 and
// "a\r\n" is returned; with no line end in head, nothing is returned.
QByteArray wholeLinesWithin(const QByteArray &bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return bytes;
    const QByteArray head = bytes.left(limit);
    const qsizetype lastEnd = head.lastIndexOf(kLineEnd);
    return lastEnd < 0 ? QByteArray() : head.left(lastEnd + kLineEnd.size());
}

QString saveParameterFileBytes(const QString &path, const QByteArray &bytes)
{
    // Written here rather than with QSaveFile: QSaveFile commits a file
    // that a full disk or a size limit cut short.
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    // O_EXCL makes open fail on an existing name, so the names with attempt numbers 0 to 99 are
    // tried in turn; any error other than EEXIST ends the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".tmp" + QByteArray::number(::getpid()) + '-' + QByteArray::number(attempt);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // errno still holds the error from the last open.
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));

    qsizetype written = 0;
    int writeError = 0;
    while (written < bytes.size()) {
        // Partial writes continue from where they stopped, and an interrupted call is retried.
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as EIO, so the loop cannot spin forever.
        if (n <= 0) {
            writeError = n < 0 ? errno : EIO;
            break;
        }
        written += n;
    }
    DLOG() << written << writeError;
    // Syncing before the rename puts the data on disk before the target name refers to it; an
    // error on close also counts as a failure.
    if (writeError == 0 && ::fsync(fd) != 0)
        writeError = errno;
    if (::close(fd) != 0 && writeError == 0)
        writeError = errno;
    // The target is replaced only when every earlier step succeeded; on any failure the temporary
    // file is removed and the target is left as it was.
    if (writeError == 0 && std::rename(temporary.constData(), target.constData()) != 0)
        writeError = errno;
    if (writeError != 0) {
        ::unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(writeError));
    }
    return {};
}

bool loadParameterFileBytes(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // One byte more than the limit tells whether a line was cut there.
    const QByteArray head = file.read(kParameterFileReadLimit + 1);
    // An empty read means either a read error or an empty file; both are failures, and an empty
    // file reports "end of file".
    if (head.isEmpty()) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("end of file");
        return false;
    }
    *bytes = wholeLinesWithin(head, kParameterFileReadLimit);
    return true;
}
