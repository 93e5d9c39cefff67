// vfdctl faults: the drive's fault record as the fault record window shows it.
#include "commands.h"

#include "catalogue.h"
#include "fault_reading.h"

#include <QTextStream>

int cmdFaults(const QStringList &arguments)
{
    LinkCommand command;
    command.syntax = QStringLiteral("faults");
    // The check rejects any positional word; returning an empty QString tells runLinkCommand that
    // the words are acceptable.
    command.check = [](const QCommandLineParser &, const QStringList &words) {
        return words.isEmpty() ? QString() : QStringLiteral("faults takes no arguments");
    };
    command.run = [](const QCommandLineParser &, const QStringList &) {
        // Registers are read one address at a time through linkReadRegister, against the main
        // profile and with English names.
        const faultrec::Record record = faultrec::readRecord(
            DRV_data_main, QStringLiteral("en"), [](std::uint16_t address) { return linkReadRegister(address); });
        QTextStream(stdout) << faultrec::recordText(record);
        // The record text is printed before the exit status is chosen. An unknown record and any
        // register that did not answer both end with 1.
        if (!record.known)
            return 1;
        if (record.failed() > 0) {
            QTextStream(stderr) << "vfdctl: " << record.failed() << " of the record's registers did not answer\n";
            return 1;
        }
        return 0;
    };
    return runLinkCommand(arguments, command);
}
