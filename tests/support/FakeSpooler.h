#pragma once

#include "printers/Spooler.h"

#include <QMap>

// An in-memory spooler: the test sets up printers (status word, jobs,
// defaults, papers, the access this user has, failures) and reads back every
// call and every record handed over.
class FakeSpooler : public printers::Spooler
{
public:
    struct Printer
    {
        QByteArray driver = "Fake Driver";
        QByteArray port = "file:/dev/null";
        std::uint32_t status = 0;
        QList<printers::JobInfo2> jobs;
        std::optional<printers::DevMode> defaults = printers::DevMode{};
        QList<printers::PaperInfo> papers;
        printers::PrinterAccess maxAccess = printers::PrinterAccess::Full;
        bool nullName = false;             // the record's name pointer is null
        std::int32_t sizeQueryError = 122; // what the record size query leaves
        std::int32_t getPrinterError = 0;  // nonzero: GetPrinter fails so
        std::int32_t enumJobsError = 0;    // nonzero: EnumJobs fails so
        bool documentPropertiesFails = false;
    };

    struct Call
    {
        QString what;
        QString printer;
    };

    // Puts a new fake in place as the program's spooler, with the printer
    // state reset; the current printer is taken afresh on first use.
    static FakeSpooler& install();

    // Setup.
    Printer& addPrinter(const QString& name);
    QMap<QString, Printer> printers; // by name
    QStringList order;               // installed order
    QString defaultPrinter;
    QList<printers::FormInfo1> forms;
    std::int32_t addFormError = 0;

    // What happened.
    QList<Call> calls;
    QList<printers::DevMode> mergeInputs; // the input records of mode 10
    QList<printers::PrinterInfo2> setPrinterRecords;
    int settingsReads = 0; // mode 2 calls
    int openHandles() const { return int(m_open.size()); }
    QStringList callNames() const;
    QList<QStringList> printedPages;

    std::int32_t lastError() const override { return m_error; }
    void setLastError(std::int32_t code) override { m_error = code; }
    QStringList printerNames() override { return order; }
    QString portName(const QString& printer) override;
    Handle openPrinter(const QString& name, printers::PrinterAccess access) override;
    bool closePrinter(Handle h) override;
    std::uint32_t printerRecordSize(Handle h) override;
    bool getPrinter(Handle h, printers::PrinterInfo2* info) override;
    bool setPrinter(Handle h, const printers::PrinterInfo2& info) override;
    std::int32_t documentPropertiesSize(Handle h, const QString& printer) override;
    bool documentProperties(Handle h, const QString& printer, printers::DevMode* out,
                            const printers::DevMode* in, QWidget* parent) override;
    std::uint32_t jobRecordsSize(Handle h) override;
    bool enumJobs(Handle h, QList<printers::JobInfo2>* jobs) override;
    bool enumForms(Handle h, QList<printers::FormInfo1>* out) override;
    bool addForm(Handle h, const printers::FormInfo1& form) override;
    bool deleteForm(Handle h, const QByteArray& name) override;
    QList<printers::PaperInfo> papers(const QString& printer, const QString& port,
                                      const printers::DevMode* settings) override;
    QByteArray profileString(const QString& section, const QString& key) override;
    QList<QByteArray> profileKeys(const QString& section) override;
    bool writeProfileString(const QString& section, const QString& key,
                            const QByteArray& value) override;
    void broadcastSettingChange(const QString& section) override;
    bool printTextPages(const QString& printer, const QList<QStringList>& pages) override;

private:
    Printer* printerOf(Handle h, printers::PrinterAccess* access = nullptr);
    void log(const QString& what, const QString& printer = {}) { calls.append({what, printer}); }

    std::int32_t m_error = 0;
    QMap<Handle, QPair<QString, printers::PrinterAccess>> m_open;
    Handle m_next = 100;
};
