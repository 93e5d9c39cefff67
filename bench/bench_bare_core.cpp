// The yardstick of bench_cli_startup: a Qt Core command-line program that
// parses its options and ends, as vfdctl does before its first request.
#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("command"));
    parser.addOption({ QStringLiteral("port"), QStringLiteral("port"), QStringLiteral("name") });
    parser.process(app);
    return 1;
}
