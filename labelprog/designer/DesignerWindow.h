#pragma once

#include <QMainWindow>

class QLabel;
class QPlainTextEdit;

namespace labelprog {

class TagPreview;

// LMW.EXE's main window: the format file's text beside a live preview of the
// tag drawn from the current print record.
class DesignerWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DesignerWindow(const QString& formatPath, QWidget* parent = nullptr);

    // Reads the format file; a missing file starts a new format from a
    // sample. False when the file exists but cannot be read as text.
    bool load(QString* error);
    // False (the file as it was, the text still modified) when the new
    // file could not be written whole.
    bool save(QString* error);
    bool isModified() const;

    QString formatPath() const { return m_path; }
    QString statusText() const;
    QPlainTextEdit* editor() const { return m_editor; }
    TagPreview* preview() const { return m_preview; }

    // The text a new format starts from.
    static QString sampleFormat();

public Q_SLOTS:
    void reloadRecord();
    // The Save command (Ctrl+S): a format with a fault is saved only when
    // the user agrees; a failed save is reported.
    void onSave();

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void onTextChanged();

private:
    void buildMenus();
    void updateTitle();
    void showStatus();
    // True when the window may close: saved, discarded or nothing to save.
    bool settleUnsavedChanges();

    QString m_path;
    QPlainTextEdit* m_editor = nullptr;
    TagPreview* m_preview = nullptr;
    QLabel* m_formatStatus = nullptr;
    QLabel* m_recordStatus = nullptr;
    QString m_formatFault;
    QString m_saveFault; // the last save failed; cleared by the next good one
    QString m_recordNote;
    bool m_isNew = false;
};

} // namespace labelprog
