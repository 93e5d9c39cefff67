/*
 * Checks the drive-profile catalogue. Each model's profile global is built only once something
 * asks for it, and a display name plus a language pick one profile. An unknown name leaves the
 * active profile as it was, and the name overlay fills row names from a profile's language table.
 * QTest runs the slots in declaration order, so profilesAreBuiltWhenAskedFor sees nothing built
 * yet. displayNames then builds every profile, which textVariantsShareLanguageTable relies on. The
 * overlay and literal tests use a small profile made from kFixture through fixture().
 */
#include "catalogue.h"

#include <QTest>

namespace {

// Option list of the second fixture row. fixtureRowsBuiltFromLiterals expects it to become one
// option group of three entries, the empty first one included, with the third named Communication.
constexpr OptLit kSourceOptions[] = {{"", -1}, {"Keyboard", 0}, {"Communication", 2}};
// A first-menu header row and two parameter rows. The overlay tests address names by index, so
// rows 1 and 2 line up with entries 1 and 2 of kLanguage.
constexpr CodeLit kRows[] = {
    {true, 0xF0, 0, 0, 0, "", "", false, {}},
    {false, 0xF0, 4, 0, 0, "", "Hex", false, kSourceOptions},
    {false, 0xF0, 14, 100, 60000, "Hz", "0.01", false, {}},
};
// fixtureRowsBuiltFromLiterals expects entry 1 to come out with Addr 0x1003.
constexpr DisplayLit kDisplay[] = {{"Null", 0, ""}, {"Bus voltage", 0x1003, "0.1"}};
// Each entry pairs a Chinese and an English name. The built table holds the Chinese text in column
// 0 and an empty column 2. The overlay takes the English name for en and the Chinese one for cn.
constexpr LanguageLit kLanguage[] = {
    {"基本功能组", "Basic function group"},
    {"命令源选择", "Run command source"},
    {"最大输出频率", "Maximum output frequency"},
};
constexpr ProfileLit kFixture{0x1002, 4, 6, 7, kRows, kDisplay, kLanguage};

// Builds a separate profile from the literals and sets its model name. DRV_name_overlay uses that
// name with the language to choose a column: RB650M and RX750 take Chinese for cn, RX230 keeps
// English.
DRV_data fixture(const QString &modelName)
{
    DRV_data profile = makeProfile(kFixture, nullptr);
    profile.DRV_model_name = modelName;
    return profile;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // The first data row of profilesAreBuiltWhenAskedFor expects that, after this call alone, no
    // profile global is built.
    void initTestCase() { DRV_catalogue_init(); }
    void profilesAreBuiltWhenAskedFor_data();
    void profilesAreBuiltWhenAskedFor();
    void displayNames();
    void choice_data();
    void choice();
    void unknownNameKeepsActiveProfile();
    void overlayColumn_data();
    void overlayColumn();
    void overlaySkipsShortTable();
    void activeProfileSharesRows();
    void textVariantsShareLanguageTable();
    void fixtureRowsBuiltFromLiterals();
};

// Rows are cumulative because a profile built for one row stays built for the next, so each list
// repeats the earlier ones. Example: the cn row for RB650M adds RX650_cn while RX650 stays built,
// and the RX210 row ends with three built.
void TestCatalogue::profilesAreBuiltWhenAskedFor_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("built"); // global names built by then, in this order of asking
    QTest::newRow("nothing before the first choice") << QString() << QString() << QStringList {};
    QTest::newRow("RB650M builds itself only") << "RB650M"
                                               << "en" << QStringList { "RX650" };
    QTest::newRow("its Chinese texts need the rows") << "RB650M"
                                                     << "cn" << QStringList { "RX650", "RX650_cn" };
    QTest::newRow("another model when chosen") << "RX210"
                                               << "en" << QStringList { "RX650", "RX650_cn", "RX210" };
}

void TestCatalogue::profilesAreBuiltWhenAskedFor()
{
    QFETCH(QString, displayName);
    QFETCH(QString, language);
    QFETCH(QStringList, built);
    // An empty name asks for nothing, so the row only checks the state left by earlier rows.
    if (!displayName.isEmpty()) {
        const DRV_data *profile = DRV_profile_for(displayName, language);
        QVERIFY(profile && !profile->isEmpty());
        QCOMPARE(profile->DRV_model_name, displayName);
    }
    // all and names are parallel arrays. Each global is checked with DRV_profile_built and with
    // isEmpty, so a profile that is not built must also read as empty.
    const DRV_data *all[] = { &DRV_data_RX650, &DRV_data_RX650_cn, &DRV_data_RX750, &DRV_data_RX750_cn, &DRV_data_RX210,
        &DRV_data_RX230, &DRV_data_RX650S };
    const char *names[] = { "RX650", "RX650_cn", "RX750", "RX750_cn", "RX210", "RX230", "RX650S" };
    for (std::size_t i = 0; i < std::size(all); ++i) {
        const bool expected = built.contains(QLatin1String(names[i]));
        QVERIFY2(DRV_profile_built(*all[i]) == expected, names[i]);
        QCOMPARE(all[i]->isEmpty(), !expected);
    }
}

void TestCatalogue::displayNames()
{
    DRV_catalogue(); // builds every profile
    // Both RX650 globals carry the display name RB650M, which is why choice() gets nullptr for the
    // catalogue name RX650.
    QCOMPARE(DRV_data_RX650.DRV_model_name, QStringLiteral("RB650M"));
    QCOMPARE(DRV_data_RX650_cn.DRV_model_name, QStringLiteral("RB650M"));
    QCOMPARE(DRV_data_RX750_cn.DRV_model_name, QStringLiteral("RX750"));
    QCOMPARE(DRV_data_RX650S.DRV_model_name, QStringLiteral("RX650S"));
    QCOMPARE(DRV_data_RX650.DRV_RUN_HZ, 0x1002);
    QCOMPARE(DRV_data_RX650.DRV_RUN_command_source, 4);
    QCOMPARE(DRV_data_RX650.DRV_Frequency_source, 6);
    QCOMPARE(DRV_data_RX650.DRV_Frequency_source_value, 7);
    // RX210's numbers differ from RX650's, so each global carries its own values.
    QCOMPARE(DRV_data_RX210.DRV_RUN_HZ, 0x1001);
    QCOMPARE(DRV_data_RX210.DRV_Frequency_source_value, 9);
}

void TestCatalogue::choice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("global");
    QTest::newRow("RB650M en") << "RB650M" << "en" << "DRV_data_RX650";
    QTest::newRow("RB650M cn") << "RB650M" << "cn" << "DRV_data_RX650_cn";
    // The language match is case-sensitive: only lower-case cn selects the Chinese variant.
    QTest::newRow("RB650M CN is not Chinese") << "RB650M" << "CN" << "DRV_data_RX650";
    QTest::newRow("RX750 cn") << "RX750" << "cn" << "DRV_data_RX750_cn";
    // RX230 has no Chinese global, so cn falls back to the English one.
    QTest::newRow("RX230 cn stays English") << "RX230" << "cn" << "DRV_data_RX230";
    QTest::newRow("RX650S") << "RX650S" << "en" << "DRV_data_RX650S";
    QTest::newRow("RX210") << "RX210" << "" << "DRV_data_RX210";
    // An empty global column means DRV_profile_for must return nullptr.
    QTest::newRow("case counts") << "rb650m" << "en" << "";
    QTest::newRow("catalogue name is no display name") << "RX650" << "en" << "";
}

void TestCatalogue::choice()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, global);
    // mid(9) strips the nine-character prefix DRV_data_. Example: DRV_data_RX650_cn becomes
    // RX650_cn, the form DRV_profile_by_global_name takes.
    DRV_data *expected = global.isEmpty() ? nullptr : DRV_profile_by_global_name(global.mid(9));
    QCOMPARE(DRV_profile_for(name, language), expected);
}

void TestCatalogue::unknownNameKeepsActiveProfile()
{
    // A failed choice must leave DRV_data_main holding the same DRV_code as before, and the
    // snapshot must keep the earlier model name.
    QVERIFY(DRV_choose_active(QStringLiteral("RB650M"), QStringLiteral("en")));
    QCOMPARE(DRV_data_main.DRV_code, DRV_data_RX650.DRV_code);
    QVERIFY(!DRV_choose_active(QStringLiteral("RX999"), QStringLiteral("en")));
    QCOMPARE(DRV_data_main.DRV_code, DRV_data_RX650.DRV_code);
    QCOMPARE(activeProfileSnapshot().DRV_model_name, QStringLiteral("RB650M"));
}

void TestCatalogue::overlayColumn_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("RB650M en") << "RB650M" << "en" << "Maximum output frequency";
    QTest::newRow("RB650M cn") << "RB650M" << "cn" << "最大输出频率";
    QTest::newRow("RX750 cn") << "RX750" << "cn" << "最大输出频率";
    QTest::newRow("RX230 cn is English") << "RX230" << "cn" << "Maximum output frequency";
    // An empty language falls back to the English column.
    QTest::newRow("RB650M empty language") << "RB650M" << "" << "Maximum output frequency";
}

void TestCatalogue::overlayColumn()
{
    QFETCH(QString, model);
    QFETCH(QString, language);
    QFETCH(QString, name);
    DRV_data profile = fixture(model);
    DRV_name_overlay(profile, language);
    // Row 2 is the maximum output frequency row, the third literal row.
    QCOMPARE(profile.DRV_code->at(2).Name, name);
}

void TestCatalogue::overlaySkipsShortTable()
{
    DRV_data profile = fixture(QStringLiteral("RB650M"));
    // Dropping the last row leaves two code rows against three language entries. The overlay is
    // then expected to rename nothing, so even row 0, whose entry reads Basic function group,
    // stays empty.
    profile.DRV_code->pop_back();
    DRV_name_overlay(profile, QStringLiteral("en"));
    QVERIFY(profile.DRV_code->at(0).Name.isEmpty());
}

void TestCatalogue::activeProfileSharesRows()
{
    // Copying a DRV_data shares its rows. A value written through active shows through profile,
    // and the overlay on active renames profile's rows too.
    DRV_data profile = fixture(QStringLiteral("RB650M"));
    DRV_data active = profile;
    DRV_name_overlay(active, QStringLiteral("en"));
    (*active.DRV_code)[2].CurrentValue = 5000;
    (*active.DRV_code)[2].CurrentValueValid = true;
    QCOMPARE(profile.DRV_code->at(2).CurrentValue, 5000);
    QVERIFY(profile.DRV_code->at(2).CurrentValueValid);
    QCOMPARE(profile.DRV_code->at(1).Name, QStringLiteral("Run command source"));
}

void TestCatalogue::textVariantsShareLanguageTable()
{
    // Relies on displayNames having built every profile earlier in the run. The English and
    // Chinese variants of a model point at one language table but keep separate row tables.
    QCOMPARE(DRV_data_RX650.DRV_language, DRV_data_RX650_cn.DRV_language);
    QCOMPARE(DRV_data_RX750.DRV_language, DRV_data_RX750_cn.DRV_language);
    QVERIFY(DRV_data_RX650.DRV_code != DRV_data_RX650_cn.DRV_code);
}

void TestCatalogue::fixtureRowsBuiltFromLiterals()
{
    const DRV_data profile = fixture(QStringLiteral("RB650M"));
    QCOMPARE(profile.DRV_code->size(), std::size_t(3));
    const DRV_code &source = profile.DRV_code->at(1);
    // Row 1's option literal becomes one group of three options, and CurrentValueValid starts
    // false.
    QCOMPARE(source.Opt.size(), 1);
    QCOMPARE(source.Opt[0].size(), 3);
    QCOMPARE(source.Opt[0][2].Name, QStringLiteral("Communication"));
    QVERIFY(!source.CurrentValueValid);
    QCOMPARE(profile.DRV_language->at(1)[0], QStringLiteral("命令源选择"));
    QVERIFY(profile.DRV_language->at(1)[2].isEmpty());
    QCOMPARE(profile.DRV_display->at(1).Addr, 0x1003);
}

// QTEST_APPLESS_MAIN creates no application object, which these tests need because they build no
// widgets.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
