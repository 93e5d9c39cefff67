/*
 * Turns the bytes of Modbus RTU transactions into readable text and keeps counts of them. rowsFor
 * and rowFor make monitor rows from an Exchange or a Stray, filling them with hexText and with
 * describeRequest or describeAnswer. traceLine and fileLine then format those rows for a trace or
 * a saved file. The decoders touch only bytes their own size checks allow; for a short frame they
 * return empty or partial text rather than failing.
 */
#include "line_decode.h"

#include <QDateTime>

#include <modbus/modbus.h>

#include <cerrno>

namespace linetrace {

namespace {

// Big-endian word from two bytes; the caller must ensure that at + 1 is in range.
int word(const Bytes &bytes, std::size_t at)
{
    return (bytes[at] << 8) | bytes[at + 1];
}

// Four uppercase hex digits after a lowercase "0x": 43981 gives "0xABCD".
QString registerText(int address)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

// libmodbus reports an exception answer as MODBUS_ENOBASE plus its code. Codes strictly inside
// that range, and EMBBADEXC, count as exceptions, which is the range answerError produces.
bool isException(int error)
{
    return (error > MODBUS_ENOBASE && error < MODBUS_ENOBASE + MODBUS_EXCEPTION_MAX) || error == EMBBADEXC;
}

} // namespace

QStringList writtenValues(const Bytes &request)
{
    QStringList values;
    if (request.size() < 7)
        return values;
    // Byte 6 is the byte count, after station, function, address and register count. The frame
    // must also hold those data bytes plus two CRC bytes: a byte count of 4 needs 13 bytes and
    // gives the words at 7-8 and 9-10.
    const std::size_t bytes = request[6];
    if (request.size() < 7 + bytes + 2)
        return values;
    // With an odd byte count, the last lone byte is dropped.
    for (std::size_t at = 7; at + 1 < 7 + bytes; at += 2)
        values << QString::number(word(request, at));
    return values;
}

// Empty input gives empty text.
QString hexText(const Bytes &bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() * 3));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            text += QLatin1Char(' ');
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

QString exceptionName(int code)
{
    // Code 9, code 0 and codes above 11 have no name and give empty text, which describeAnswer
    // then omits.
    switch (code) {
    case 1:
        return QStringLiteral("illegal function");
    case 2:
        return QStringLiteral("illegal data address");
    case 3:
        return QStringLiteral("illegal data value");
    case 4:
        return QStringLiteral("slave device failure");
    case 5:
        return QStringLiteral("acknowledge");
    case 6:
        return QStringLiteral("slave device busy");
    case 7:
        return QStringLiteral("negative acknowledge");
    case 8:
        return QStringLiteral("memory parity error");
    case 10:
        return QStringLiteral("gateway path unavailable");
    case 11:
        return QStringLiteral("gateway target device failed to respond");
    default:
        return {};
    }
}

QString errorName(int error)
{
    // Zero gives empty text, so fileLine drops the error field. Every exception code shows as the
    // one word "exception"; any other unnamed error falls back to libmodbus's own message.
    if (error == 0)
        return {};
    if (error == ETIMEDOUT)
        return QStringLiteral("time-out");
    if (error == EMBBADCRC)
        return QStringLiteral("CRC error");
    if (error == EMBBADSLAVE)
        return QStringLiteral("answer from another station");
    if (error == EMBBADDATA)
        return QStringLiteral("answer does not fit the request");
    if (isException(error))
        return QStringLiteral("exception");
    return QString::fromLocal8Bit(modbus_strerror(error));
}

QString describeRequest(const Bytes &request)
{
    // Fewer than 4 bytes give empty text.
    if (request.size() < 4)
        return {};
    const QString station = QStringLiteral("station %1 ").arg(request[0]);
    // A read or a single write needs 8 bytes: station, function, two words and the CRC.
    if (request.size() >= 8 && request[1] == MODBUS_FC_READ_HOLDING_REGISTERS)
        return station + QStringLiteral("read %1 count %2").arg(registerText(word(request, 2))).arg(word(request, 4));
    if (request.size() >= 8 && request[1] == MODBUS_FC_WRITE_SINGLE_REGISTER)
        return station + QStringLiteral("write %1 = %2").arg(registerText(word(request, 2))).arg(word(request, 4));
    // If the frame is shorter than its byte count, the values show as "?" while the address and
    // count still show.
    if (request.size() >= 9 && request[1] == MODBUS_FC_WRITE_MULTIPLE_REGISTERS) {
        const QStringList values = writtenValues(request);
        return station
            + QStringLiteral("write %1 count %2 = %3")
                  .arg(registerText(word(request, 2)))
                  .arg(word(request, 4))
                  .arg(values.isEmpty() ? QStringLiteral("?") : values.join(QLatin1Char(' ')));
    }
    return station + QStringLiteral("function %1").arg(request[1]);
}

QString describeAnswer(const Bytes &request, const Bytes &answer)
{
    if (answer.size() < 4)
        return {};
    const QString station = QStringLiteral("station %1 ").arg(answer[0]);
    // A set high bit in the function byte marks an exception answer, whose code is byte 2.
    if (answer[1] & 0x80) {
        const int code = answer[2];
        const QString name = exceptionName(code);
        return station + QStringLiteral("exception %1").arg(code)
            + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
    }
    if (answer[1] == MODBUS_FC_READ_HOLDING_REGISTERS && answer.size() >= 5) {
        // Byte 2 is the byte count, so an odd count rounds down. For example, 01 03 02 00 03 and a
        // CRC gives count 1 and the value 3.
        const std::size_t count = answer[2] / 2;
        if (answer.size() < 5 + 2 * count)
            return station + QStringLiteral("short answer");
        QStringList values;
        for (std::size_t i = 0; i < count; ++i)
            values << QString::number(word(answer, 3 + 2 * i));
        // The answer does not carry the start address, so it is taken from the request when the
        // request has at least 4 bytes.
        const QString from = request.size() >= 4 ? registerText(word(request, 2)) + QStringLiteral(" = ") : QString();
        return station + from + values.join(QLatin1Char(' '));
    }
    if (answer[1] == MODBUS_FC_WRITE_SINGLE_REGISTER && answer.size() >= 8)
        return station + QStringLiteral("wrote %1 = %2").arg(registerText(word(answer, 2))).arg(word(answer, 4));
    if (answer[1] == MODBUS_FC_WRITE_MULTIPLE_REGISTERS && answer.size() >= 8)
        return station + QStringLiteral("wrote %1 count %2").arg(registerText(word(answer, 2))).arg(word(answer, 4));
    return station + QStringLiteral("function %1").arg(answer[1]);
}

QString directionMark(Direction direction)
{
    switch (direction) {
    case Direction::Sent:
        return QStringLiteral("->");
    case Direction::Received:
        return QStringLiteral("<-");
    case Direction::Failed:
        break;
    }
    // Failed, and any value outside the enum, both give "!!".
    return QStringLiteral("!!");
}

// Always gives two rows: the request, then either the answer or a Failed row without hex or
// meaning. The error text and code go on the second row even when an answer came, so an exception
// answer carries both its meaning and its error.
std::vector<TraceRow> rowsFor(const Exchange &exchange)
{
    std::vector<TraceRow> rows;
    TraceRow sent;
    sent.time = exchange.sentAt;
    sent.direction = Direction::Sent;
    sent.hex = hexText(exchange.request);
    sent.meaning = describeRequest(exchange.request);
    sent.frame = exchange.request;
    sent.request = exchange.request;
    sent.scanTry = exchange.scanTry;
    rows.push_back(sent);
    TraceRow back;
    // The second row is stamped at the send time plus the round trip.
    back.time = exchange.sentAt + std::chrono::duration_cast<Clock::duration>(exchange.roundTrip);
    back.roundTrip = exchange.roundTrip;
    back.error = errorName(exchange.error);
    back.errorCode = exchange.error;
    back.frame = exchange.answer;
    back.request = exchange.request;
    back.scanTry = exchange.scanTry;
    if (exchange.answer.empty()) {
        back.direction = Direction::Failed;
    } else {
        back.direction = Direction::Received;
        back.hex = hexText(exchange.answer);
        back.meaning = describeAnswer(exchange.request, exchange.answer);
    }
    rows.push_back(back);
    return rows;
}

// The row has no meaning or request, and its round trip stays negative, so no round trip is
// printed.
TraceRow rowFor(const Stray &stray)
{
    TraceRow row;
    row.time = stray.at;
    row.direction = Direction::Failed;
    row.hex = hexText(stray.bytes);
    row.error = QStringLiteral("stray bytes discarded");
    row.frame = stray.bytes;
    row.scanTry = stray.scanTry;
    return row;
}

QString traceLine(const TraceRow &row)
{
    QString line = directionMark(row.direction);
    if (!row.hex.isEmpty())
        line += QLatin1Char(' ') + row.hex;
    // Only Failed rows show their error; a received exception answer shows just its bytes.
    if (row.direction == Direction::Failed && !row.error.isEmpty())
        line += QLatin1Char(' ') + row.error;
    return line;
}

QString roundTripText(std::chrono::microseconds roundTrip)
{
    if (roundTrip.count() < 0)
        return {};
    // Milliseconds with one decimal place: 12500 µs gives "12.5 ms".
    return QStringLiteral("%1 ms").arg(roundTrip.count() / 1000.0, 0, 'f', 1);
}

QString fileLine(const TraceRow &row)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(row.time.time_since_epoch()).count());
    QStringList fields { time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), directionMark(row.direction),
        row.hex, row.meaning, roundTripText(row.roundTrip), row.error };
    // Only trailing empty fields are dropped; empty fields in between stay, so columns keep their
    // place. A sent row ends after its meaning, because its round trip is -1 and it has no error.
    while (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields.join(QLatin1Char('\t'));
}

void LineCounters::count(const Exchange &exchange)
{
    // A scan's try counts only in scanTries and never in the link's counters.
    if (exchange.scanTry) {
        ++scanTries;
        return;
    }
    ++requests;
    // Any answer counts, even one that has a nonzero error, such as an exception answer.
    if (!exchange.answer.empty())
        ++answers;
    if (exchange.error == 0)
        return;
    // Each failed exchange adds to exactly one of the error counters. otherTalker is never changed
    // here.
    if (exchange.error == ETIMEDOUT)
        ++timeouts;
    else if (exchange.error == EMBBADCRC)
        ++crcErrors;
    else if (isException(exchange.error))
        ++exceptions;
    else
        ++otherErrors;
}

void LineCounters::count(const Stray &stray)
{
    // Stray bytes heard during a scan are not counted.
    if (!stray.scanTry)
        ++strays;
}

} // namespace linetrace
