#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class QProcess;

// A private CUPS scheduler for one test, on a unix socket in a temporary
// folder, so tests never touch the machine's own printers.
//
//   PrivateCupsd cupsd;
//   QString why;
//   if (!cupsd.start(&why))
//       QSKIP(qPrintable(why));
//   cupsd.addRawQueue("raw1", &why);          // file:/dev/null, jobs just complete
//   cupsd.addDriverQueue("ps1", &why);        // generic PostScript PPD: lists media
//   cupsd.addCaptureQueue("cap1", &why);      // raw socket queue; bytes come back
//   ... print to cap1 ...
//   QByteArray job = cupsd.takeCapture(5000); // bytes of the next finished job
//
// start() points this process's CUPS clients at the scheduler through
// CUPS_SERVER, CUPS_SERVERROOT and HOME (so ~/.cups/lpoptions is private too)
// and calls cupsSetServer(). libcups reads HOME once per thread, so start the
// scheduler before the first CUPS call of the test. Child tools (lpadmin,
// lpoptions, lp) inherit the same environment. The destructor stops the
// scheduler and restores the environment.
class PrivateCupsd
{
public:
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // False with the reason (no cupsd, bad config, no socket) for a QSKIP.
    bool start(QString* why);
    bool isRunning() const;
    // Ends the scheduler early; clients stay pointed at its socket and so
    // find no print server at all.
    void stop();

    bool addRawQueue(const QString& name, QString* why);
    bool addDriverQueue(const QString& name, QString* why);
    bool addCaptureQueue(const QString& name, QString* why);
    bool removeQueue(const QString& name, QString* why);
    bool disable(const QString& name, QString* why);        // jobs stay queued
    bool enable(const QString& name, QString* why);         // queued jobs drain
    bool setUserDefault(const QString& name, QString* why); // lpoptions -d

    // Runs a CUPS tool against this scheduler; its standard output in *out.
    bool run(const QString& tool, const QStringList& args, QString* out, QString* why);

    // Submits a file (or, when empty, a few bytes) with lp; returns the job id or 0.
    int submit(const QString& queue, const QString& file, QString* why);

    // Bytes of the next job a capture queue delivered, waiting for up to
    // timeoutMs (the event loop runs meanwhile); empty when none came.
    QByteArray takeCapture(int timeoutMs);

    // The copies a job on queue asks for (one when it names none); -1 when
    // the scheduler does not answer.
    static int jobCopies(const QString& queue, int jobId);

    QString socketPath() const;
    QString homePath() const;
    QString errorLog() const;

private:
    bool writeConfig(QString* why);
    bool waitForSocket(int timeoutMs);
    void restoreEnvironment();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_cupsd;
    void listenLoop();
    void stopListener();

    // Capture queues deliver to a plain TCP listener on its own thread, so the
    // test's event loop need not run while cupsd sends.
    int m_listenFd = -1;
    int m_listenPort = 0;
    std::atomic<bool> m_stopListening{false};
    std::thread m_listenThread;
    std::mutex m_captureMutex;
    QList<QByteArray> m_captures;
    struct SavedVar
    {
        QByteArray name;
        QByteArray value;
        bool wasSet = false;
    };
    QList<SavedVar> m_saved;
};
