/*
 * Keeps a format file's text in an editor and redraws the tag beside it as the text changes. Each
 * edit is parsed: a good format goes to the preview, a fault to the status bar, while the values
 * come separately from the print record through reloadRecord(). Parsing, saving and record loading
 * each leave a message in a member of their own, and showStatus() combines them. The constructor
 * only builds the widgets, so load() must follow it to fill the editor.
 */
#include "designer/DesignerWindow.h"

#include "core/AtomicFile.h"
#include "core/MessageBoxService.h"
#include "designer/TagPreview.h"
#include "engine/FormatParser.h"
#include "engine/PrintRecordSource.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace labelprog {

namespace {
const QString WindowTitle = QStringLiteral("Label Matrix");
// The print run finds the designer by its window class and a title that
// begins "Label Matrix"; the class is the program's, so its boxes differ by
// their title, or a search would take a question for the designer.
const QString BoxTitle = QStringLiteral("Tag format designer");
} // namespace

DesignerWindow::DesignerWindow(const QString& formatPath, QWidget* parent)
    : QMainWindow(parent), m_path(formatPath)
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_editor = new QPlainTextEdit(splitter);
    m_editor->setObjectName(QStringLiteral("formatText"));
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview = new TagPreview(splitter);
    m_preview->setObjectName(QStringLiteral("tagPreview"));
    splitter->addWidget(m_editor);
    splitter->addWidget(m_preview);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    m_formatStatus = new QLabel(this);
    m_recordStatus = new QLabel(this);
    statusBar()->addWidget(m_formatStatus, 1);
    statusBar()->addPermanentWidget(m_recordStatus);

    buildMenus();
    connect(m_editor, &QPlainTextEdit::textChanged, this, &DesignerWindow::onTextChanged);
    // Ties the title's unsaved mark to the document's own modified flag, so undoing back to the
    // saved text clears it as well.
    connect(m_editor->document(), &QTextDocument::modificationChanged, this,
            &DesignerWindow::setWindowModified);
    resize(1000, 640);
    updateTitle();
}

void DesignerWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, &DesignerWindow::onSave);
    file->addAction(QStringLiteral("&Reload print record"), QKeySequence::Refresh, this,
                    &DesignerWindow::reloadRecord);
    file->addSeparator();
    file->addAction(QStringLiteral("&Close"), QKeySequence::Close, this, &QWidget::close);
}

QString DesignerWindow::sampleFormat()
{
    return QStringLiteral("format 1\n"
                          "# A new tag: 50 x 90 mm. See FORMAT.md for every statement.\n"
                          "tag 50 90 portrait\n"
                          "box 1 1 48 88 0.3\n"
                          "font \"WenQuanYi Micro Hei\" 12 bold\n"
                          "text 4 6 42 7 center fit \"{PSTYLENAME}\"\n"
                          "font \"WenQuanYi Micro Hei\" 8\n"
                          "text 4 16 42 5 left \"款号 {PSTYLENO}\"\n"
                          "text 4 22 42 5 left \"颜色 {PCOLORNO}    尺码 {PSIZENO}\"\n"
                          "text 4 30 42 28 left \"{PQUA}\"\n"
                          "font \"WenQuanYi Micro Hei\" 14 bold\n"
                          "text 4 58 42 8 center \"{PPRICE}\"\n"
                          "barcode 5 68 40 18\n");
}

bool DesignerWindow::load(QString* error)
{
    QString text;
    // Whether the file exists decides between the sample and the stored text. If an existing file
    // can't be read, the function returns before the editor is touched.
    m_isNew = !QFileInfo::exists(m_path);
    if (m_isNew) {
        text = sampleFormat();
    } else if (!FormatParser::readText(m_path, &text, error)) {
        return false;
    }
    // This sets off textChanged, so the new text is parsed and passed to the preview before the
    // next line runs.
    m_editor->setPlainText(text);
    // Has to come after setPlainText(), which resets the flag. A new format counts as modified
    // from the start, so closing the window offers to save the sample even if nothing was typed.
    m_editor->document()->setModified(m_isNew);
    reloadRecord();
    updateTitle();
    return true;
}

bool DesignerWindow::save(QString* error)
{
    // The file is replaced only by the whole new text; on any failure the
    // old format stays on disk and the edit stays here, unsaved.
    QString why;
    if (!core::writeFileAtomically(m_path, m_editor->toPlainText().toUtf8(), &why)) {
        // The status bar gets this short form, and the caller's error adds what became of the file
        // and the edit. It stays in the status through further typing until a save succeeds.
        m_saveFault = QStringLiteral("Not saved: %1 cannot be written (%2).").arg(m_path, why);
        if (error) {
            *error = m_saveFault +
                     QStringLiteral(" The file keeps its last saved format; your changes are "
                                    "still here, unsaved.");
        }
        showStatus();
        return false;
    }
    m_saveFault.clear();
    // Cleared before updateTitle(), which would otherwise keep "(new)" in the title.
    m_isNew = false;
    m_editor->document()->setModified(false);
    updateTitle();
    showStatus();
    return true;
}

bool DesignerWindow::isModified() const
{
    return m_editor->document()->isModified();
}

// One message in order of urgency: a failed save, then a fault in the format, then where the
// preview's values come from.
QString DesignerWindow::statusText() const
{
    if (!m_saveFault.isEmpty()) {
        return m_saveFault;
    }
    return m_formatFault.isEmpty() ? m_recordNote : m_formatFault;
}

// Changes the values only; the parsed format in the preview stays as it is. A missing or
// unreadable record is no error here: the tag is drawn with names such as {PPRICE} in place of the
// data, so a layout can be worked on without a print run.
void DesignerWindow::reloadRecord()
{
    QStringList values;
    QString error;
    if (labelprog::printrecord::read(m_path, &values, &error)) {
        m_recordNote =
            QStringLiteral("Preview from %1").arg(labelprog::printrecord::tablePathFor(m_path));
    } else {
        values = labelprog::printrecord::fieldNames();
        m_recordNote = QStringLiteral("No print record (%1); fields shown by name.").arg(error);
    }
    m_preview->setValues(values);
    showStatus();
}

void DesignerWindow::onTextChanged()
{
    // Parsed into a local first, so a failed parse can't disturb the format that the preview
    // holds.
    TagFormat format;
    QString error;
    if (FormatParser::parseText(m_editor->toPlainText(), QFileInfo(m_path).fileName(), &format,
                                &error)) {
        m_formatFault.clear();
        m_preview->setFormat(format);
    } else {
        // The preview keeps the last good drawing while the text is mid-edit.
        m_formatFault = error;
    }
    showStatus();
}

void DesignerWindow::showStatus()
{
    // A failed save outranks the format's own state: "Format OK" must not
    // suggest that the file on disk holds it.
    const QString fault = m_saveFault.isEmpty() ? m_formatFault : m_saveFault;
    m_formatStatus->setText(fault.isEmpty() ? QStringLiteral("Format OK") : fault);
    m_formatStatus->setStyleSheet(fault.isEmpty() ? QString() : QStringLiteral("color: #b00000"));
    // The record's note has its own label and stays visible beside a fault.
    m_recordStatus->setText(m_recordNote);
}

void DesignerWindow::onSave()
{
    if (!m_formatFault.isEmpty()) {
        const core::MsgAnswer answer = core::msgBox(
            QStringLiteral("%1\n\nThe label program will refuse this format until the fault is "
                           "mended. Save it anyway?")
                .arg(m_formatFault),
            BoxTitle, core::MsgButtons::YesNo, core::MsgIcon::Warning, this);
        // Any answer but Yes leaves the file as it was and the text still modified.
        if (answer != core::MsgAnswer::Yes) {
            return;
        }
    }
    QString error;
    if (!save(&error)) {
        core::msgBox(error, BoxTitle, core::MsgButtons::Ok, core::MsgIcon::Critical, this);
    }
}

bool DesignerWindow::settleUnsavedChanges()
{
    if (!isModified()) {
        return true;
    }
    const core::MsgAnswer answer =
        core::msgBox(QStringLiteral("Save the changes to %1?").arg(m_path), BoxTitle,
                     core::MsgButtons::YesNoCancel, core::MsgIcon::Question, this);
    // No discards the edit and lets the window close. Cancel falls through to the next test and
    // keeps it open, and so does a Yes whose save fails, so the text isn't lost with the window.
    if (answer == core::MsgAnswer::No) {
        return true;
    }
    if (answer != core::MsgAnswer::Yes) {
        return false;
    }
    QString error;
    if (!save(&error)) {
        core::msgBox(error, BoxTitle, core::MsgButtons::Ok, core::MsgIcon::Critical, this);
        return false;
    }
    return true;
}

void DesignerWindow::closeEvent(QCloseEvent* event)
{
    // The print run closes the designer this way too (WM_DELETE_WINDOW).
    if (settleUnsavedChanges()) {
        event->accept();
    } else {
        // An ignored close event leaves the window open with its text.
        event->ignore();
    }
}

void DesignerWindow::updateTitle()
{
    const QString name = QFileInfo(m_path).fileName();
    // A new file a.fmt gives "Label Matrix - a.fmt (new)[*]". Qt shows [*] as an asterisk while
    // the window is marked modified and hides it otherwise. The three-argument arg() replaces in
    // one pass, so a %1 in a file name stays as it is.
    setWindowTitle(QStringLiteral("%1 - %2%3[*]")
                       .arg(WindowTitle, name, m_isNew ? QStringLiteral(" (new)") : QString()));
    setWindowModified(isModified());
}

} // namespace labelprog
