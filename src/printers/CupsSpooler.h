#pragma once

#include "printers/Spooler.h"

#include <QHash>

namespace printers {

// The spooler on CUPS. Printers are the destinations; a printer's defaults
// are the user's options for that destination (lpoptions), so every later
// job of this user on it starts from them. The default printer is the
// user's default destination. Papers are the media the printer supports;
// forms are those papers plus the user's own forms, kept in a file.
//
// A printer opens with full access when it exists and this user's option
// file can be written (the defaults are stored there); with use access when
// it exists.
class CupsSpooler : public Spooler
{
public:
    // formsFile: where the user's own forms are kept; empty for the usual
    // place in the user's configuration folder.
    explicit CupsSpooler(QString formsFile = {});

    std::int32_t lastError() const override { return m_error; }
    void setLastError(std::int32_t code) override { m_error = code; }

    QStringList printerNames() override;
    QString portName(const QString& printer) override;

    Handle openPrinter(const QString& name, PrinterAccess access) override;
    bool closePrinter(Handle h) override;

    std::uint32_t printerRecordSize(Handle h) override;
    bool getPrinter(Handle h, PrinterInfo2* info) override;
    bool setPrinter(Handle h, const PrinterInfo2& info) override;

    std::int32_t documentPropertiesSize(Handle h, const QString& printer) override;
    bool documentProperties(Handle h, const QString& printer, DevMode* out, const DevMode* in,
                            QWidget* parent) override;

    std::uint32_t jobRecordsSize(Handle h) override;
    bool enumJobs(Handle h, QList<JobInfo2>* jobs) override;

    bool enumForms(Handle h, QList<FormInfo1>* forms) override;
    bool addForm(Handle h, const FormInfo1& form) override;
    bool deleteForm(Handle h, const QByteArray& name) override;

    QList<PaperInfo> papers(const QString& printer, const QString& port,
                            const DevMode* settings) override;

    QByteArray profileString(const QString& section, const QString& key) override;
    QList<QByteArray> profileKeys(const QString& section) override;
    bool writeProfileString(const QString& section, const QString& key,
                            const QByteArray& value) override;
    void broadcastSettingChange(const QString& section) override;

    bool printTextPages(const QString& printer, const QList<QStringList>& pages) override;

    // Where the user's printer defaults are written, and whether they can be.
    static QString userOptionsFile();
    static bool userOptionsWritable();

private:
    struct Open
    {
        QString name;
        PrinterAccess access = PrinterAccess::None;
    };
    const Open* handleInfo(Handle h);
    bool fail(std::int32_t code);
    // Writes the user's forms file; on failure the last error says why.
    bool saveForms(const QList<FormInfo1>& mine);
    DevMode currentSettings(const QString& printer);

    std::int32_t m_error = 0;
    QHash<Handle, Open> m_open;
    Handle m_nextHandle = 1;
    QString m_formsFile;
};

} // namespace printers
