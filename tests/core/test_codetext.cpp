/*
 * Checks helpers that read codes and delimited texts, and a wait that keeps the event loop
 * running. The text cases mostly come as tables whose columns are the arguments followed by the
 * expected results. Two ways of counting meet here: sepPos and inText give positions from 1 with 0
 * for none, while fieldIndex counts fields from 0 with -1 for none. The wait test needs the
 * application object that QTEST_MAIN sets up.
 */
#include "core/CodeText.h"
#include "core/EventWait.h"
#include "core/Fields.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace core::Load;

class TestCodeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitTemplate_data();
    void fitTemplate();
    void digitFirstAndZeros();
    void sepPos_data();
    void sepPos();
    void inText_data();
    void inText();
    void fields_data();
    void fields();
    void joinFields_data();
    void joinFields();
    void waitForEndsOnFlagOrTime();
};

void TestCodeText::fitTemplate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("result");

    // The traced table.
    QTest::newRow("7") << "7"
                       << "NN"
                       << "07";
    QTest::newRow("07") << "07"
                        << "NN"
                        << "07";
    // Longer than the template: nothing is cut off.
    QTest::newRow("123") << "123"
                         << "NN"
                         << "123";
    QTest::newRow("2XL") << "2XL"
                         << "NN"
                         << "2XL";
    QTest::newRow("10L") << "10L"
                         << "NN"
                         << "10L";
    QTest::newRow("1-2 NN") << "1-2"
                            << "NN"
                            << "1-2";
    // Plain digits are filled from the left up to the template's length, so 5 needs two zeros for
    // NNN.
    QTest::newRow("5") << "5"
                       << "NNN"
                       << "005";
    // Each group is brought to its own width: 1, 2 and 3 each get a zero in front.
    QTest::newRow("1-2-3") << "1-2-3"
                           << "NN-NN-NN"
                           << "01-02-03";
    // With a single separator the group after it is filled at its end instead: 1 becomes 01, but 2
    // becomes 20.
    QTest::newRow("1-2 NN-NN") << "1-2"
                               << "NN-NN"
                               << "01-20";
    QTest::newRow("1.5") << "1.5"
                         << "NN.NN"
                         << "01.50";
    QTest::newRow("5AB") << "5AB"
                         << "NNNN"
                         << "05AB";
    // The zero goes behind the letter here, while 5AB in the row above gets its zero in front.
    QTest::newRow("5A") << "5A"
                        << "NNN"
                        << "5A0";
    // Beyond the table.
    QTest::newRow("empty") << ""
                           << "NN"
                           << "00";
    // A text already as long as the template comes back as it is, digits or not.
    QTest::newRow("same length, anything") << "A-"
                                           << "NN"
                                           << "A-";
    QTest::newRow("letter and separator") << "5A-"
                                          << "NN"
                                          << "5A-";
    QTest::newRow("letter and slash") << "10/L"
                                      << "NN"
                                      << "10/L";
    // Two places short of the template, yet left alone, since the text has both a letter and a
    // blank.
    QTest::newRow("letter and blank") << "5 A"
                                      << "NNNNN"
                                      << "5 A";
    // The Chinese character counts as a separator and not as a letter, so this text does get its
    // missing zero.
    QTest::newRow("chinese separator") << "1童"
                                       << "NNN"
                                       << "1童0";
    // A workbook cell may hold 32767 characters; separators are found once each.
    QTest::newRow("longest cell of separators")
        << QString(32767, QLatin1Char('-')) << "NN-NN"
        << QStringLiteral("00") + QString(32767, QLatin1Char('-'));
}

void TestCodeText::fitTemplate()
{
    QFETCH(QString, text);
    QFETCH(QString, templ);
    QFETCH(QString, result);
    // Qualified because the test method of the same name hides the function that the using
    // directive brings in. The same goes for sepPos, inText and joinFields below.
    QCOMPARE(core::Load::fitTemplate(text, templ), result);
}

void TestCodeText::digitFirstAndZeros()
{
    QVERIFY(!isDigitFirst(QString()));
    QVERIFY(!isDigitFirst(QStringLiteral("A1")));
    // A full-width 1 is a digit to Unicode, but it doesn't count as one here.
    QVERIFY(!isDigitFirst(QStringLiteral("１2")));
    QVERIFY(isDigitFirst(QStringLiteral("0")));
    QVERIFY(isDigitFirst(QStringLiteral("9x")));
    QCOMPARE(zeroString(0), QString());
    // A negative length gives an empty string, as 0 does.
    QCOMPARE(zeroString(-3), QString());
    QCOMPARE(zeroString(3), QStringLiteral("000"));
    QVERIFY(isAlnum(QLatin1Char('z')) && isAlnum(QLatin1Char('Q')) && isAlnum(QLatin1Char('5')));
    QVERIFY(!isAlnum(QLatin1Char('-')) && !isAlnum(QChar(0xFF21))); // full-width A
}

void TestCodeText::sepPos_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");

    QTest::newRow("first") << 1 << "AB-C" << 3;
    QTest::newRow("too few") << 2 << "AB-C" << 0;
    QTest::newRow("blank") << 1 << "A B" << 2;
    // Each Chinese character is a separator by itself, so n = 1 finds the first and n = 2 the
    // second.
    QTest::newRow("chinese") << 1 << "童装" << 1;
    QTest::newRow("second chinese") << 2 << "童装" << 2;
    // Separators are numbered from 1; a lower n gives 0 even though the text has one.
    QTest::newRow("zero n") << 0 << "A-B" << 0;
    QTest::newRow("negative n") << -1 << "A-B" << 0;
    QTest::newRow("empty text") << 1 << "" << 0;
}

void TestCodeText::sepPos()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(int, pos);
    QCOMPARE(core::Load::sepPos(n, text), pos);
}

void TestCodeText::inText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<int>("pos");

    QTest::newRow("case ignored") << "Hang Tag"
                                  << "TAG" << 6;
    QTest::newRow("absent") << "abc"
                            << "d" << 0;
    QTest::newRow("chinese") << "普通吊牌"
                             << "吊牌" << 3;
    // An empty sought text is found at position 1, except in an empty text, where the answer is 0.
    QTest::newRow("empty sought") << "abc"
                                  << "" << 1;
    QTest::newRow("empty text") << ""
                                << "" << 0;
}

void TestCodeText::inText()
{
    QFETCH(QString, text);
    QFETCH(QString, sought);
    QFETCH(int, pos);
    QCOMPARE(core::Load::inText(text, sought), pos);
}

void TestCodeText::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<int>("index");
    // Goes into fieldAt twice: once for the field as text, once for it as a number.
    QTest::addColumn<int>("at");
    QTest::addColumn<QVariant>("field");
    QTest::addColumn<QVariant>("number");

    // The sought a stands at 0 and 2, and the last one wins. Field 1 is b, which reads as 0 when a
    // number is asked for.
    QTest::newRow("last match") << "a,b,a"
                                << ","
                                << "a" << 2 << 1 << QVariant(QStringLiteral("b")) << QVariant(0.0);
    QTest::newRow("exact only") << "a,B"
                                << ","
                                << "b" << -1 << 1 << QVariant(QStringLiteral("B")) << QVariant(0.0);
    // An index of -1 asks for the number of fields instead of a field, and gives 3 in both modes.
    QTest::newRow("count") << "a,b,c"
                           << ","
                           << "x" << -1 << -1 << QVariant(3) << QVariant(3);
    // Reading as a number takes the digits in front and drops the rest: 12 pcs is 12.
    QTest::newRow("number field") << "x;12 pcs"
                                  << ";"
                                  << "12 pcs" << 1 << 1 << QVariant(QStringLiteral("12 pcs"))
                                  << QVariant(12.0);
    // An index past the last field is no error: it gives an empty text, or 0 as a number.
    QTest::newRow("beyond last") << "a,b"
                                 << ","
                                 << "b" << 1 << 5 << QVariant(QString()) << QVariant(0.0);
    QTest::newRow("long separator")
        << "a<>b<>c"
        << "<>"
        << "c" << 2 << 1 << QVariant(QStringLiteral("b")) << QVariant(0.0);
    // Without a separator nothing is split: number mode gives an empty text too, and a,b is not
    // found although it equals the whole text.
    QTest::newRow("empty separator")
        << "a,b"
        << ""
        << "a,b" << -1 << 0 << QVariant(QString()) << QVariant(QString());
    // Even the count, asked for with -1, comes back as an empty text here and not as 0 or 1.
    QTest::newRow("empty text") << ""
                                << ","
                                << "" << -1 << -1 << QVariant(QString()) << QVariant(QString());
}

void TestCodeText::fields()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(QString, sought);
    QFETCH(int, index);
    QFETCH(int, at);
    QFETCH(QVariant, field);
    QFETCH(QVariant, number);
    QCOMPARE(fieldIndex(text, sep, sought), index);
    QCOMPARE(fieldAt(text, sep, at, false), field);
    QCOMPARE(fieldAt(text, sep, at, true), number);
}

void TestCodeText::joinFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count"); // -1: none passed
    QTest::addColumn<QString>("joined");

    QTest::newRow("to the end") << "a,b,c,d" << 1 << -1 << "b,c,d";
    QTest::newRow("count") << "a,b,c,d" << 1 << 2 << "b,c";
    // A count beyond the end stops before the last field: 9 from field 0 of four gives a,b,c,
    // while no count at all goes on to the last one.
    QTest::newRow("stops below field count") << "a,b,c,d" << 0 << 9 << "a,b,c";
    QTest::newRow("start past end") << "a,b" << 5 << -1 << "";
    // A start below 0 reads as 0.
    QTest::newRow("negative start") << "a,b" << -2 << -1 << "a,b";
    QTest::newRow("empty text") << "" << 0 << 2 << "";
}

void TestCodeText::joinFields()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, joined);
    // The table's -1 becomes an argument without a value, which is how joinFields is told to go to
    // the end.
    const auto n = count < 0 ? std::nullopt : std::optional<int>(count);
    QCOMPARE(core::Load::joinFields(text, QStringLiteral(","), start, n), joined);
}

void TestCodeText::waitForEndsOnFlagOrTime()
{
    bool busy = true;
    // A zero timer fires only once events are processed, so the flag turns only if waitFor runs
    // the event loop.
    QTimer::singleShot(0, this, [&busy] { busy = false; });
    QElapsedTimer clock;
    clock.start();
    waitFor(60000, &busy, true); // ends when the flag turns, not after a minute
    QVERIFY(!busy);
    // Half the limit leaves a slow machine room and still shows a wait that ran its full minute.
    QVERIFY(clock.elapsed() < 30000);

    waitFor(60000, &busy, true); // already turned: returns at once

    // The time limit ends the wait even though the flag never turns: a limit
    // already passed returns at once. A wait that went on anyway would end
    // only through the guard, which turns the flag.
    bool stays = true;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&stays] { stays = false; });
    guard.start(30000);
    waitFor(0, &stays, true);
    waitFor(-5, &stays, true);
    QVERIFY(stays);
}

QTEST_MAIN(TestCodeText)
#include "test_codetext.moc"
