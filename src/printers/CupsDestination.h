#pragma once

#include "printers/Spooler.h"

#include <QByteArrayList>
#include <QMarginsF>
#include <QPair>

#include <cups/cups.h>

class QPageLayout;

// What the CUPS backend asks of one destination: its options as this user
// sees them, its media as papers, its active jobs, and storing options.
namespace printers::cups {

// One destination as CUPS reports it now, with the user's options merged in.
class Dest
{
public:
    explicit Dest(const QString& name);
    ~Dest();
    Dest(const Dest&) = delete;
    Dest& operator=(const Dest&) = delete;

    explicit operator bool() const { return m_dest != nullptr; }
    cups_dest_t* get() const { return m_dest; }
    QByteArray option(const char* name) const;
    cups_dinfo_t* info();

private:
    cups_dest_t* m_dest = nullptr;
    cups_dinfo_t* m_info = nullptr;
};

struct Media
{
    QByteArray keyword; // what the "media" option takes
    PaperInfo paper;
    QMarginsF margins; // what the printer cannot print on, in millimetres
};

QList<Media> mediaOf(Dest& dest);
// By media keyword or paper name (letter case ignored), or by paper number.
const Media* findMedia(const QList<Media>& list, const QByteArray& nameOrKeyword);
const Media* findMedia(const QList<Media>& list, std::int16_t number);
// The paper a job gets when it names none: the destination's "media" option
// (which may name a tray after the size, "A4,Upper"), else the printer's
// default; null when the printer lists neither among its media.
const Media* defaultMedia(Dest& dest, const QList<Media>& media);
void setPaper(DevMode& dm, const Media& m);
// A portrait page of the default paper (A4 when the printer lists none), its
// margins what the printer cannot print on but at least 10 points.
QPageLayout defaultPageLayout(Dest& dest);
// The destination's defaults as a settings record.
DevMode settingsOf(Dest& dest, const QString& name);
QByteArray portOf(const Dest& dest);
QByteArray driverOf(const Dest& dest);
// The destinations without their instances, in CUPS's order.
QStringList destinationNames();
// The active jobs, or false when CUPS cannot be asked.
bool activeJobs(Dest& dest, QList<JobInfo2>* jobs);
// Stores options of one destination in the user's option file.
bool storeUserOptions(const QString& name, const QList<QPair<QByteArray, QByteArray>>& options);
// Whether the scheduler can be reached at all.
bool schedulerAnswers();
QByteArray cutUtf8(QByteArray bytes, qsizetype max);

} // namespace printers::cups
