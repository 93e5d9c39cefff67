/*
 * Table-driven checks of drv's pure helpers, run without an application object. They cover
 * parameter and working-memory addresses built from a group and a serial, signed reading of 16-bit
 * registers, and bound values that encode a reference to another parameter. They also cover
 * fixed-point text, picking a digit or bit out of a value, and option lists that contain title
 * entries.
 */
#include "drv_rules.h"

#include <QTest>

class TestDrvRules : public QObject {
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void signedReading_data();
    void signedReading();
    void boundReferences_data();
    void boundReferences();
    void scaledText_data();
    void scaledText();
    void listValue_data();
    void listValue();
    void optionEntry();
    void optionListsSplitAtTitles();
};

void TestDrvRules::addresses_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("workingMemory"); // -1: none

    // The parameter address puts the group in the high byte and the serial in the low byte, so
    // 0xF0 and 14 give 0xF00E. Working memory drops the F of F groups (0xFE0E becomes 0x0E0E) and
    // lowers A, B and C groups by 0x60 (0xA5 becomes 0x45); group 0x1F has no working-memory
    // address.
    QTest::newRow("P0-04") << 0xF0 << 4 << 0xF004 << 0x0004;
    QTest::newRow("P0-14") << 0xF0 << 14 << 0xF00E << 0x000E;
    QTest::newRow("PE-14") << 0xFE << 14 << 0xFE0E << 0x0E0E;
    QTest::newRow("A5-02") << 0xA5 << 2 << 0xA502 << 0x4502;
    QTest::newRow("B2-01") << 0xB2 << 1 << 0xB201 << 0x5201;
    QTest::newRow("C1-00") << 0xC1 << 0 << 0xC100 << 0x6100;
    QTest::newRow("group PP has none") << 0x1F << 3 << 0x1F03 << -1;
}

void TestDrvRules::addresses()
{
    QFETCH(int, group);
    QFETCH(int, serial);
    QFETCH(int, parameter);
    QFETCH(int, workingMemory);
    QCOMPARE(drv::parameterAddress(group, serial), parameter);
    const auto wm = drv::workingMemoryAddress(group, serial);
    QCOMPARE(wm.has_value(), workingMemory >= 0);
    if (wm)
        QCOMPARE(*wm, workingMemory);
}

void TestDrvRules::signedReading_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<int>("value");
    // A signed reading treats the register as 16-bit two's complement: 0xFFF1 is 65521 − 65536 =
    // −15.
    QTest::newRow("signed 0xFFF1") << 0xFFF1 << true << -15;
    QTest::newRow("unsigned 0xFFF1") << 0xFFF1 << false << 65521;
    QTest::newRow("signed 0x8000") << 0x8000 << true << -32768;
    QTest::newRow("signed 0x7FFF") << 0x7FFF << true << 32767;
}

void TestDrvRules::signedReading()
{
    QFETCH(int, raw);
    QFETCH(bool, isSigned);
    QFETCH(int, value);
    QCOMPARE(drv::signedReading(static_cast<std::uint16_t>(raw), isSigned), value);
}

void TestDrvRules::boundReferences_data()
{
    QTest::addColumn<bool>("isMax");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("reference"); // empty: plain bound

    // Max bounds above 131071 refer to the address bound − 131072 (192526 gives 0xF00E, shown as
    // P0-14). Min bounds below −65536 refer to bound + 131072 (−69614 gives 0xF012, shown as
    // P0-18). The reference text writes F groups as P plus the low hex digit and other groups as
    // two hex digits, with the serial in decimal, so 0xFFFF becomes PF-255.
    QTest::newRow("max 131071 plain") << true << 131071 << QString();
    QTest::newRow("max 131072 address 0") << true << 131072 << "00-00";
    QTest::newRow("max P0-14") << true << 192526 << "P0-14";
    QTest::newRow("min -65536 plain") << false << -65536 << QString();
    QTest::newRow("min -65537 address 0xFFFF") << false << -65537 << "PF-255";
    QTest::newRow("min P0-18") << false << -69614 << "P0-18";
    QTest::newRow("max A3-00") << true << 131072 + 0xA300 << "A3-00";
    QTest::newRow("max PE-14") << true << 131072 + 0xFE0E << "PE-14";
}

void TestDrvRules::boundReferences()
{
    QFETCH(bool, isMax);
    QFETCH(int, bound);
    QFETCH(QString, reference);
    const bool isReference = isMax ? drv::isMaxReference(bound) : drv::isMinReference(bound);
    QCOMPARE(isReference, !reference.isEmpty());
    if (isReference) {
        const auto address = isMax ? drv::maxReferenceAddress(bound) : drv::minReferenceAddress(bound);
        QCOMPARE(drv::referenceText(address), reference);
    }
}

void TestDrvRules::scaledText_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // The text is x divided by 10^decimals, printed with exactly that many decimals. The sign is
    // kept when the integer part is zero, so −1 at 1 decimal gives −0.1.
    QTest::newRow("0.05") << 5 << 2 << "0.05";
    QTest::newRow("-1.5") << -15 << 1 << "-1.5";
    QTest::newRow("zero 3") << 0 << 3 << "0.000";
    QTest::newRow("-0.1") << -1 << 1 << "-0.1";
    QTest::newRow("655.35") << 65535 << 2 << "655.35";
    QTest::newRow("0.0007") << 7 << 4 << "0.0007";
    QTest::newRow("integer") << -32768 << 0 << "-32768";
}

void TestDrvRules::scaledText()
{
    QFETCH(int, x);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(drv::scaledText(x, decimals), text);
}

void TestDrvRules::listValue_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lists");
    QTest::addColumn<int>("value");
    // Dec takes the index-th decimal digit from the right (305 gives 5, 0, 3), and Bit takes the
    // index-th bit. Hex takes the index-th hex digit, except that a single list takes the whole
    // value.
    QTest::newRow("Dec units of 305") << "Dec" << 305 << 0 << 3 << 5;
    QTest::newRow("Dec tens of 305") << "Dec" << 305 << 1 << 3 << 0;
    QTest::newRow("Dec hundreds of 305") << "Dec" << 305 << 2 << 3 << 3;
    QTest::newRow("Dec digit 4 of 22222") << "Dec" << 22222 << 4 << 5 << 2;
    QTest::newRow("Bit 15 of 0x8001") << "Bit" << 0x8001 << 15 << 16 << 1;
    QTest::newRow("Bit 1 of 0x8001") << "Bit" << 0x8001 << 1 << 16 << 0;
    QTest::newRow("Hex one list is the whole value") << "Hex" << 41 << 0 << 1 << 41;
    QTest::newRow("Hex two lists, digit 0") << "Hex" << 0x21 << 0 << 2 << 1;
    QTest::newRow("Hex two lists, digit 1") << "Hex" << 0x21 << 1 << 2 << 2;
}

void TestDrvRules::listValue()
{
    QFETCH(QString, types);
    QFETCH(int, raw);
    QFETCH(int, index);
    QFETCH(int, lists);
    QFETCH(int, value);
    QCOMPARE(drv::listValue(types, static_cast<std::uint16_t>(raw), index, lists), static_cast<std::uint32_t>(value));
}

void TestDrvRules::optionEntry()
{
    // Entries with value -1 are titles. optionEntry counts only the other entries, so index 1 is
    // "b", and an index past them or a negative index gives nullptr.
    const OptList list{{QStringLiteral("title"), -1}, {QStringLiteral("a"), 0}, {QStringLiteral("b"), 5}};
    QCOMPARE(drv::optionEntry(list, 0)->Name, QStringLiteral("a"));
    QCOMPARE(drv::optionEntry(list, 1)->Value, 5);
    QVERIFY(drv::optionEntry(list, 2) == nullptr);
    QVERIFY(drv::optionEntry(list, -1) == nullptr);
}

void TestDrvRules::optionListsSplitAtTitles()
{
    // Each -1 entry starts a new list and stays as that list's first entry, so these five entries
    // split into lists of 3 and 2.
    static constexpr OptLit entries[] = {{"units", -1}, {"one", 1}, {"two", 2}, {"", -1}, {"zero", 0}};
    const QList<OptList> lists = makeOptionLists(entries);
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists[0].size(), 3);
    QCOMPARE(lists[0][0].Name, QStringLiteral("units"));
    QCOMPARE(lists[1].size(), 2);
    QCOMPARE(lists[1][1].Value, 0);
}

QTEST_APPLESS_MAIN(TestDrvRules)
#include "tst_drv_rules.moc"
