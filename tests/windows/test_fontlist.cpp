/*
 * Checks that fillFonts() replaces a list's old rows with as many as Qt reports font families.
 */
#include "windows/FontList.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QTest>

class TestFontList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillFontsListsFamilies();
};

void TestFontList::fillFontsListsFamilies()
{
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    windows::Load::fillFonts(&list);
    QVERIFY(list.findItems(QStringLiteral("old"), Qt::MatchExactly).isEmpty());
    QCOMPARE(list.count(), int(QFontDatabase::families().size()));
    // A null list has to be accepted; returning without a crash is the whole check.
    windows::Load::fillFonts(nullptr);
}

QTEST_MAIN(TestFontList)
#include "test_fontlist.moc"
