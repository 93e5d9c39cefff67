// JSON form of a profile: record fields as keys, numbers as JSON numbers,
// option lists as arrays of {Name, Value}, names as laid in.
#include "catalogue.h"
#include "profile_json.h"

#include <QJsonArray>
#include <QTest>

// Every slot builds its profile afresh from fixture(), so no state passes from one test to the
// next.
class TstProfileJson : public QObject {
    Q_OBJECT

private:
    // Builds one profile with every header field set, one parameter row with two option lists, two
    // monitor entries and one language row. The row's bounds, -69614 and 192526, lie outside 16
    // bits to show the JSON keeps the full 32-bit values.
    static DRV_data fixture()
    {
        DRV_data data;
        data.DRV_model_name = QStringLiteral("RB650M");
        data.DRV_RUN_HZ = 0x1002;
        data.DRV_RUN_command_source = 4;
        data.DRV_Frequency_source = 6;
        data.DRV_Frequency_source_value = 7;
        DRV_code row;
        row.GroupAddr = 0xF0;
        row.SerialAddr = 3;
        row.Name = QStringLiteral("Motor control method");
        row.CurrentValue = 12;
        row.CurrentValueValid = true;
        row.MinValue = -69614;
        row.MaxValue = 192526;
        row.Types = QStringLiteral("Dec");
        // Each option list opens with a title entry whose Value is -1; the first title has text,
        // and the second is empty.
        row.Opt = { { { QStringLiteral("motor control mode selection"), -1 }, { QStringLiteral("VF Control"), 2 } },
            { { QString(), -1 }, { QStringLiteral("Synchronous motor"), 1 } } };
        // The row goes through the row list a default DRV_data already holds, while the display
        // and language tables are replaced with new ones.
        data.DRV_code->push_back(row);
        data.DRV_display
            = std::make_shared<DRV_display_list>(DRV_display_list { { QStringLiteral("Null"), 0, QString(), 0 },
                { QStringLiteral("Set frequency"), 0x1001, QStringLiteral("0.01"), 0 } });
        data.DRV_language = std::make_shared<DRV_language_table>(DRV_language_table {
            { QStringLiteral("电机控制方式"), QStringLiteral("Motor control method"), QString(), QString() } });
        return data;
    }

private slots:
    // Header fields become top-level keys named like the fields, with numbers as JSON numbers.
    void headerFields_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("model name") << "DRV_model_name" << QJsonValue(QStringLiteral("RB650M"));
        QTest::newRow("run hz") << "DRV_RUN_HZ" << QJsonValue(0x1002);
        QTest::newRow("command source") << "DRV_RUN_command_source" << QJsonValue(4);
        QTest::newRow("frequency source") << "DRV_Frequency_source" << QJsonValue(6);
        QTest::newRow("frequency source value") << "DRV_Frequency_source_value" << QJsonValue(7);
    }
    void headerFields()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        // value() of an absent key is undefined, which never equals the expected value, so a key
        // left out of the JSON fails here.
        QCOMPARE(profileToJson(fixture()).value(key), expected);
    }

    // FirstMenu, Unit and Signed keep their defaults in the fixture, yet they must be written as
    // false or an empty string, so every row object carries every key.
    void codeRowFields_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("FirstMenu") << "FirstMenu" << QJsonValue(false);
        QTest::newRow("GroupAddr") << "GroupAddr" << QJsonValue(0xF0);
        QTest::newRow("SerialAddr") << "SerialAddr" << QJsonValue(3);
        QTest::newRow("Name") << "Name" << QJsonValue(QStringLiteral("Motor control method"));
        QTest::newRow("CurrentValue") << "CurrentValue" << QJsonValue(12);
        QTest::newRow("CurrentValueValid") << "CurrentValueValid" << QJsonValue(true);
        QTest::newRow("negative MinValue") << "MinValue" << QJsonValue(-69614);
        QTest::newRow("MaxValue beyond 16 bits") << "MaxValue" << QJsonValue(192526);
        QTest::newRow("Unit") << "Unit" << QJsonValue(QString());
        QTest::newRow("Types") << "Types" << QJsonValue(QStringLiteral("Dec"));
        QTest::newRow("Signed") << "Signed" << QJsonValue(false);
    }
    void codeRowFields()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        // The single row is element 0 of the DRV_code array.
        const QJsonObject row = profileToJson(fixture()).value("DRV_code").toArray().at(0).toObject();
        QCOMPARE(row.value(key), expected);
    }

    // Opt becomes an array of lists, each an array of {Name, Value} objects in their original
    // order, with the title entry first and its -1 kept.
    void optionListsKeepTitlesAndOrder()
    {
        const QJsonArray opt
            = profileToJson(fixture()).value("DRV_code").toArray().at(0).toObject().value("Opt").toArray();
        QCOMPARE(opt.size(), 2);
        const QJsonArray digit0 = opt.at(0).toArray();
        QCOMPARE(digit0.size(), 2);
        QCOMPARE(digit0.at(0).toObject().value("Name").toString(), QStringLiteral("motor control mode selection"));
        QCOMPARE(digit0.at(0).toObject().value("Value"), QJsonValue(-1));
        QCOMPARE(digit0.at(1).toObject().value("Value"), QJsonValue(2));
        QCOMPARE(opt.at(1).toArray().at(1).toObject().value("Name").toString(), QStringLiteral("Synchronous motor"));
    }

    // Display entries become objects with the keys Name, Addr, style and data. Each language row
    // becomes a plain array of four strings, in the fixture's order: the Chinese text first, then
    // the English.
    void displayAndLanguage()
    {
        const QJsonObject json = profileToJson(fixture());
        const QJsonArray display = json.value("DRV_display").toArray();
        QCOMPARE(display.size(), 2);
        const QJsonObject entry = display.at(1).toObject();
        QCOMPARE(entry.value("Name").toString(), QStringLiteral("Set frequency"));
        QCOMPARE(entry.value("Addr"), QJsonValue(0x1001));
        QCOMPARE(entry.value("style").toString(), QStringLiteral("0.01"));
        QCOMPARE(entry.value("data"), QJsonValue(0));
        const QJsonArray row = json.value("DRV_language").toArray().at(0).toArray();
        QCOMPARE(row.size(), 4);
        QCOMPARE(row.at(0).toString(), QStringLiteral("电机控制方式"));
        QCOMPARE(row.at(1).toString(), QStringLiteral("Motor control method"));
    }

    // The document of a catalogue profile carries the names of the overlay.
    void catalogueProfileWithNames_data()
    {
        // Each row names a catalogue profile, the language of the name overlay, and the title
        // expected on that profile's first row.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("groupTitle");
        QTest::newRow("RX650 en") << "RX650"
                                  << "en"
                                  << "Basic function group";
        QTest::newRow("RX650_cn cn") << "RX650_cn"
                                     << "cn"
                                     << "基本功能组";
    }
    void catalogueProfileWithNames()
    {
        QFETCH(QString, profile);
        QFETCH(QString, language);
        QFETCH(QString, groupTitle);
        // The catalogue is initialised before the lookup. The overlay is then laid in place on the
        // profile the returned pointer refers to.
        DRV_catalogue_init();
        DRV_data *data = DRV_profile_by_global_name(profile);
        QVERIFY(data);
        DRV_name_overlay(*data, language);
        // The document goes through toJson and fromJson, so the checks read text that parses back,
        // not only the object in memory.
        const QJsonDocument document = QJsonDocument::fromJson(profileJsonDocument(*data).toJson());
        const QJsonArray code = document.object().value("DRV_code").toArray();
        // The JSON row count must equal the profile's, so no row is dropped.
        QCOMPARE(code.size(), qsizetype(data->DRV_code->size()));
        QCOMPARE(code.at(0).toObject().value("Name").toString(), groupTitle);
        // The language table must carry exactly one entry per code row.
        QCOMPARE(document.object().value("DRV_language").toArray().size(), code.size());
    }
};

QTEST_GUILESS_MAIN(TstProfileJson)
#include "tst_profile_json.moc"
