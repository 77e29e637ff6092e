/*
 * Reads and writes the user's paper forms as a tab-separated text file. Both directions depend on
 * the name rule in validUserFormName, since a tab or line break inside a name would shift the
 * fields.
 */
#include "printers/UserForms.h"

#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace printers {

QList<FormInfo1> loadUserForms(const QString& path)
{
    QList<FormInfo1> forms;
    QFile file(path);
    // A missing or unreadable file counts as having no forms.
    if (!file.open(QIODevice::ReadOnly))
        return forms;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        bool wide = false, high = false;
        FormInfo1 form;
        if (fields.size() == 3) {
            form.pName = fields[0];
            form.cx = fields[1].toInt(&wide);
            form.cy = fields[2].toInt(&high);
        }
        // A line spoilt by hand is passed over, not guessed at.
        if (!wide || !high || form.cx <= 0 || form.cy <= 0 || !validUserFormName(form.pName))
            continue;
        // The printable area is the whole sheet, as left and top stay 0: a line with 148000 and
        // 210000 gives right 148000 and bottom 210000.
        form.right = form.cx;
        form.bottom = form.cy;
        forms.append(form);
    }
    return forms;
}

bool saveUserForms(const QString& path, const QList<FormInfo1>& forms, bool* diskFull)
{
    QDir().mkpath(QFileInfo(path).path());
    QByteArray text;
    // Names are written as they stand, so callers must pass valid ones; a tab in a name makes four
    // fields, and the load skips that line.
    for (const FormInfo1& form : forms)
        text += form.pName + '\t' + QByteArray::number(form.cx) + '\t' +
                QByteArray::number(form.cy) + '\n';
    // A failed write (a full disk) keeps the forms the file held.
    int code = 0;
    const bool saved = core::writeFileAtomically(path, text, nullptr, &code);
    // A used-up quota counts as a full disk too.
    if (diskFull)
        *diskFull = !saved && (code == ENOSPC || code == EDQUOT);
    return saved;
}

bool validUserFormName(const QByteArray& name)
{
    return !name.isEmpty() && !name.contains('\t') && !name.contains('\n') && !name.contains('\r');
}

} // namespace printers
