// Fault names: the drive's own texts where its parameter lists name faults,
// the usual names for the rest, and the one text of a fault code.
#include "catalogue.h"
#include "fault_names.h"

#include <QRegularExpression>
#include <QTest>

#include <set>

class TestFaultNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DRV_catalogue_init(); }
    void namesAgreeWithTheDrivesTexts_data();
    void namesAgreeWithTheDrivesTexts();
    void tablesNameEachCodeOnce();
    void faultText_data();
    void faultText();
};

void TestFaultNames::namesAgreeWithTheDrivesTexts_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("atLeast"); // fault headings the profile's lists hold
    // With 0 as the lower bound, these profiles pass even when their lists hold no fault headings;
    // what they do hold must still match the table.
    QTest::newRow("RX210") << "RX210" << 0;
    QTest::newRow("RX230") << "RX230" << 0;
    QTest::newRow("RX650S") << "RX650S" << 16;
    QTest::newRow("RX650") << "RX650" << 15;
    QTest::newRow("RX650_cn") << "RX650_cn" << 15;
    QTest::newRow("RX750") << "RX750" << 15;
    QTest::newRow("RX750_cn") << "RX750_cn" << 15;
}

// Every option-list heading such as "Motor overload (E011)" or "电机过载（E011）"
// is the name the table gives code 11 on that model in that language.
void TestFaultNames::namesAgreeWithTheDrivesTexts()
{
    QFETCH(QString, profile);
    QFETCH(int, atLeast);
    const DRV_data *data = DRV_profile_by_global_name(profile);
    QVERIFY(data);
    // The language is taken from the profile name: a "_cn" suffix selects the Chinese texts, and
    // anything else selects English.
    const QString language = profile.endsWith(QLatin1String("_cn")) ? QStringLiteral("cn") : QStringLiteral("en");
    // The lazy name group, optional spaces, and either ASCII or full-width parentheses around E
    // and digits. For example, "Motor overload (E011)" captures "Motor overload" and "011", which
    // toInt turns into code 11.
    const QRegularExpression heading(QStringLiteral("^(.+?)\\s*[(（]E(\\d+)[)）]$"));
    std::set<int> seen;
    for (const DRV_code &row : *data->DRV_code) {
        for (const OptList &list : row.Opt) {
            for (const OptS &option : list) {
                const QRegularExpressionMatch match = heading.match(option.Name);
                // Only options whose Value is -1 count as headings. Ordinary options are skipped
                // even when their text happens to match the pattern.
                if (option.Value != -1 || !match.hasMatch())
                    continue;
                const int code = match.captured(2).toInt();
                seen.insert(code);
                QCOMPARE(faultrec::faultName(data->DRV_model_name, std::uint16_t(code), language), match.captured(1));
            }
        }
    }
    // This counts distinct codes, so a code named in several lists counts once. On failure the
    // count found is printed.
    QVERIFY2(int(seen.size()) >= atLeast, qPrintable(QString::number(seen.size())));
}

// Each table must give no entry code 0, must name no code twice, and must fill both the English
// and the Chinese text.
void TestFaultNames::tablesNameEachCodeOnce()
{
    auto check = [](std::span<const faultrec::FaultName> names) {
        std::set<int> codes;
        for (const faultrec::FaultName &name : names) {
            QVERIFY(name.code != 0);
            // insert returns false in second when the code is already in the set, which marks a
            // duplicate.
            QVERIFY(codes.insert(name.code).second);
            QVERIFY(!name.en.empty() && !name.cn.empty());
        }
    };
    check(faultrec::usualFaultNames());
    // These are model names as faultName takes them, not profile names.
    for (const char *model : { "RX210", "RX230", "RX650S", "RB650M", "RX750" })
        check(faultrec::modelFaultNames(QString::fromLatin1(model)));
}

void TestFaultNames::faultText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // Code 0 gives an empty text. A named code reads "Fault N: name", in Chinese "故障 N：name" with
    // a full-width colon. A code with no name on that model reads just "Fault N". A model's own
    // name for a code wins over the usual name (30 on RB650M against RX210), and an empty model
    // falls back to the usual names.
    QTest::newRow("no fault") << "RB650M" << 0 << "en"
                              << "";
    QTest::newRow("usual name") << "RB650M" << 17 << "en"
                                << "Fault 17: Contactor fault";
    QTest::newRow("usual name, Chinese") << "RB650M" << 17 << "cn"
                                         << "故障 17：接触器故障";
    QTest::newRow("the drive's own text") << "RB650M" << 30 << "en"
                                          << "Fault 30: Load drop";
    QTest::newRow("another model, usual text") << "RX210" << 30 << "en"
                                               << "Fault 30: Load lost";
    QTest::newRow("overheat at its own code") << "RX650S" << 25 << "en"
                                              << "Fault 25: Motor overheat";
    QTest::newRow("code the model does not name") << "RB650M" << 25 << "en"
                                                  << "Fault 25";
    QTest::newRow("unknown code, Chinese") << "RX230" << 99 << "cn"
                                           << "故障 99";
    QTest::newRow("no model chosen") << "" << 2 << "en"
                                     << "Fault 2: Overcurrent during acceleration";
}

void TestFaultNames::faultText()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QCOMPARE(faultrec::faultText(model, std::uint16_t(code), language), text);
}

QTEST_GUILESS_MAIN(TestFaultNames)
#include "tst_fault_names.moc"
