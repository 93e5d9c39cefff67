// The communication parameters marked in each model: they are parameters of
// the model, they lie in its communication group, and the ones that change
// the line (baud rate, data format, station address) are among them.
#include "catalogue.h"
#include "drv_comm.h"
#include "drv_rules.h"

#include <QTest>

#include <set>

Q_DECLARE_METATYPE(DRV_data *)

namespace {

// English name of each parameter row, by parameter address.
std::map<std::uint16_t, QString> englishNames(DRV_data profile)
{
    DRV_name_overlay(profile, QStringLiteral("en"));
    std::map<std::uint16_t, QString> names;
    for (const DRV_code &row : *profile.DRV_code) {
        if (!row.FirstMenu)
            names[drv::parameterAddress(row)] = row.Name;
    }
    return names;
}

QString groupCaption(const DRV_data &profile, std::uint16_t address)
{
    for (const DRV_code &row : *profile.DRV_code) {
        if (row.FirstMenu && row.GroupAddr == address >> 8)
            return row.Name;
    }
    return {};
}

} // namespace

class TestDrvComm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DRV_catalogue_init(); }
    void marksFitTheModel_data();
    void marksFitTheModel();
    void unknownModelHasNone();
};

void TestDrvComm::marksFitTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("lineNames"); // start of the names of the line's parameters
    const QStringList common { QStringLiteral("Baud rate"), QStringLiteral("Data format") };
    QTest::newRow("RX210") << QStringLiteral("RX210") << (common + QStringList { QStringLiteral("Local address") });
    QTest::newRow("RX230") << QStringLiteral("RX230") << (common + QStringList { QStringLiteral("Local address") });
    QTest::newRow("RX650S") << QStringLiteral("RX650S") << (common + QStringList { QStringLiteral("Local address") });
    QTest::newRow("RB650M") << QStringLiteral("RB650M") << (common + QStringList { QStringLiteral("Mailing address") });
    QTest::newRow("RX750") << QStringLiteral("RX750") << (common + QStringList { QStringLiteral("Mailing address") });
}

void TestDrvComm::marksFitTheModel()
{
    QFETCH(QString, model);
    QFETCH(QStringList, lineNames);
    // Rows are built when first asked for.
    const DRV_data *profile = DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(profile);
    DRV_data named = *profile;
    named.DRV_code = std::make_shared<DRV_code_list>(*profile->DRV_code);
    DRV_name_overlay(named, QStringLiteral("en"));
    const auto names = englishNames(named);
    const auto marked = drv::communicationAddresses(profile->DRV_model_name);
    QVERIFY(!marked.empty());
    std::set<QString> markedNames;
    for (const std::uint16_t address : marked) {
        QVERIFY2(names.count(address), qPrintable(drv::referenceText(address)));
        QVERIFY2(groupCaption(named, address).contains(QStringLiteral("Communication")),
            qPrintable(groupCaption(named, address)));
        markedNames.insert(names.at(address).trimmed());
    }
    for (const QString &lineName : lineNames) {
        const bool found = std::any_of(markedNames.begin(), markedNames.end(),
            [&lineName](const QString &name) { return name.startsWith(lineName, Qt::CaseInsensitive); });
        QVERIFY2(found, qPrintable(lineName));
    }
    // Nothing outside the marks counts as one.
    QVERIFY(!drv::isCommunicationParameter(profile->DRV_model_name, 0xF00E));
    QVERIFY(drv::isCommunicationParameter(profile->DRV_model_name, marked.front()));
}

void TestDrvComm::unknownModelHasNone()
{
    QVERIFY(drv::communicationAddresses(QStringLiteral("RX999")).empty());
}

QTEST_GUILESS_MAIN(TestDrvComm)
#include "tst_drv_comm.moc"
