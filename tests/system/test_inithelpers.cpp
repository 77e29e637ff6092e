/*
 * Checks two conversions row by row: a colour index to its code, and a help topic number to the
 * text that names its page. No test here needs an event loop or an application object, so the
 * appless main is enough.
 */
#include "system/HelpTopic.h"

#include <QTest>

#include <limits>

// The colour code table and the help topic text.
class TestInitHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorCode_data();
    void colorCode();
    void helpTopic_data();
    void helpTopic();
};

void TestInitHelpers::colorCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    const char* codes[] = {"&H0000C0", "&H003300", "&H00C0FF", "&H6600CC", "&H50D092",
                           "&H50B000", "&HF0B000", "&H003366", "&H602000", "&HA03070"};
    for (int i = 0; i < 10; ++i) {
        QTest::addRow("%d", i) << i << codes[i];
    }
    // Indexes outside 0 to 9, on either side, share one fallback code.
    QTest::newRow("10") << 10 << "&H000000";
    QTest::newRow("-1") << -1 << "&H000000";
    QTest::newRow("largest") << std::numeric_limits<int>::max() << "&H000000";
}

void TestInitHelpers::colorCode()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QCOMPARE(sysapi::init::colorCode(index), code);
}

void TestInitHelpers::helpTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("text");
    // Topic 0 means no topic, so not even the file name appears.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("7") << 7 << "商品吊牌打印.htm/#7";
    QTest::newRow("123") << 123 << "商品吊牌打印.htm/#1_2_3";
    // The characters of the decimal form are joined by underscores, and the minus sign counts as
    // one: -12 gives -_1_2.
    QTest::newRow("-12") << -12 << "商品吊牌打印.htm/#-_1_2";
    // This number has no positive counterpart in an int, so dropping the sign by negation would
    // overflow.
    QTest::newRow("lowest") << std::numeric_limits<int>::min()
                            << "商品吊牌打印.htm/#-_2_1_4_7_4_8_3_6_4_8";
}

void TestInitHelpers::helpTopic()
{
    QFETCH(int, topic);
    QFETCH(QString, text);
    QCOMPARE(sysapi::init::helpTopicText(topic), text);
    // No help file: the call shows nothing and returns.
    QVERIFY(sysapi::init::HelpFile.isEmpty());
    sysapi::init::showHelpTopic(topic);
}

QTEST_APPLESS_MAIN(TestInitHelpers)
#include "test_inithelpers.moc"
