#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A data folder (its path has a blank in it) holding the delivered tag
// formats and a print table, and the outside tools that read a tag's PDF.
class LabelFixture
{
public:
    LabelFixture();
    // The same, in a folder made inside base (a small file system of its own).
    explicit LabelFixture(const QString& base);

    bool isValid() const { return m_dir && m_dir->isValid(); }
    QString dataFolder() const;
    QString formatPath(int number) const;
    QString tablePath() const;
    QString pdfPath() const;

    // A record of a woman's cardigan in size M with its measurements.
    static QStringList sampleRecord();
    bool writeRecord(const QStringList& values, QString* error) const;
    bool writeFile(const QString& name, const QByteArray& bytes) const;

    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
        bool finished = false;
    };
    // Runs a built label program with no standard input and the environment
    // given, on the offscreen platform unless the environment names one.
    static Run runProgram(const QString& name, const QStringList& args,
                          const QProcessEnvironment& env);
    // An environment whose CUPS clients reach no scheduler at all.
    QProcessEnvironment isolatedEnvironment() const;

    // The text pdftotext reads from the PDF, empty when it cannot run.
    static QString pdfText(const QString& pdf);
    // zbarimg's "TYPE:DIGITS" lines for the PDF's first page.
    static QStringList pdfBarcodes(const QString& pdf);
    // The page size in PostScript points from pdfinfo.
    static QSizeF pdfPageSize(const QString& pdf);
    static QString missingTool(); // "" when pdftotext, pdftoppm, zbarimg, pdfinfo exist

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
