#include "support/SmallTmpfs.h"

#include "printers/UserForms.h"

#include <QTest>

// The user's forms file on a full disk keeps the forms it held.
class TestUserForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullDiskKeepsTheForms();

private:
    static printers::FormInfo1 form(const QByteArray& name, int cx, int cy)
    {
        printers::FormInfo1 f;
        f.pName = name;
        f.cx = cx;
        f.cy = cy;
        f.right = cx;
        f.bottom = cy;
        return f;
    }
    static QByteArrayList names(const QList<printers::FormInfo1>& forms)
    {
        QByteArrayList out;
        for (const printers::FormInfo1& f : forms)
            out << f.pName;
        return out;
    }
};

void TestUserForms::fullDiskKeepsTheForms()
{
    SmallTmpfs disk;
    QString why;
    if (!disk.mount(&why))
        QSKIP(qPrintable(why));
    const QString path = disk.path() + QStringLiteral("/tolvane/forms.txt");
    QVERIFY(printers::saveUserForms(path, {form("tag 50x90", 50000, 90000)}));
    QVERIFY2(disk.fill(&why), qPrintable(why));

    bool diskFull = false;
    QVERIFY(!printers::saveUserForms(
        path, {form("tag 50x90", 50000, 90000), form("tag 35x60", 35000, 60000)}, &diskFull));
    QVERIFY(diskFull); // told as a full disk, not as a refusal
    QCOMPARE(names(printers::loadUserForms(path)), QByteArrayList{"tag 50x90"});

    disk.drain();
    QVERIFY(printers::saveUserForms(path, {form("tag 35x60", 35000, 60000)}));
    QCOMPARE(names(printers::loadUserForms(path)), QByteArrayList{"tag 35x60"});

    // A file where the folder should be is no full disk.
    QVERIFY(!printers::saveUserForms(path + QStringLiteral("/forms.txt"), {}, &diskFull));
    QVERIFY(!diskFull);
}

QTEST_GUILESS_MAIN(TestUserForms)
#include "test_userforms.moc"
