#include "param_file.h"

#include "diag.h"
#include "drv_rules.h"

#include <QFile>
#include <QHash>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#if defined(_WIN32)
#include <QFileInfo>
#include <QSaveFile>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray kLineEnd("\r\n");

bool parseValue(const QByteArray &text, std::uint16_t *value)
{
    if (text.isEmpty())
        return false;
    std::uint32_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<std::uint32_t>(c - '0');
        if (number > 0xFFFF)
            return false;
    }
    *value = static_cast<std::uint16_t>(number);
    return true;
}

} // namespace

QByteArray parameterFileKey(const DRV_code &row)
{
    return QByteArray("0x") + QByteArray::number(drv::parameterAddress(row), 16).toUpper().rightJustified(4, '0');
}

QByteArray writeParameterFile(const DRV_code_list &rows)
{
    QByteArray text("model=RX210");
    text += kLineEnd;
    for (const DRV_code &row : rows) {
        if (row.FirstMenu || !row.CurrentValueValid)
            continue;
        text += parameterFileKey(row) + '=' + QByteArray::number(row.CurrentValue) + kLineEnd;
    }
    return text;
}

ParameterFileValues readParameterFile(const QByteArray &bytes)
{
    ParameterFileValues values;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        // CR LF ends a line as written; LF alone as well, as an editor on
        // Linux leaves it.
        qsizetype end = bytes.indexOf('\n', start);
        const bool ended = end >= 0;
        if (!ended)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (ended && line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> pieces = line.split('=');
        std::uint16_t value = 0;
        if (pieces.size() == 2 && parseValue(pieces[1], &value))
            values.insert(pieces[0], value);
        start = end + 1;
    }
    return values;
}

int mergeParameterFile(DRV_code_list &rows, const ParameterFileValues &values)
{
    int merged = 0;
    for (DRV_code &row : rows) {
        const auto found = values.constFind(parameterFileKey(row));
        if (found == values.constEnd())
            continue;
        row.CurrentValue = found.value();
        row.CurrentValueValid = true;
        ++merged;
    }
    return merged;
}

QByteArray wholeLinesWithin(const QByteArray &bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return bytes;
    const QByteArray head = bytes.left(limit);
    const qsizetype lastEnd = head.lastIndexOf('\n');
    return lastEnd < 0 ? QByteArray() : head.left(lastEnd + 1);
}

namespace {

QString systemError(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString notRegularText()
{
    return QStringLiteral("Not a regular file");
}

#if !defined(_WIN32)
// The file a save writes: the path itself, or the file its chain of
// symbolic links ends at (which need not exist yet). The links stay.
QByteArray saveTarget(QByteArray path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st { };
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), static_cast<std::size_t>(link.size()));
        if (n < 0)
            return path;
        link.truncate(n);
        if (!link.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            link.prepend(slash < 0 ? QByteArray() : path.left(slash + 1));
        }
        path = link;
    }
    return path; // a loop: stat() reports it
}

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Permission bits of a new file: read and write for everyone, less the
// process's mask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes all bytes; 0 or the error number. Logs what was written.
int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    int writeError = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            writeError = n < 0 ? errno : EIO;
            break;
        }
        written += n;
    }
    DLOG() << written << writeError;
    if (writeError == 0 && ::fsync(fd) != 0)
        writeError = errno;
    if (::close(fd) != 0 && writeError == 0)
        writeError = errno;
    return writeError;
}

// Where no new file may be made beside the target but the target itself
// may be written, it is written in place, as a plain save would. The whole
// size is reserved first, so that a full disk or a size limit refuses the
// save while the old contents are still there.
QString saveInPlace(const QByteArray &target, const QByteArray &bytes)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    if (const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size())); reserved != 0) {
        ::close(fd);
        return systemError(reserved);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        const int error = errno;
        ::close(fd);
        return systemError(error);
    }
    const int error = writeAll(fd, bytes);
    return error == 0 ? QString() : systemError(error);
}

// Prefix of the temporary files of saves of one target: short whatever the
// target's name, and the same on every save of it.
QByteArray temporaryPrefix(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = slash < 0 ? target : target.mid(slash + 1);
    return ".vfd-save-" + QByteArray::number(qHash(name, 0x5eed), 16).right(8).rightJustified(8, '0') + '-';
}

// A save killed before its rename (a size limit, a crash) leaves its
// temporary file: the next save of the same target removes it.
void removeStaleTemporaries(const QByteArray &directory, const QByteArray &prefix)
{
    DIR *dir = ::opendir(directory.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
            continue;
        const QByteArray path = directory + '/' + name;
        struct stat st { };
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
    ::closedir(dir);
}
#endif

} // namespace

#if defined(_WIN32)
QString saveParameterFileBytes(const QString &path, const QByteArray &bytes)
{
    // A file beside the target, renamed over it once all is written: a
    // save that fails leaves the old file as it was.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notRegularText();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const qint64 written = file.write(bytes);
    DLOG() << written;
    if (written != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

bool loadParameterFileBytes(const QString &path, QByteArray *bytes, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = systemError(ENOENT);
        return false;
    }
    if (!info.isFile()) {
        *error = notRegularText();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // One byte more than the limit tells whether a line was cut there.
    const QByteArray head = file.read(kParameterFileReadLimit + 1);
    if (head.isEmpty()) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("end of file");
        return false;
    }
    *bytes = wholeLinesWithin(head, kParameterFileReadLimit);
    return true;
}
#else

QString saveParameterFileBytes(const QString &path, const QByteArray &bytes)
{
    // Written here rather than with QSaveFile: QSaveFile commits a file
    // that a full disk or a size limit cut short.
    const QByteArray target = saveTarget(QFile::encodeName(path));
    struct stat old { };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return systemError(errno);
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return notRegularText(); // a pipe or device is not replaced by a file
        // Refused wherever truncating the file would be refused.
        const int probe = ::open(target.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0)
            return systemError(errno);
        ::close(probe);
    }

    // A short name of its own beside the target, so that a long file name
    // still fits, and the rename stays on one file system.
    const QByteArray directory = directoryOf(target);
    const QByteArray prefix = temporaryPrefix(target);
    removeStaleTemporaries(directory, prefix);
    QByteArray temporary = directory + '/' + prefix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return saveInPlace(target, bytes);
        return systemError(error);
    }
    if (exists) {
        // The file keeps its owner and permission bits (ownership only where
        // the system lets this process give it).
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        ::fchmod(fd, newFileMode());
    }

    int error = writeAll(fd, bytes);
    if (error == 0 && std::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return systemError(error);
    }
    // The rename itself reaches the disk with the directory.
    const int directoryFd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd >= 0) {
        ::fsync(directoryFd);
        ::close(directoryFd);
    }
    return {};
}

bool loadParameterFileBytes(const QString &path, QByteArray *bytes, QString *error)
{
    // A pipe or a device would block the window or never end: only a
    // regular file is read, and opening never waits.
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if (::stat(name.constData(), &st) != 0) {
        *error = systemError(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = notRegularText();
        return false;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = systemError(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = notRegularText();
        return false;
    }
    // One byte more than the limit tells whether a line was cut there.
    QByteArray head(kParameterFileReadLimit + 1, Qt::Uninitialized);
    qsizetype got = 0;
    int readError = 0;
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, static_cast<std::size_t>(head.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            readError = n < 0 ? errno : 0;
            break;
        }
        got += n;
    }
    ::close(fd);
    head.truncate(got);
    if (head.isEmpty()) {
        *error = readError != 0 ? systemError(readError) : QStringLiteral("end of file");
        return false;
    }
    *bytes = wholeLinesWithin(head, kParameterFileReadLimit);
    return true;
}
#endif
