// The Modbus RTU master of the link, on libmodbus. It adds what libmodbus
// lacks for talking to a drive: the real rate for baud rates without a
// termios constant, the silent interval before each request as silence on
// the line, a guarded line after a time-out or a bad answer, and the checks
// of the answer against the request. Each transaction holds the master's
// lock from request to answer.
//
// A value counts as good only if it answers the request just sent. Bytes
// waiting before a request are discarded and counted frame by frame;
// bytes arriving during the silent interval are discarded too and start it
// again. A copy of the answer taken last (a repeater, a second drive at the
// station answering alike) tells nothing against that answer; any other
// frame nobody asked for makes the values read around it doubtful, which
// the callers see in doubtfulFrames() and settle before they trust a value.
// A frame that cannot answer the request (another length, not the echo)
// but is a copy of the last answer, or the answer to a second master's
// request, is passed over and the answer awaited on. After a
// failed request no new request goes out until twice the response time-out
// has passed since the failed one, so an answer that late is discarded
// rather than taken for the next; a drive seen answering after the time-out
// gets a doubled time-out from then on.
//
// No answer can begin before the request has reached the drive: on a port
// with a wire, bytes that arrive within the request's own time on the line
// are another device's. A virtual port (a pseudo-terminal, a device
// server's tty) carries a request at once, and its peer may answer at once:
// there the rule holds only when the settings force it. A frame arriving in the silence after a good answer
// marks that answer as doubtful. Both are counted, and said once.
//
// A port that hangs up or vanishes fails every request at once with "the
// port PORT is gone" until it is reopened.
//
// The port is a serial line, or a network address: a Modbus TCP gateway
// ("tcp://HOST[:PORT]", the station as unit identifier) or a serial device
// server carrying the RTU frames over a TCP stream ("rtu+tcp://HOST:PORT").
// Its callers see no difference. On the network there is no time on the
// line: no silent interval and no early answer; the frame checks, stray
// frames and a second answer after a good one hold as on the line. The
// master frames network requests itself and reads each answer whole, as
// its header or function says how long it is. A Modbus TCP request carries
// a transaction id of its own; an answer with another (a late one), another
// protocol id or unit is discarded and counted, so a gateway needs no guard
// after a failure, a device server does. A connection that breaks marks the
// port gone.
//
// The response time-out is a deadline for the whole answer, counted from
// the request, however slowly its bytes come; an answer longer than the
// request can have is refused without being read past that length.
#pragma once

#include "modbus.h"
#include "net_port.h"
#include "port_system.h"
#include "serial_port.h"

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

typedef struct _modbus modbus_t;

enum class DevicePlatform { Linux, Windows };

#if defined(Q_OS_WIN) || defined(_WIN32)
constexpr DevicePlatform kHostPlatform = DevicePlatform::Windows;
#else
constexpr DevicePlatform kHostPlatform = DevicePlatform::Linux;
#endif

// Device to open for a port name: "/dev/ttyUSB0" for ttyUSB0 and "\\.\COM12"
// for COM12; a name that is already a path, or a network address, is taken
// as it is.
QString deviceNameFor(const QString &portName, DevicePlatform platform = kHostPlatform);

// Things the link says once when they happen (the port gone or back,
// another device on the line): to the diagnostic log and to the handler,
// which vfdctl sets to print them.
void setLinkNoticeHandler(std::function<void(const QString &)> handler);
void linkNotice(const QString &text);

class ModbusMaster {
public:
    // Takes the line settings and the station from `settings` and the
    // time-outs from linkTimings() as they are now.
    explicit ModbusMaster(const Modbusinis &settings);
    ~ModbusMaster();
    ModbusMaster(const ModbusMaster &) = delete;
    ModbusMaster &operator=(const ModbusMaster &) = delete;

    // Opens the port; returns "" on success, else the error text.
    QString open();
    void close();
    bool isOpen() const;
    // The port hung up or vanished; requests fail at once until reopen().
    bool isGone() const;
    // Opens a port that is gone again once its device (or the stable name
    // it had) is back; "" on success.
    QString reopen();
    // Times the port was reopened after it was gone.
    std::uint64_t reopenings() const;

    const Modbusinis &settings() const { return m_settings; }
    std::uint8_t station() const { return m_settings.InverterAddress; }
    QString deviceName() const { return m_device; }
    // Baud rate that the open port really runs at; 0 when not open, and on
    // a network port, which has no time on a line to count.
    int lineBaudRate() const;
    // Whether bytes within a request's own time on the line are refused as
    // another device's (decided when the port opens).
    bool checksWireTime() const;
    // Whether the port is a network address (gateway or device server).
    bool isNetwork() const { return m_transport != Transport::Serial; }
    // Response time-out as libmodbus holds it.
    std::chrono::milliseconds responseTimeout() const;
    // Silence required on the line before each request.
    std::chrono::nanoseconds silentInterval() const { return m_silentInterval; }
    // Frames nobody asked for, discarded before requests since construction.
    std::uint64_t strayFrames() const;
    // Signs of another device talking: answers before the request could
    // have reached the drive, and frames in the silence after a good answer.
    std::uint64_t otherTalkerCount() const;
    // Frames nobody asked for that make the values read around them
    // doubtful: every such frame but a copy of the answer taken last.
    std::uint64_t doubtfulFrames() const;
    // Requests of a second master seen on the line.
    std::uint64_t secondMasterRequests() const;
    // Listens after the last answer for as long as the drive's true answer
    // could still follow a frame taken in its place; what comes is counted
    // as above.
    void settle();
    // Waits until the line has been silent for longer than the gaps between
    // this master's own answers (so that copies of them have passed); false
    // when it does not fall quiet within a bounded wait.
    bool awaitQuiet();
    // What this master's requests met since construction.
    struct Counters {
        std::uint64_t requests = 0;
        std::uint64_t answered = 0; // a frame came back (a refusal too)
        std::uint64_t timeouts = 0; // nothing came within the time-out
        std::uint64_t faulty = 0; // CRC error, or an answer of another size
        std::uint64_t strayFrames = 0;
        // Reads of the line window (link/line_watch.h), left out of the above.
        std::uint64_t lineWatchReads = 0;
    };
    Counters counters() const;
    // Other time-outs than linkTimings() gave, for a master of its own (the
    // scan's short tries): the response time-out, and the quiet kept after a
    // failed try instead of twice the response time-out (0: none). Each try
    // of a scan asks another station or line setting, and the scan asks a
    // find again before it believes it, so a late answer cannot pass for
    // the next one.
    void setTimeouts(std::chrono::microseconds response, std::chrono::microseconds lineQuiet);
    // When this master last heard a byte on the line, or sent the last of
    // a request nothing answered.
    std::chrono::steady_clock::time_point lineHeardAt() const;
    // The port was held until just now by a master that heard the line
    // silent since `since` (a scan moving to another setting): a freshly
    // opened port that found nothing waiting counts that silence towards
    // the one before its first request.
    void continueSilence(std::chrono::steady_clock::time_point since);

    // Function 0x03. On failure `error` holds the master's error text.
    ReadResult readHoldingRegisters(std::uint8_t station, std::uint16_t address, int count = 1);
    // The same read of one register at another station than the master's
    // own with a shorter wait for the answer, and the quiet after a failure
    // kept to twice that: the line window's reads of the other drives on
    // the line, where a silent station must not hold the active drive up
    // for the link's whole time-out. At the master's own station the wait
    // stays the link's.
    ReadResult readHoldingRegistersWithin(
        std::uint8_t station, std::uint16_t address, std::chrono::milliseconds timeout);
    // Function 0x06; "" on success (the answer echoed address and value).
    QString writeSingleRegister(std::uint8_t station, std::uint16_t address, std::uint16_t value);
    // Function 0x10; "" on success (the answer echoed address and count).
    QString writeMultipleRegisters(std::uint8_t station, std::uint16_t address, const QList<std::uint16_t> &values);

    static QString notOpenText();
    static QString echoMismatchText();
    static QString lineBusyText();
    // Text of an exception answer's code.
    static QString exceptionText(int code);
    // Error text of a request that got no answer within the time-out.
    static QString timeoutText();
    // Error text of a request whose "answer" came too early to be one.
    static QString earlyAnswerText();
    // Said once per master when another device is seen on the line.
    static QString otherTalkerText();
    // Said once per master when a second master's request is seen.
    static QString secondMasterText();
    // Answers that are not the one asked for, on a Modbus TCP gateway.
    static QString otherTransactionText(int transaction, int expected);
    static QString notModbusText(int protocol);
    static QString otherUnitText(int unit);
    // An answer whose length cannot answer the request.
    static QString tooLongText(int length, int most);
    // Said once per master when a gateway's answer came after its request
    // had timed out.
    static QString lateGatewayAnswerText();
    // Whether an error names what was wrong with an answer (the texts above).
    static bool namesWrongAnswer(const QString &error);
    // Whether an error means the line failed (no answer, a corrupt answer,
    // a port that is gone) rather than the drive refusing one request.
    static bool isLineFailure(const QString &error);
    // Whether an error means an answer came but was corrupt (a CRC error,
    // a frame of another shape or from another station).
    static bool isCorruptAnswer(const QString &error);

    // Room for the longest frame of any transport (a Modbus TCP ADU).
    static constexpr int kAnswerCapacity = 260;

    // Largest read of several registers that this drive is known to take;
    // 0 while nothing is known. Learnt by the transfers, kept for the life
    // of this master (the link to one drive).
    int readBlockLimit() const { return m_readBlockLimit.load(); }
    void limitReadBlocks(int registers) { m_readBlockLimit.store(registers); }
    // The same for writes of several registers; 1 once the drive answered
    // that it does not know the function.
    int writeBlockLimit() const { return m_writeBlockLimit.load(); }
    void limitWriteBlocks(int registers) { m_writeBlockLimit.store(registers); }

private:
    using Clock = std::chrono::steady_clock;
    // Outcome of sending a request and receiving its answer: the answer's
    // length with CRC, or -1 and the error number or text.
    // `adu`: the answer as the callers read it, station first, without CRC
    // or MBAP header, in the answer buffer from its start.
    struct Exchange {
        int length = -1;
        int adu = -1;
        int errorNumber = 0;
        QString lineError;
    };
    enum class Transport { Serial, RtuOverTcp, ModbusTcp };
    Exchange exchange(const std::uint8_t *request, int length, std::uint8_t *answer, int answerLength);
    int sendNetwork(const std::uint8_t *request, int length);
    void receiveNetwork(
        Exchange &result, std::uint8_t station, std::uint8_t *answer, int answerLength, Clock::time_point deadline);
    void skipForeignAnswer(std::uint8_t *answer, int &have, int frameLength, Clock::time_point deadline);
    int receiveSome(std::uint8_t *into, int most, Clock::time_point deadline, int &errorNumber);
    std::size_t drainNetwork(std::vector<std::uint8_t> *keep = nullptr);
    bool resyncNetwork();
    QString closedText() const;
    void startFresh();
    QString writeAnswerError(const Exchange &ex, const std::uint8_t *request, const std::uint8_t *answer);
    void countOutcome(const Exchange &result);
    ReadResult readLocked(std::uint8_t station, std::uint16_t address, int count);
    QString awaitSilentLine();
    bool waitForInput(Clock::time_point deadline);
    bool earlyInput(Clock::time_point earliestAnswer, Clock::time_point giveUp, int answerLength);
    std::size_t bytesWaiting();
    // The open port as the system names it.
    platform::PortHandle port() const { return platform::portOf(m_ctx, isNetwork()); }
    void discardInput();
    QString openLocked(const QString &device);
    void closePort();
    void markGone();
    void noteOtherTalker();
    int closeBurst();
    void discardEarlyInput(Clock::time_point earliestAnswer);
    void noteSecondMaster(const std::uint8_t *frame);
    bool isCopyOfLastAnswer(const std::uint8_t *frame, std::size_t length) const;
    bool answersForeignRequest(const std::uint8_t *frame, std::size_t length) const;
    Clock::time_point lineFreeAt() const;
    void confirmAnswerTime();
    std::chrono::nanoseconds settleSpan() const;
    bool checkGone(int errorNumber);
    void guardLine();
    void lengthenTimeout();
    void applyResponseTimeout();
    void disableByteTimeout();
    QString connectNetwork();
    int wireBaudRate() const;
    bool closedByPeer();
    int answerAdu(std::uint8_t *answer, int length);

    Modbusinis m_settings;
    Transport m_transport = Transport::Serial;
    netport::Address m_netAddress;
    QString m_addressError; // a network port name that is no address
    QString m_device;
    char m_parity = 'N';
    std::chrono::microseconds m_configuredTimeout;
    std::chrono::microseconds m_responseTimeout;
    std::chrono::nanoseconds m_silentInterval;

    mutable std::mutex m_mutex;
    modbus_t *m_ctx = nullptr;
    bool m_open = false;
    bool m_wireRule = false; // the open port refuses answers within the request's wire time
    Clock::time_point m_lastByteAt {}; // last byte seen on the line
    Clock::time_point m_requestSentAt {};
    // When a whole good answer was seen waiting, before it was read; none
    // when it came in parts.
    std::optional<Clock::time_point> m_answerInAt;
    Clock::time_point m_guardUntil {}; // no request before this
    bool m_inStrayFrame = false;
    bool m_lateAnswerPossible = false; // the last request timed out
    std::uint64_t m_strayFrames = 0;
    std::uint64_t m_otherTalker = 0;
    bool m_otherTalkerSaid = false;
    bool m_lastAnswerGood = false; // a stray frame now makes it doubtful
    std::vector<std::uint8_t> m_lastAnswer; // the last answer taken, as it came (CRC included)
    std::vector<std::uint8_t> m_lastRequest; // the request it answered, without CRC
    bool m_copiesSeen = false; // a copy of an answer came on this line
    std::vector<std::uint8_t> m_strayBurst; // unasked bytes not yet looked at
    std::uint64_t m_doubtfulFrames = 0;
    std::uint64_t m_secondMasterRequests = 0;
    bool m_secondMasterSaid = false;
    // A second master's request whose answer has not passed yet: no
    // request of ours goes out until it has, or until `until`.
    struct ForeignRequest {
        std::uint8_t station = 0;
        std::uint8_t function = 0;
        std::size_t answerLength = 0;
        Clock::time_point until {};
    };
    std::optional<ForeignRequest> m_foreignRequest;
    // Request to whole answer of the last answer taken, until the line
    // stayed clean behind it; then among the last good transactions'.
    std::optional<Clock::duration> m_unconfirmedTime;
    std::array<Clock::duration, 8> m_transactionTimes {};
    std::size_t m_transactionCount = 0;
    bool m_gone = false;
    std::uint64_t m_reopenings = 0;
    QString m_stableName; // the by-id name of the device, where it has one
    QString m_openedPath; // the name the open port was opened under
    serialport::PortLock m_lock;
    Counters m_counters;
    std::optional<std::chrono::microseconds> m_failureQuiet; // none: twice the response time-out
    // The wait of the request in progress where it is shorter than the link's.
    std::optional<std::chrono::microseconds> m_requestTimeout;
    std::uint16_t m_transaction = 0; // of the last Modbus TCP request
    std::optional<std::uint16_t> m_timedOutTransaction; // the last request, if it timed out
    bool m_lateGatewaySaid = false;
    bool m_resync = false; // the Modbus TCP stream is out of step: connect anew
    std::atomic<int> m_readBlockLimit { 0 };
    std::atomic<int> m_writeBlockLimit { 0 };
};
