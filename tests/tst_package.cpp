// Builds the Debian package with cpack into a temporary folder, unpacks it
// into a temporary root and checks what an installation gets: the programs
// and their version, the dependencies, the desktop entry, the metainfo, the
// manual pages and the completion of vfdctl. The tools it needs come with
// tools/setup; a missing one fails the test.
#include "vfd_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one child process: its exit code and both output streams decoded from UTF-8.
struct Run {
    int exitCode = -1; // -1 when the program did not end normally in time
    QString out;
    QString err;
};

// Starts the program, waits up to timeoutMs (two minutes unless given) and kills it on time-out;
// an empty environment leaves the child with the test's own.
Run runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {},
    int timeoutMs = 120000)
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // waitForFinished also returns false when the program cannot start at all, so a missing
    // program ends here too, with exitCode -1 and the process's error text as err instead of its
    // stderr.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waiting again after kill lets the child end before the QProcess is destroyed.
        process.waitForFinished();
        run.err = process.errorString();
        return run;
    }
    // A crash counts as -1 like a time-out, so a check against 0 fails for both.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Looks the tool up on PATH; an empty string means it was not found, which the callers turn into a
// failure pointing to tools/setup.
QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void control_data();
    void control();
    void files_data();
    void files();
    void versions_data();
    void versions();
    void desktopEntry();
    void metainfo();
    void manPages_data();
    void manPages();
    void manPageNamesEveryCommand();
    void completion_data();
    void completion();
    void lintianFindsNoError();
    void installedVfdctlFindsItsReportWriter();
    void reportHasEveryGlyphWithTheDependedFonts();
    void helpNeedsNoDisplay_data();
    void helpNeedsNoDisplay();

private:
    // Resolves a package path, written without a leading slash, inside the unpacked root, e.g.
    // usr/bin/vfdctl.
    QString root(const QString &path) const { return m_root.filePath(path); }
    QStringList commands() const;
    // m_work holds all output and is removed with the test object; m_root and m_deb point inside
    // it.
    QTemporaryDir m_work;
    QDir m_root;
    QString m_deb;
};

void TestPackage::initTestCase()
{
    QVERIFY(m_work.isValid());
    // Every external tool is checked once here, so a missing one fails the whole run up front
    // instead of each test on its own.
    for (const char *name : { "dpkg-deb", "desktop-file-validate", "appstreamcli", "man", "bash", "lintian" })
        QVERIFY2(!tool(name).isEmpty(), qPrintable(QStringLiteral("%1 is missing: run tools/setup").arg(name)));
    QVERIFY2(QFile::exists(QStringLiteral("/usr/share/bash-completion/bash_completion")),
        "bash-completion is missing: run tools/setup");

    // cpack writes into a fresh folder, so the single .deb expected below can only come from this
    // run.
    const QString out = m_work.filePath(QStringLiteral("out"));
    // cpack first brings the build up to date, as the package target does;
    // after a full build that is a quick check.
    const Run pack = runProgram(QStringLiteral(CPACK_COMMAND),
        { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"), QStringLiteral(CPACK_CONFIG),
            QStringLiteral("-B"), out },
        {}, 30 * 60 * 1000);
    // The thirty-minute limit above leaves cpack time to rebuild; its full output is shown when it
    // fails.
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.out + pack.err));
    const QStringList debs = QDir(out).entryList({ QStringLiteral("*.deb") }, QDir::Files);
    // Exactly one package must come out, or the choice of m_deb would be ambiguous.
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(out).filePath(debs.first());

    m_root.setPath(m_work.filePath(QStringLiteral("root")));
    // dpkg-deb -x unpacks only the files, without running any maintainer script, placing them
    // under m_root as an installation would under /.
    const Run unpack = runProgram(QStringLiteral("dpkg-deb"), { QStringLiteral("-x"), m_deb, m_root.path() });
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
}

// Asks the packaged vfdctl for its commands, one per line, dropping blank lines; the manual and
// completion tests both use this list, so a new command reaches both checks.
QStringList TestPackage::commands() const
{
    const Run run = runProgram(root(QStringLiteral("usr/bin/vfdctl")), { QStringLiteral("--commands") });
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each row names a control field and a part its value must contain; several rows share Depends,
// each checking one package in the list.
void TestPackage::control_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected"); // a part of the field's value
    QTest::newRow("name") << "Package"
                          << "vfd-service";
    QTest::newRow("version") << "Version" << QStringLiteral(VFD_VERSION);
    QTest::newRow("widgets found by shlibdeps") << "Depends"
                                                << "libqt6widgets6";
    QTest::newRow("serial ports found by shlibdeps") << "Depends"
                                                     << "libqt6serialport6";
    QTest::newRow("libmodbus found by shlibdeps") << "Depends"
                                                  << "libmodbus5";
    // These two are expected although no library link reveals them: the platform plugin and the
    // font the report needs.
    QTest::newRow("platform plugin") << "Depends"
                                     << "qt6-qpa-plugins";
    QTest::newRow("Hei font") << "Depends"
                              << "fonts-wqy-zenhei";
}

void TestPackage::control()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // dpkg-deb -f prints only the named field of the package's control data.
    const Run run = runProgram(QStringLiteral("dpkg-deb"), { QStringLiteral("-f"), m_deb, field });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(expected), qPrintable(field + QStringLiteral(": ") + run.out));
}

void TestPackage::files_data()
{
    QTest::addColumn<QString>("path");
    // One row per file an installation must receive, tagged with its path.
    for (const char *path :
        { "usr/share/applications/vfd-service.desktop", "usr/share/metainfo/com.vortela.vfd_service.metainfo.xml",
            "usr/share/man/man1/vfd-service.1.gz", "usr/share/man/man1/vfdctl.1.gz", "usr/share/man/man1/vfd-sim.1.gz",
            "usr/share/bash-completion/completions/vfdctl", "usr/share/doc/vfd-service/copyright",
            "usr/share/doc/vfd-service/changelog.gz", "usr/libexec/vfd-service/vfdctl-report" })
        QTest::newRow(path) << QString::fromLatin1(path);
    // One icon row per size, e.g. 48 gives usr/share/icons/hicolor/48x48/apps/vfd-service.png.
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QString path = QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/vfd-service.png").arg(size);
        QTest::newRow(qPrintable(path)) << path;
    }
}

void TestPackage::files()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(root(path)), qPrintable(path));
}

void TestPackage::versions_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("vfd-service") << "vfd-service";
    QTest::newRow("vfdctl") << "vfdctl";
    QTest::newRow("vfd-sim") << "vfd-sim";
}

// Run from the unpacked root without a display: --version needs none.
void TestPackage::versions()
{
    QFETCH(QString, program);
    // With DISPLAY and QT_QPA_PLATFORM removed there is no display to reach, so the run passes
    // only if --version needs none.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const Run run
        = runProgram(root(QStringLiteral("usr/bin/") + program), { QStringLiteral("--version") }, environment, 20000);
    QCOMPARE(run.exitCode, 0);
    // The output must be exactly the program name, one space, the version and a newline.
    QCOMPARE(run.out, program + QStringLiteral(" " VFD_VERSION "\n"));
}

void TestPackage::desktopEntry()
{
    const QString entry = root(QStringLiteral("usr/share/applications/vfd-service.desktop"));
    const Run run = runProgram(QStringLiteral("desktop-file-validate"), { entry });
    // The validator may exit with 0 and still print hints; any output counts as a failure.
    QVERIFY2(run.exitCode == 0 && run.out.isEmpty(), qPrintable(run.out + run.err));

    // The entry starts a program and shows an icon that the package has.
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Newlines on both sides match the whole line, so an Exec line with more after the program
    // name does not pass.
    QVERIFY(text.contains(QStringLiteral("\nExec=vfd-service\n")));
    QVERIFY(text.contains(QStringLiteral("\nIcon=vfd-service\n")));
    QVERIFY(QFile::exists(root(QStringLiteral("usr/bin/vfd-service"))));
}

void TestPackage::metainfo()
{
    const Run run = runProgram(QStringLiteral("appstreamcli"),
        { QStringLiteral("validate"), QStringLiteral("--no-net"),
            root(QStringLiteral("usr/share/metainfo/com.vortela.vfd_service.metainfo.xml")) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    // Lines starting W: or E: are warnings and errors; either fails the test even when the exit
    // code is 0.
    QVERIFY2(!run.out.contains(QStringLiteral("W: ")) && !run.out.contains(QStringLiteral("E: ")), qPrintable(run.out));
}

void TestPackage::manPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("vfdctl(1)") << "vfdctl.1.gz"
                               << "vfdctl - command-line companion";
    QTest::newRow("vfd-sim(1)") << "vfd-sim.1.gz"
                                << "vfd-sim - simulated variable-frequency drive";
    QTest::newRow("vfd-service(1)") << "vfd-service.1.gz"
                                    << "vfd-service - service tool";
}

// Rendered as man shows it; groff's warnings (bad requests, lines it
// cannot fit) fail the page.
void TestPackage::manPages()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed width of 80 and the C.UTF-8 locale make the rendering the same on every machine.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // --warnings sends groff's warnings to stderr, where any text fails the page; -P cat writes
    // without a pager and -l reads the given file instead of searching the manual path.
    const Run run = runProgram(QStringLiteral("man"),
        { QStringLiteral("--warnings"), QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"),
            root(QStringLiteral("usr/share/man/man1/") + page) },
        environment, 20000);
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.err));
    QVERIFY2(run.out.contains(name), qPrintable(run.out.left(400)));
    // The rendered page must carry the package's version.
    QVERIFY(run.out.contains(QStringLiteral(VFD_VERSION)));
}

// A command added to vfdctl without a word in its manual fails here.
void TestPackage::manPageNamesEveryCommand()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Run page = runProgram(QStringLiteral("man"),
        { QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"),
            root(QStringLiteral("usr/share/man/man1/vfdctl.1.gz")) },
        environment, 20000);
    QCOMPARE(page.exitCode, 0);
    // Only the text between the COMMANDS and OPTIONS headings counts; a newline is put in front so
    // the first command matches like the others.
    const QString commandsSection = QLatin1Char('\n')
        + page.out.section(QStringLiteral("\nCOMMANDS\n"), 1).section(QStringLiteral("\nOPTIONS\n"), 0, 0);
    const QStringList names = commands();
    // At least ten names guard against an empty list from a vfdctl that failed to run, which would
    // let the loop pass with nothing checked.
    QVERIFY(names.size() >= 10);
    // Each command must start a line indented by seven spaces, as the entries of that section are
    // rendered; a mention in running text does not count.
    for (const QString &command : names)
        QVERIFY2(commandsSection.contains(QStringLiteral("\n       ") + command), qPrintable(command));
}

void TestPackage::completion_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("prefix"); // every command starting with it is offered
    QTest::addColumn<QStringList>("words"); // offered besides
    // An empty prefix expects every command and nothing else.
    QTest::newRow("vfdctl <TAB>") << "vfdctl "
                                  << "" << QStringList();
    QTest::newRow("vfdctl re<TAB>") << "vfdctl re"
                                    << "re" << QStringList();
    QTest::newRow("after a line option") << "vfdctl --port /dev/pts/3 "
                                         << "" << QStringList();
    // The prefix "-" matches no command, so such rows expect only their listed words.
    QTest::newRow("options of upload") << "vfdctl upload --"
                                       << "-"
                                       << QStringList { "--eeprom", "--verify", "--port", "--trace", "--version" };
    QTest::newRow("parity values") << "vfdctl read --parity "
                                   << "-" << QStringList { "N", "E", "O" };
    QTest::newRow("models") << "vfdctl poll --model "
                            << "-" << QStringList { "RB650M", "RX750" };
    QTest::newRow("network ports") << "vfdctl read --port "
                                   << "-" << QStringList { "vfd-sim", "tcp://", "rtu+tcp://" };
    QTest::newRow("network time-out") << "vfdctl poll --net"
                                      << "-" << QStringList { "--net-timeout" };
}

// Completion as bash does it: `complete -p` names the function, which is then
// called the way bash calls it after <TAB>, with the package's vfdctl first
// on the path.
void TestPackage::completion()
{
    QFETCH(QString, line);
    QFETCH(QString, prefix);
    QFETCH(QStringList, words);
    // The script gets the completion file as $1 and the line as $2: it finds the function named by
    // complete -p, splits the line into COMP_WORDS, adds an empty word when the line ends in a
    // space, calls the function with the command, current word and previous word, and prints
    // COMPREPLY one per line; exit code 3 means the file registered nothing for vfdctl.
    const QString script = QStringLiteral(R"(
        source /usr/share/bash-completion/bash_completion
        source "$1"
        completion=$(complete -p vfdctl) || exit 3
        fn=${completion#*-F }; fn=${fn%% *}
        COMP_LINE=$2; COMP_POINT=${#COMP_LINE}
        read -ra COMP_WORDS <<<"$COMP_LINE"
        [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        "$fn" vfdctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf '%s\n' "${COMPREPLY[@]}"
    )");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The unpacked usr/bin goes first on PATH, so the completion calls the packaged vfdctl.
    environment.insert(QStringLiteral("PATH"),
        root(QStringLiteral("usr/bin")) + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // The "bash" after the script becomes $0, putting the completion file in $1 and the line in
    // $2.
    const Run run = runProgram(QStringLiteral("bash"),
        { QStringLiteral("-c"), script, QStringLiteral("bash"),
            root(QStringLiteral("usr/share/bash-completion/completions/vfdctl")), line },
        environment, 20000);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QStringList offered = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QStringList expected = words;
    for (const QString &command : commands()) {
        if (command.startsWith(prefix))
            expected << command;
    }
    // Guards against a row that would pass with nothing checked because commands() returned
    // nothing.
    QVERIFY(!expected.isEmpty());
    for (const QString &word : expected)
        QVERIFY2(offered.contains(word), qPrintable(word + QStringLiteral(" not in: ") + offered.join(u' ')));
    // With a command prefix the offer must be exactly the matching commands, e.g. "re" offers only
    // those starting with re; option rows only require their words, as more may be offered.
    if (prefix != QLatin1String("-")) // commands alone
        QCOMPARE(offered.size(), expected.size());
}

void TestPackage::lintianFindsNoError()
{
    // --fail-on error makes lintian exit non-zero on any error tag, and a display limit of 0
    // prints every tag instead of cutting repeats.
    const Run run = runProgram(QStringLiteral("lintian"),
        { QStringLiteral("--fail-on"), QStringLiteral("error"), QStringLiteral("--tag-display-limit"),
            QStringLiteral("0"), m_deb });
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    // An error on the first line has no newline before it, so the start of the output is checked
    // as well.
    QVERIFY2(
        !run.out.contains(QStringLiteral("\nE: ")) && !run.out.startsWith(QStringLiteral("E: ")), qPrintable(run.out));
}

// The installed vfdctl hands `report` to the installed report writer.
void TestPackage::installedVfdctlFindsItsReportWriter()
{
    const Run run
        = runProgram(root(QStringLiteral("usr/bin/vfdctl")), { QStringLiteral("report"), QStringLiteral("--help") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(QStringLiteral("--reference <FILE>")), qPrintable(run.out));
    // The usage line must name the packaged vfdctl's path, showing the report writer was reached
    // through it.
    QVERIFY2(run.out.contains(QStringLiteral("usr/bin/vfdctl [options]")), qPrintable(run.out));
}

// The service report of the installed programs, with no fonts but those
// of the packages the package depends on (as on a clean installation): its
// text has the ideographic full stop of the option values, drawn in one of
// those fonts, and no font stands in for a glyph they lack.
void TestPackage::reportHasEveryGlyphWithTheDependedFonts()
{
    for (const char *name : { "pdftotext", "pdffonts", "dpkg-query" })
        QVERIFY2(!tool(name).isEmpty(), name);
    const Run depends
        = runProgram(QStringLiteral("dpkg-deb"), { QStringLiteral("-f"), m_deb, QStringLiteral("Depends") });
    QStringList fontDirectories;
    // Depends is split at commas and each entry cut at its first space to drop a version
    // constraint, e.g. "pkg (>= 1.0)" gives pkg; only fonts- packages are kept.
    for (QString dependency : depends.out.split(QLatin1Char(','))) {
        dependency = dependency.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!dependency.startsWith(QLatin1String("fonts-")))
            continue;
        const Run files = runProgram(QStringLiteral("dpkg-query"), { QStringLiteral("-L"), dependency });
        QVERIFY2(files.exitCode == 0, qPrintable(dependency + QStringLiteral(" is not installed: run tools/setup")));
        // dpkg-query -L lists the package's installed files; the folders of its font files go into
        // the configuration below.
        for (const QString &file : files.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (file.endsWith(QLatin1String(".ttc")) || file.endsWith(QLatin1String(".ttf"))
                || file.endsWith(QLatin1String(".otf")))
                fontDirectories << QFileInfo(file).absolutePath();
        }
    }
    QVERIFY2(!fontDirectories.isEmpty(), qPrintable(QStringLiteral("no font among: ") + depends.out));
    fontDirectories.removeDuplicates();

    // A fontconfig file naming only those folders, with its cache in m_work, hides every other
    // font on the system from the report.
    QString config = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    for (const QString &directory : fontDirectories)
        config += QStringLiteral("<dir>%1</dir>\n").arg(directory);
    config
        += QStringLiteral("<cachedir>%1</cachedir>\n</fontconfig>\n").arg(m_work.filePath(QStringLiteral("fc-cache")));
    QFile configFile(m_work.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(configFile.open(QIODevice::WriteOnly));
    configFile.write(config.toUtf8());
    configFile.close();

    QProcess drive;
    // vfd-sim prints its device path as its first line; the report then reads from that device.
    drive.start(root(QStringLiteral("usr/bin/vfd-sim")), {});
    QVERIFY(drive.waitForStarted(5000));
    QVERIFY(drive.waitForReadyRead(10000));
    const QString device = QString::fromUtf8(drive.readLine()).trimmed();
    QVERIFY2(device.startsWith(QLatin1Char('/')), qPrintable(device));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // FONTCONFIG_FILE points fontconfig at the file above instead of the system's configuration.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), configFile.fileName());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QString pdf = m_work.filePath(QStringLiteral("report.pdf"));
    const Run report = runProgram(root(QStringLiteral("usr/bin/vfdctl")),
        { QStringLiteral("report"), QStringLiteral("--out"), pdf, QStringLiteral("--port"), device }, environment,
        120000);
    // The drive is stopped before the result is checked, so a failed check leaves no process
    // running.
    drive.terminate();
    drive.waitForFinished(5000);
    QVERIFY2(report.exitCode == 0, qPrintable(report.err));

    const Run text = runProgram(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    QVERIFY2(text.out.contains(QStringLiteral("。")), qPrintable(text.out.left(2000)));
    const Run fonts = runProgram(QStringLiteral("pdffonts"), { pdf });
    QCOMPARE(fonts.exitCode, 0);
    // mid(2) drops the header and separator lines of pdffonts's table, leaving one row per font in
    // the PDF.
    const QStringList rows = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!rows.isEmpty());
    // Every font in the PDF must belong to the depended family, so no other font filled in a
    // missing glyph.
    for (const QString &row : rows)
        QVERIFY2(row.contains(QStringLiteral("WenQuanYi")), qPrintable(fonts.out));
}

void TestPackage::helpNeedsNoDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("vfd-service") << "vfd-service";
    QTest::newRow("vfdctl") << "vfdctl";
}

void TestPackage::helpNeedsNoDisplay()
{
    QFETCH(QString, program);
    // As with --version, the run has no display to reach, so --help passes only if it needs none.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const Run run
        = runProgram(root(QStringLiteral("usr/bin/") + program), { QStringLiteral("--help") }, environment, 20000);
    QCOMPARE(run.exitCode, 0);
    // The help text must open with "usage: " and the program's own name.
    QVERIFY2(run.out.startsWith(QStringLiteral("usage: ") + program), qPrintable(run.out));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
