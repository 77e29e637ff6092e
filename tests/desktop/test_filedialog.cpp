/*
 * Answers the program's open-file dialog from inside its own event loop. openFile blocks until the
 * dialog closes, so a test first starts the timer with whenShown and only then makes the call; a
 * tick of the timer finds the dialog, acts on it and so ends the call.
 */
#include "core/FileDialogService.h"
#include "core/MessageBoxService.h"
#include "desktop/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// The program's file dialog answerer: QFileDialog, driven by a timer the way
// an operator would answer it.
class TestFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void choosesAFile();
    void cancelled();

private:
    // Calls act on the file dialog once it is shown.
    void whenShown(std::function<void(QFileDialog*)> act);

    QTemporaryDir m_dir;
    QString m_file;
    QTimer m_poll;
    // Set when act runs, so a test can tell an answered dialog from one that never came up.
    bool m_acted = false;
};

void TestFileDialog::init()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("订单.xls"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    desktop::installDialogs();
    m_acted = false;
}

void TestFileDialog::cleanup()
{
    m_poll.stop();
    // Drops the lambda of the finished test, whose act may refer to locals that are gone. Without
    // this the next whenShown would add a second connection beside it.
    m_poll.disconnect();
    core::MessageBoxService::clearAnswerer();
    core::FileDialogService::clearAnswerer();
}

void TestFileDialog::whenShown(std::function<void(QFileDialog*)> act)
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, [this, act] {
        // No modal widget yet, or one of another kind, just means waiting for the next tick.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            // Stopped before act runs, so that a further tick cannot answer the dialog twice.
            m_poll.stop();
            m_acted = true;
            act(dialog);
        }
    });
    m_poll.start();
}

void TestFileDialog::choosesAFile()
{
    QString title, folder;
    QStringList filters;
    whenShown([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->selectFile(m_file);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, protected there
    });
    const auto chosen = core::FileDialogService::openFile(
        {QStringLiteral("导入订单"), m_dir.path(), QStringLiteral("*.xls")});
    QVERIFY(m_acted);
    QCOMPARE(chosen, std::optional(m_file));
    QCOMPARE(title, QStringLiteral("导入订单"));
    QCOMPARE(folder, QDir(m_dir.path()).absolutePath());
    QCOMPARE(filters, QStringList{QStringLiteral("*.xls")});
}

void TestFileDialog::cancelled()
{
    whenShown([](QFileDialog* dialog) { dialog->reject(); });
    const auto chosen = core::FileDialogService::openFile(
        {QStringLiteral("导入订单"), m_dir.path(), QStringLiteral("*.xls")});
    QVERIFY(m_acted);
    QCOMPARE(chosen, std::optional<QString>());
}

QTEST_MAIN(TestFileDialog)
#include "test_filedialog.moc"
