/*
 * Fills a newly installed FakeSpooler with two printers whose paper lists and default settings
 * differ. Small builders make the paper and settings records; officeAndLabel() puts them together
 * and returns a reference to the spooler it has just installed, which the caller does not own.
 */
#include "support/FakePrinters.h"

namespace fakeprinters {

printers::PaperInfo paper(const QByteArray& name, std::int16_t number, std::int32_t width,
                          std::int32_t height)
{
    printers::PaperInfo info;
    info.name = name;
    info.number = number;
    info.width = width;
    info.height = height;
    return info;
}

printers::DevMode defaults(std::int16_t paperSize, std::int16_t orientation, std::int16_t copies)
{
    printers::DevMode dm;
    dm.dmFields = printers::DevMode::AllFields;
    dm.dmPaperSize = paperSize;
    dm.dmOrientation = orientation;
    dm.dmCopies = copies;
    dm.dmDuplex = 1;
    return dm;
}

FakeSpooler& officeAndLabel()
{
    FakeSpooler& fake = FakeSpooler::install();
    FakeSpooler::Printer& office = fake.addPrinter(QStringLiteral("Office"));
    office.papers = {paper("A4", 9, 2100, 2970), paper("Letter", 1, 2159, 2794),
                     paper("A4 - Rotated", 77, 2970, 2100)};
    office.defaults = defaults(9);
    // The form name is set apart from the paper number, so the two must be kept in step by hand: 9
    // with A4 here, 300 with Tag below.
    office.defaults->setFormName("A4");
    FakeSpooler::Printer& label = fake.addPrinter(QStringLiteral("Label"));
    label.papers = {paper("Letter", 1, 2159, 2794), paper("Tag", 300, 500, 300)};
    label.defaults = defaults(300);
    label.defaults->setFormName("Tag");
    fake.defaultPrinter = QStringLiteral("Office");
    return fake;
}

} // namespace fakeprinters
