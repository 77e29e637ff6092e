/*
 * Looks up, adds and selects paper forms through the spooler. SelectForm ties the pieces together:
 * it opens the current printer and reads its settings, then, if the program state holds a custom
 * form name, searches with FindFormBySize and registers the form with AddCustomForm. The chosen
 * form name is merged by the driver and goes to the device context. PaperNumberByName and
 * PrintTestPages work on their own.
 */
#include "printers/PaperForms.h"

#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "printers/CurrentPrinter.h"
#include "printers/SpoolerTexts.h"

using printers::DevMode;
using printers::FormInfo1;
using printers::PrinterAccess;
using printers::PrinterHandle;
using printers::Spooler;

namespace printers::prn1 {

std::int16_t SelectForm(QString& formName, QWidget* window)
{
    printers::CurrentPrinter& current = printers::currentPrinter();
    const QString name = current.DeviceName;
    Spooler& sp = printers::spooler();
    PrinterHandle h(sp, name, PrinterAccess::Use);
    if (!h)
        return 0;
    sp.documentPropertiesSize(h.get(), name);
    DevMode buffer;
    sp.documentProperties(h.get(), name, &buffer, nullptr, window);

    std::int16_t result = 1;
    core::init::ProgramState& program = core::init::state();
    if (!program.CustomFormName.isEmpty()) {
        const SizeL size{program.CustomFormWidth, program.CustomFormHeight};
        QString found;
        // This search writes into a scratch string, so a form that already has the size leaves
        // formName and the result 1 as they are.
        if (FindFormBySize(h.get(), size, found) == 0) {
            AddCustomForm(h.get(), size, program.CustomFormName);
            // Searching again tells whether the add worked, so AddCustomForm's return value is not
            // needed; it also gives formName the name as the spooler lists it. A failed add ends
            // here with 0 and keeps CustomFormName for the next call.
            if (FindFormBySize(h.get(), size, formName) == 0)
                return 0;
            // Cleared once the form is found, so later calls go straight to the selection below.
            program.CustomFormName.clear();
            result = 2;
        }
    }

    buffer.setFormName(formName.toLocal8Bit());
    // The mask names the form name alone, so the driver is asked to take nothing else from this
    // record.
    buffer.dmFields = DevMode::DM_FORMNAME;
    DevMode merged = buffer;
    // If the driver refuses the merge, the device context is reset with the record as edited
    // above.
    if (sp.documentProperties(h.get(), name, &merged, &buffer, window))
        buffer = merged;
    current.resetDeviceContext(buffer);
    return result;
}

std::int16_t FindFormBySize(Spooler::Handle handle, SizeL size, QString& name)
{
    QList<FormInfo1> forms;
    if (!printers::spooler().enumForms(handle, &forms))
        return 0;
    for (qsizetype i = 0; i < forms.size(); ++i) {
        // Both sides must match to the thousandth of a millimetre, and in this order: 210000 by
        // 297000 does not match 297000 by 210000. A match at index 8 returns 9, which leaves 0
        // free for no match.
        if (forms[i].cx == size.cx && forms[i].cy == size.cy) {
            name = PtrToStr(forms[i].pName.constData());
            return static_cast<std::int16_t>(i + 1);
        }
    }
    return 0;
}

QString AddCustomForm(Spooler::Handle handle, SizeL size, const QString& name)
{
    FormInfo1 form;
    form.Flags = FormInfo1::FormUser;
    form.pName = name.toLocal8Bit();
    form.cx = size.cx;
    form.cy = size.cy;
    // The form's area reaches to the far edges of the sheet.
    form.right = size.cx;
    form.bottom = size.cy;
    Spooler& sp = printers::spooler();
    if (sp.addForm(handle, form))
        return name;
    // The code is read straight after the failed call, before other spooler work can replace it.
    const std::int32_t code = sp.lastError();
    if (code == printers::spoolerror::AccessDenied)
        core::msgBox(QStringLiteral("You do not have permissions to add a form to ") +
                         printers::currentPrinter().DeviceName,
                     QStringLiteral("Access Denied!"), core::MsgButtons::Ok,
                     core::MsgIcon::Warning);
    else
        core::msgBox(QStringLiteral("Error: ") + QString::number(code),
                     QStringLiteral("Error Adding Form"));
    return QStringLiteral("none");
}

std::int16_t PaperNumberByName(const QString& printer, const QString& port,
                               const QString& paperName)
{
    // Each name is taken from its own field, so an empty or a full 64-byte
    // name cannot shift the names against their numbers.
    const QList<printers::PaperInfo> papers = printers::spooler().papers(printer, port, nullptr);
    // The start value survives an empty paper list as well as a list without the name.
    std::int16_t number = -1;
    for (const printers::PaperInfo& paper : papers) {
        if (PaperFieldToStr(paper.name).compare(paperName, Qt::CaseInsensitive) == 0)
            number = paper.number;
    }
    return number;
}

void PrintTestPages()
{
    // Each inner list is one page, so two pages with a single line each are sent.
    const QString name = printers::currentPrinter().DeviceName;
    const bool printed = printers::spooler().printTextPages(
        name, {{QStringLiteral("Top of Page 1.")},
               {QStringLiteral("Top of Page 2. - Check the page Height (Length.)")}});
    if (!printed) {
        core::msgBox(QStringLiteral("测试页未能送到打印机 ") + name, QStringLiteral("打印机设置"),
                     core::MsgButtons::Ok, core::MsgIcon::Warning);
        return;
    }
    core::msgBox(QStringLiteral("Check Printer ") + name, QStringLiteral("Done!"),
                 core::MsgButtons::Ok, core::MsgIcon::Information);
}

} // namespace printers::prn1
