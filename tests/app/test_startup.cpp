/*
 * Runs app::init::Main in a new temporary program folder for each test and checks what it showed,
 * in what order, and what it left on disk. init() prepares a folder that is able to start except
 * for bresk.ini, which a test adds when it wants one, and installs hooks in place of the splash
 * and the main window. The hooks and the scripted message boxes write to one log, m_events, so
 * comparing a single list checks order as well as content. Answers to boxes must be scripted
 * before runMain(). cleanup() then releases the process-wide state and reports answers that were
 * not used.
 */
#include "support/ScriptedMessageBoxes.h"
#include "support/SmallTmpfs.h"
#include "support/StartupFixture.h"
#include "support/TestPaths.h"

#include "app/init.h"
#include "core/InstanceLock.h"
#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "orders/db/DatabaseMaker.h"
#include "orders/db/OrderDatabase.h"
#include "windows/frmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using fixture::gbk;

namespace {

// init() writes this to the dbpassword file, and databaseOpenedDuringTheSplash creates its
// database with it; the two must agree or the start could not open that database.
const QString kPassword = QStringLiteral("k7kj3dn2pl0qde8jy");

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void deliveredSettingsStartTheMainWindow();
    void secondInstanceTouchesNothing_data();
    void secondInstanceTouchesNothing();
    void formatTable_data();
    void formatTable();
    void revisionWrittenBeforeLabelProgramTest();
    void missingSettingsFile();
    void undecodableSettingsFile();
    void unwritableSettingsFile();
    void fullDiskKeepsTheSettingsFile();
    void passwordProblemsEndTheStart_data();
    void passwordProblemsEndTheStart();
    void namesMatchedWithoutCase();
    void databaseOpenedDuringTheSplash_data();
    void databaseOpenedDuringTheSplash();

private:
    QString file(const QString& name) const { return m_dir->filePath(name); }
    QString lmwFolder() const { return file(QStringLiteral("labelprog")); }
    // A settings file whose label program is present, with a [格式] section.
    QByteArray settings(const QString& formats, const QString& revision = QStringLiteral("0"))
    {
        // The three-argument arg() fills all places in one pass, so a percent sign in the folder
        // or the formats is not taken for another place. The formats come last and bring their own
        // line ends.
        return gbk(QStringLiteral("[系统]\r\n版本=%1\r\n[打印程序]\r\npath=%2\r\n[格式]\r\n%3")
                       .arg(revision, lmwFolder(), formats));
    }
    bool runMain();

    // Replaced by init(), which also removes the folder of the test before.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    // The log in order: "splash", "main" and the texts of boxes between them.
    QStringList m_events;
    // Boxes raised while frmMain is constructed. They stay out of m_events so that tests without a
    // database can still expect just "splash" and "main".
    QStringList m_mainLoadBoxes;
    // The bytes of bresk.ini once the splash's work is done, to tell writes made by then from
    // later ones.
    QByteArray m_iniAtSplash;
    // -1 means that the splash hook did not run, which differs from a splash with 0 open
    // connections.
    int m_openAtSplash = -1;
};

void TestStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    core::setProgramFolder(m_dir->path());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("labelprog")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Data")));
    // An empty file is enough to get past the start's label program test; without it the start
    // ends after the splash.
    QVERIFY(fixture::writeFile(file(QStringLiteral("labelprog/LMW.EXE")), "", 0755));
    QVERIFY(
        fixture::writeFile(file(QStringLiteral("dbpassword")), kPassword.toUtf8() + '\n', 0600));
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    m_events.clear();
    m_mainLoadBoxes.clear();
    m_iniAtSplash.clear();
    m_openAtSplash = -1;
    // The program state is shared by the whole process, so values from an earlier test would
    // otherwise still be there.
    core::init::resetState();
    // The first hook must call whileShown itself: that function is the work done behind the
    // splash, and the connection count and the settings file are read after it to see its effects.
    app::init::setStartupHooks({
        [this](const std::function<void()>& whileShown) {
            whileShown();
            m_openAtSplash = orders::db::OrderDatabase::openConnections();
            m_events << QStringLiteral("splash");
            // Boxes raised before or during the splash are logged after the "splash" entry.
            // Clearing them keeps the next hook from logging them again.
            m_events << m_boxes->texts();
            m_boxes->clear();
            m_iniAtSplash = fixture::readFile(file(QStringLiteral("bresk.ini")));
        },
        [this] {
            m_events << m_boxes->texts();
            m_boxes->clear();
            m_events << QStringLiteral("main");
            // Without a database the main window's load says so once.
            // That box is the window's, not the start-up's.
            if (!QFileInfo::exists(file(QStringLiteral("Data/bresk.db"))))
                m_boxes->acceptNext();
            // The window is not owned here: the start keeps it in state().MainForm, from where
            // cleanup() deletes it. The answer above is scripted only without a database, because
            // an unused one would fail cleanup().
            auto* form = new windows::frmMain;
            m_mainLoadBoxes << m_boxes->texts();
            m_boxes->clear();
            return form;
        },
    });
}

void TestStartup::cleanup()
{
    // MainForm becomes null by itself when the window is deleted, so a test that has already
    // closed its window is not a double delete here.
    if (core::init::state().MainForm) {
        delete core::init::state().MainForm.data();
    }
    app::init::releaseInstanceLock();
    app::init::resetStartupHooks();
    core::init::resetState();
    // A scripted answer left over is a box that was expected and never came.
    const int unanswered = m_boxes ? m_boxes->pending() : 0;
    m_boxes.reset();
    core::setProgramFolder(QString());

    // After a failure, unused answers are a mere consequence, so only the first cause is reported.
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(unanswered, 0);
    // Checked here for every test: the one box the main window may raise on loading is the one
    // about the order database not being found.
    for (const QString& text : std::as_const(m_mainLoadBoxes)) {
        QVERIFY2(text.startsWith(QStringLiteral("找不到订单数据库")), qPrintable(text));
    }
}

// Logs what was shown since the last hook ran, or everything if no hook ran. The boxes are not
// cleared, so a test can still look at their titles through shown().
bool TestStartup::runMain()
{
    const bool goesOn = app::init::Main();
    m_events << m_boxes->texts();
    return goesOn;
}

void TestStartup::deliveredSettingsStartTheMainWindow()
{
    // The delivered file as the layout script installs it: GBK with CRLF.
    QByteArray delivered = fixture::readFile(testpaths::sourceDir() + "/data/bresk.ini");
    QVERIFY(!delivered.isEmpty());
    delivered.replace("@LMWPATH@", QFile::encodeName(lmwFolder()));
    // Going through plain line feeds first gives CRLF whichever ending the source file has:
    // "a\r\nb\n" becomes "a\nb\n", then "a\r\nb\r\n". Replacing directly would turn "\r\n" into
    // "\r\r\n".
    delivered.replace("\r\n", "\n").replace("\n", "\r\n");
    const QByteArray installed = gbk(QString::fromUtf8(delivered));
    QVERIFY(fixture::writeFile(file(QStringLiteral("bresk.ini")), installed));

    QVERIFY(runMain());
    QCOMPARE(m_events, (QStringList{"splash", "main"}));

    const core::init::ProgramState& s = core::init::state();
    QCOMPARE(s.IniPath, file(QStringLiteral("bresk.ini")));
    QCOMPARE(s.LmwPath, lmwFolder());
    QCOMPARE(s.TagFormatCount, std::int16_t(4));
    // Four formats make five entries, since entry 0 is an empty placeholder and format i sits at
    // index i.
    QCOMPARE(s.TagFormats.size(), 5);
    QCOMPARE(s.TagFormats[0].number, QString());
    const QStringList names{"普通吊牌", "小吊", "童装", "UPC吊牌"};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(s.TagFormats[i].number, QString::number(i));
        QCOMPARE(s.TagFormats[i].name, names[i - 1]);
    }
    QCOMPARE(s.DbPath, file(QStringLiteral("Data/bresk.db")));
    QCOMPARE(s.ConnStr,
             QStringLiteral("Provider=SQLCipher;Data Source=") + s.DbPath +
                 QStringLiteral(";Persist Security Info=False;SQLCipher:Database Password=") +
                 kPassword);
    QCOMPARE(fixture::readFile(file(QStringLiteral("bresk.ini"))), installed); // 版本 was 0

    // The windows' font names map to the installed fonts.
    QCOMPARE(QFont::substitute(QStringLiteral("宋体")).toLower(),
             QStringLiteral("wenquanyi micro hei"));
    QCOMPARE(QFont::substitute(QStringLiteral("黑体")).toLower(),
             QStringLiteral("wenquanyi micro hei"));
    QCOMPARE(QFont::substitute(QStringLiteral("Arial")).toLower(),
             QStringLiteral("liberation sans"));

    auto* form = qobject_cast<windows::frmMain*>(s.MainForm.data());
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    form->close();
    // With WA_DeleteOnClose the deletion is deferred to the event loop, so the test has to wait
    // for the pointer to become null.
    QTRY_VERIFY(core::init::state().MainForm.isNull());
}

void TestStartup::secondInstanceTouchesNothing_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::newRow("settings file present") << true;
    QTest::newRow("no settings file") << false;
}

void TestStartup::secondInstanceTouchesNothing()
{
    QFETCH(bool, withSettings);
    // Revision 7 rather than 0: a start that got as far as the revision write would change the
    // file, and the comparison below would show it.
    const QByteArray before = settings(QStringLiteral("0=1\r\n1=a\r\n"), QStringLiteral("7"));
    if (withSettings) {
        QVERIFY(fixture::writeFile(file(QStringLiteral("bresk.ini")), before));
    }
    core::InstanceLock running;
    QCOMPARE(running.acquire(file(QStringLiteral("tolvane.lock"))),
             core::InstanceLock::Result::Acquired);
    // Listed after the lock is taken, so that the lock file is in both lists.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::AllEntries);

    m_boxes->acceptNext();
    QVERIFY(!runMain());
    // No "splash" entry: the second instance stops before it.
    QCOMPARE(m_events, QStringList{QStringLiteral("tolvane 已运行!")});
    QCOMPARE(m_boxes->shown().first().title, QStringLiteral("tolvane"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries), filesBefore);
    if (withSettings) {
        QCOMPARE(fixture::readFile(file(QStringLiteral("bresk.ini"))), before);
    }
    QVERIFY(core::init::state().IniPath.isEmpty());
    QVERIFY(core::init::state().ConnStr.isEmpty());

    // Once the first instance is gone, the program starts.
    running.release();
    // The row without settings has no file yet, and this start needs the label program path from
    // it.
    QVERIFY(fixture::writeFile(file(QStringLiteral("bresk.ini")), before));
    m_events.clear();
    m_boxes->clear();
    QVERIFY(runMain());
}

void TestStartup::formatTable_data()
{
    // "count" is the expected TagFormatCount, and "names" the expected names from format 1 on; an
    // empty list checks no names.
    QTest::addColumn<QString>("formats");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("none") << "0=0\r\n" << 0 << QStringList();
    QTest::newRow("two") << "0=2\r\n1=甲\r\n2=乙\r\n" << 2 << QStringList{"甲", "乙"};
    // A missing key leaves an empty name in its place; later formats are not moved up.
    QTest::newRow("key 2 absent") << "0=3\r\n1=a\r\n3=c\r\n" << 3 << QStringList{"a", "", "c"};
    QTest::newRow("count with blanks") << "0= 2 \r\n" << 2 << QStringList{"", ""};
    // The largest value of a 16-bit signed count; the table then has 32768 entries.
    QTest::newRow("largest count") << "0=32767\r\n" << 32767 << QStringList();
    QTest::newRow("count missing") << "1=a\r\n" << 0 << QStringList();
    QTest::newRow("negative") << "0=-1\r\n1=a\r\n" << 0 << QStringList();
    QTest::newRow("not a number") << "0=abc\r\n1=a\r\n" << 0 << QStringList();
    QTest::newRow("fraction") << "0=2.5\r\n1=a\r\n" << 0 << QStringList();
    // One more than fits: the count becomes 0 instead of wrapping or being cut to 32767.
    QTest::newRow("above 32767") << "0=32768\r\n1=a\r\n" << 0 << QStringList();
}

void TestStartup::formatTable()
{
    QFETCH(QString, formats);
    QFETCH(int, count);
    QFETCH(QStringList, names);
    QVERIFY(fixture::writeFile(file(QStringLiteral("bresk.ini")), settings(formats)));

    QVERIFY(runMain());
    const core::init::ProgramState& s = core::init::state();
    QCOMPARE(int(s.TagFormatCount), count);
    QCOMPARE(s.TagFormats.size(), count + 1);
    QCOMPARE(s.TagFormats[0].number, QString());
    QCOMPARE(s.TagFormats[0].name, QString());
    // With count 3 the last entry is number "3"; with count 0 it is the placeholder, whose number
    // is empty.
    QCOMPARE(s.TagFormats.last().number, count ? QString::number(count) : QString());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(s.TagFormats[i + 1].number, QString::number(i + 1));
        QCOMPARE(s.TagFormats[i + 1].name, names[i]);
    }
}

void TestStartup::revisionWrittenBeforeLabelProgramTest()
{
    // This folder exists but holds no LMW.EXE, and that alone ends the start.
    const QString elsewhere = file(QStringLiteral("nowhere"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("nowhere")));
    const QByteArray before = gbk(
        QStringLiteral("; kept\r\n[系统]\r\n版本=7\r\n[打印程序]\r\npath=%1\r\n").arg(elsewhere));
    QVERIFY(fixture::writeFile(file(QStringLiteral("bresk.ini")), before));

    m_boxes->acceptNext();
    QVERIFY(!runMain());
    const QString message = elsewhere + QStringLiteral("路径不存在！请确认...");
    QCOMPARE(m_events, (QStringList{"splash", message}));
    QCOMPARE(m_boxes->shown().first().title, QStringLiteral("tolvane"));
    // The same bytes with one digit changed: the comment line, the order and the other section
    // must survive the write.
    QByteArray expected = before;
    expected.replace(gbk(QStringLiteral("版本=7")), gbk(QStringLiteral("版本=0")));
    // The new revision was on disk by the end of the splash's work, before the label program test
    // ended the start.
    QCOMPARE(m_iniAtSplash, expected);
    QCOMPARE(fixture::readFile(file(QStringLiteral("bresk.ini"))), expected);
    QVERIFY(core::init::state().MainForm.isNull());
}

void TestStartup::missingSettingsFile()
{
    m_boxes->acceptNext();
    QVERIFY(!runMain());
    // The path is empty, so the message starts directly with its fixed text.
    QCOMPARE(m_events, (QStringList{"splash", "路径不存在！请确认..."}));
    QCOMPARE(fixture::readFile(file(QStringLiteral("bresk.ini"))),
             gbk(QStringLiteral("[系统]\r\n版本=0\r\n")));
    QCOMPARE(core::init::state().TagFormatCount, std::int16_t(0));
    QCOMPARE(core::init::state().TagFormats.size(), 1);
}

void TestStartup::undecodableSettingsFile()
{
    // The length is given because these bytes are compared exactly, without the literal's closing
    // zero.
    const QByteArray garbage("\x81\xff\r\n[\xfe\x81]\r\n\x80=\x81\r\n\xff\xff\xff", 18);
    QVERIFY(fixture::writeFile(file(QStringLiteral("bresk.ini")), garbage));
    m_boxes->acceptNext();
    QVERIFY(!runMain()); // no label program path in it
    QCOMPARE(m_events, (QStringList{"splash", "路径不存在！请确认..."}));
    QCOMPARE(core::init::state().TagFormatCount, std::int16_t(0));
    // The start may add its revision after the old bytes but must not convert or drop them.
    QVERIFY(fixture::readFile(file(QStringLiteral("bresk.ini"))).startsWith(garbage));
}

void TestStartup::unwritableSettingsFile()
{
    // A folder in the settings file's place can be neither read nor written.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("bresk.ini")));
    QVERIFY(fixture::writeFile(file(QStringLiteral("labelprog/LMW.EXE")), "", 0755));
    m_boxes->acceptNext();
    QVERIFY(!runMain()); // goes on, then finds no label program path
    QCOMPARE(m_events, (QStringList{"splash", "路径不存在！请确认..."}));
    QCOMPARE(core::init::state().TagFormatCount, std::int16_t(0));
}

void TestStartup::fullDiskKeepsTheSettingsFile()
{
    // The program folder on a full disk: the revision write fails without a
    // word, as a read-only folder's does, and the settings stay whole, this
    // start and every later one.
    SmallTmpfs disk;
    QString why;
    if (!disk.mount(&why)) {
        QSKIP(qPrintable(why));
    }
    // Only the program folder moves to the small disk. The label program stays in m_dir, so its
    // path in the settings still holds.
    core::setProgramFolder(disk.path());
    const QString ini = disk.path() + QStringLiteral("/bresk.ini");
    const QByteArray before =
        settings(QStringLiteral("0=1\r\n1=普通吊牌\r\n"), QStringLiteral("7"));
    QVERIFY(fixture::writeFile(ini, before));
    QVERIFY(fixture::writeFile(disk.path() + QStringLiteral("/dbpassword"),
                               kPassword.toUtf8() + '\n', 0600));
    // Filled last, as the files above need room to be written.
    QVERIFY2(disk.fill(&why), qPrintable(why));

    // The second start reads what the first one left, so damage done by a failed write would show
    // there.
    for (int start = 0; start < 2; ++start) {
        m_events.clear();
        core::init::resetState();
        QVERIFY(runMain());
        QCOMPARE(m_events, (QStringList{"splash", "main"}));
        QCOMPARE(fixture::readFile(ini), before);
        QCOMPARE(core::init::state().LmwPath, lmwFolder());
        QCOMPARE(core::init::state().TagFormatCount, std::int16_t(1));
        // Deleted in the loop, because the next resetState() would lose the pointer and cleanup()
        // sees only the last window.
        delete core::init::state().MainForm.data();
        app::init::releaseInstanceLock(); // the next start, and the unmount
    }
}

void TestStartup::passwordProblemsEndTheStart_data()
{
    QTest::addColumn<QByteArray>("content"); // empty with mode 0: no file
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QString>("hint");

    QTest::newRow("missing") << QByteArray() << 0u << "chmod 600";
    QTest::newRow("others may read") << kPassword.toUtf8() << 0644u << "chmod 600";
    QTest::newRow("group may read") << kPassword.toUtf8() << 0640u << "chmod 600";
    // A lone line end counts as no password.
    QTest::newRow("empty") << QByteArray("\n") << 0600u << "空";
}

void TestStartup::passwordProblemsEndTheStart()
{
    QFETCH(QByteArray, content);
    QFETCH(uint, mode);
    QFETCH(QString, hint);
    const QString path = file(QStringLiteral("dbpassword"));
    // init() has put a valid file there; the "missing" row needs it gone.
    QVERIFY(QFile::remove(path));
    if (mode != 0) {
        QVERIFY(fixture::writeFile(path, content, mode));
    }
    QVERIFY(
        fixture::writeFile(file(QStringLiteral("bresk.ini")), settings(QStringLiteral("0=0\r\n"))));

    m_boxes->acceptNext();
    QVERIFY(!runMain());
    QCOMPARE(m_boxes->shown().size(), 1);
    const QString message = m_boxes->shown().first().text;
    QVERIFY2(message.contains(path) && message.contains(hint), qPrintable(message));
    // The message goes on screen, so it may name the file but not show its content.
    QVERIFY(!message.contains(kPassword));
    // The password is checked before the splash, so a bad file ends the start without it.
    QVERIFY(!m_events.contains(QStringLiteral("splash")));
    QVERIFY(core::init::state().ConnStr.isEmpty());
    QVERIFY(core::init::state().MainForm.isNull());
    QCOMPARE(core::Load::readIni(file(QStringLiteral("bresk.ini")), QStringLiteral("系统"),
                                 QStringLiteral("版本")),
             QStringLiteral("0"));
}

void TestStartup::namesMatchedWithoutCase()
{
    // "data" and "lmw.exe" on disk stand for "Data" and "LMW.EXE".
    QVERIFY(QDir(m_dir->path()).rmdir(QStringLiteral("Data")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    QVERIFY(QFile::rename(file(QStringLiteral("labelprog/LMW.EXE")),
                          file(QStringLiteral("labelprog/lmw.exe"))));
    QVERIFY(
        fixture::writeFile(file(QStringLiteral("bresk.ini")), settings(QStringLiteral("0=0\r\n"))));
    QVERIFY(runMain());
    // The path takes the folder's spelling on disk. No database file exists here, so the folder
    // name alone is matched.
    QCOMPARE(core::init::state().DbPath, file(QStringLiteral("data/bresk.db")));
}

void TestStartup::databaseOpenedDuringTheSplash_data()
{
    QTest::addColumn<bool>("labelProgram");
    QTest::newRow("main window takes it") << true;
    QTest::newRow("start ends: closed") << false;
}

// The key derivation runs while the splash shows; the main window uses that
// connection rather than opening a second one.
void TestStartup::databaseOpenedDuringTheSplash()
{
    QFETCH(bool, labelProgram);
    QString error;
    QVERIFY2(orders::db::createDatabase(file(QStringLiteral("Data/bresk.db")), kPassword,
                                        testpaths::sourceDir() + QStringLiteral("/data/schema"),
                                        orders::db::Seed::None, &error),
             qPrintable(error));
    // Without LMW.EXE the start ends after the splash, with one box to answer.
    if (!labelProgram) {
        QVERIFY(QFile::remove(file(QStringLiteral("labelprog/LMW.EXE"))));
        m_boxes->acceptNext();
    }
    QVERIFY(fixture::writeFile(file(QStringLiteral("bresk.ini")), settings(QStringLiteral("0=0"))));

    QCOMPARE(runMain(), labelProgram);
    // One connection in both rows: the database is opened before the label program is tested.
    QCOMPARE(m_openAtSplash, 1);
    // Still 1 when the main window took the connection over, 2 if it had opened its own; a start
    // that ends must close it, giving 0.
    QCOMPARE(orders::db::OrderDatabase::openConnections(), labelProgram ? 1 : 0);
    if (labelProgram) {
        auto* form = qobject_cast<windows::frmMain*>(core::init::state().MainForm.data());
        QVERIFY(form);
        QVERIFY(form->database().isOpen());
        QCOMPARE(m_mainLoadBoxes, QStringList());
    }
}

// The main window needs a GUI application, hence not the guiless main.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
