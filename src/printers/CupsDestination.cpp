/*
 * Translates between CUPS and the program's own printer records. Dest holds one destination and
 * fetches its details on first need; mediaOf turns those into a paper list, from which the default
 * paper, the settings record and the page layout are derived. The find functions return pointers
 * into the list they are given, so that list must outlive the result. The rest lists the queues,
 * reads a queue's unfinished jobs, saves user options and tests whether the scheduler can be
 * reached.
 */
#include "printers/CupsDestination.h"

#include "printers/CupsStatusWords.h"
#include "printers/PaperNumbers.h"

#include <QPageLayout>
#include <QSizeF>

#include <cups/pwg.h>

namespace printers::cups {

// For an unknown name CUPS gives null, and option() and info() then answer with empty results.
Dest::Dest(const QString& name)
{
    if (!name.isEmpty())
        m_dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
}

Dest::~Dest()
{
    if (m_info)
        cupsFreeDestInfo(m_info);
    if (m_dest)
        cupsFreeDests(1, m_dest);
}

// A missing option makes cupsGetOption return null, which becomes an empty array, so callers test
// only for empty.
QByteArray Dest::option(const char* name) const
{
    return m_dest ? QByteArray(cupsGetOption(name, m_dest->num_options, m_dest->options))
                  : QByteArray();
}

// The details are kept after the first successful query. A failed one leaves null, so the next
// call asks again.
cups_dinfo_t* Dest::info()
{
    if (!m_info && m_dest)
        m_info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, m_dest);
    return m_info;
}

namespace {

// CUPS gives sizes in hundredths of a millimetre.
std::int32_t tenths(int hundredths)
{
    // Adding 5 rounds to the nearest tenth: 5398 becomes 540, where plain division would give 539.
    return (hundredths + 5) / 10;
}

} // namespace

QByteArray cutUtf8(QByteArray bytes, qsizetype max)
{
    if (bytes.size() <= max)
        return bytes;
    qsizetype cut = max;
    // The byte at cut is the first one to be dropped. While it is a continuation byte (binary
    // 10xxxxxx) the cut lies inside a character and moves back to its start: 30 ASCII bytes plus
    // one three-byte character, cut at 31, leave 30 bytes.
    while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QList<Media> mediaOf(Dest& dest)
{
    QList<Media> list;
    cups_dinfo_t* info = dest.info();
    if (!info)
        return list;
    const int count =
        cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest.get(), info, CUPS_MEDIA_FLAGS_DEFAULT);
    // Papers without a standard number are numbered in list order, so such a number has meaning
    // only for this destination and while its list stays the same.
    std::int16_t nextCustom = FirstCustomPaperNumber;
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest.get(), info, i,
                                     CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        const QByteArray keyword(size.media);
        // Borderless and other variants of one size come as separate entries.
        bool seen = false;
        for (const Media& m : std::as_const(list))
            seen = seen || m.keyword == keyword;
        // The first entry of a size stays, and with it that entry's margins.
        if (seen)
            continue;
        Media m;
        m.keyword = keyword;
        const StandardPaper standard = standardPaper(keyword);
        QByteArray name;
        if (standard.number != 0) {
            m.paper.number = standard.number;
            name = standard.name.toUtf8();
        } else {
            m.paper.number = nextCustom++;
            const char* localized = cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, dest.get(), info,
                                                          CUPS_MEDIA_FLAGS_DEFAULT, &size);
            name = localized && *localized ? QByteArray(localized) : keyword;
        }
        m.paper.name = cutUtf8(name, 64);
        // A driver's sizes are rounded to points; a named size is exact.
        const pwg_media_t* nominal = pwgMediaForPWG(size.media);
        // 595 x 842 points would make A4 20990 x 29704 hundredths; the named size gives 21000 x
        // 29700, stored as 2100 x 2970. Keywords that PWG does not know keep the driver's figures.
        m.paper.width = tenths(nominal ? nominal->width : size.width);
        m.paper.height = tenths(nominal ? nominal->length : size.length);
        // Margins are in whole millimetres with fractions, unlike the paper size, which is in
        // tenths.
        m.margins = QMarginsF(size.left, size.top, size.right, size.bottom) / 100.0;
        list.append(m);
    }
    return list;
}

// Full matches on keyword or name are tried over the whole list first, so a paper that merely
// begins with the text cannot win over an exact one.
const Media* findMedia(const QList<Media>& list, const QByteArray& nameOrKeyword)
{
    for (const Media& m : list) {
        if (m.keyword == nameOrKeyword ||
            QString::fromUtf8(m.paper.name)
                    .compare(QString::fromUtf8(nameOrKeyword), Qt::CaseInsensitive) == 0)
            return &m;
    }
    // A settings record keeps the first 32 bytes of a form name, and CUPS's
    // own sizes have longer ones ("custom_50x90mm_50x90mm_borderless"): a
    // name that fills the field stands for the one paper it begins.
    if (nameOrKeyword.size() != DevMode::FormNameSize)
        return nullptr;
    const Media* found = nullptr;
    for (const Media& m : list) {
        if (m.paper.name.startsWith(nameOrKeyword) || m.keyword.startsWith(nameOrKeyword)) {
            if (found)
                return nullptr; // two papers begin so: neither is meant for sure
            found = &m;
        }
    }
    return found;
}

const Media* findMedia(const QList<Media>& list, std::int16_t number)
{
    for (const Media& m : list) {
        if (m.paper.number == number)
            return &m;
    }
    return nullptr;
}

// The destination's own media option goes before the default that CUPS reports. The result is null
// if neither names a paper in the list.
const Media* defaultMedia(Dest& dest, const QList<Media>& media)
{
    QByteArray keyword = dest.option("media");
    if (keyword.isEmpty() && dest.info()) {
        cups_size_t size{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), dest.info(),
                                    CUPS_MEDIA_FLAGS_DEFAULT, &size))
            keyword = size.media;
    }
    // The option may name the tray and the media type after the size
    // ("A4,Upper"), as lp -o media= takes it.
    const Media* m = findMedia(media, keyword);
    // The whole text was tried first, since a name may itself hold a comma. After that the first
    // part that matches wins: "A4,Upper" finds A4 and the tray is never looked up.
    for (const QByteArray& part : keyword.split(',')) {
        if (!m)
            m = findMedia(media, part.trimmed());
    }
    return m;
}

// Number, size and name are set together so that the record never describes two different papers.
void setPaper(DevMode& dm, const Media& m)
{
    dm.dmPaperSize = m.paper.number;
    dm.dmPaperWidth = static_cast<std::int16_t>(m.paper.width);
    dm.dmPaperLength = static_cast<std::int16_t>(m.paper.height);
    dm.setFormName(m.paper.name);
}

QPageLayout defaultPageLayout(Dest& dest)
{
    constexpr qreal leastMargin = 10; // points
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(leastMargin, leastMargin, leastMargin, leastMargin),
                       QPageLayout::Point);
    const QList<Media> media = mediaOf(dest);
    const Media* m = defaultMedia(dest, media);
    // Without a usable paper the result stays A4 portrait with margins of 10 points.
    if (!m || m->paper.width <= 0 || m->paper.height <= 0)
        return layout;
    const qreal pointsPerMm = 72 / 25.4;
    const QMarginsF margins = m->margins * pointsPerMm;
    // The page size goes first because setMargins checks the margins against the current page.
    // Each margin is the larger of the printer's and 10 points: 3 mm is about 8.5 points and
    // becomes 10, 5 mm stays at about 14.2.
    layout.setPageSize(
        QPageSize(QSizeF(m->paper.width, m->paper.height) / 10.0, QPageSize::Millimeter));
    layout.setMargins(
        QMarginsF(std::max(leastMargin, margins.left()), std::max(leastMargin, margins.top()),
                  std::max(leastMargin, margins.right()), std::max(leastMargin, margins.bottom())));
    return layout;
}

DevMode settingsOf(Dest& dest, const QString& name)
{
    DevMode dm;
    dm.dmFields = DevMode::AllFields;
    const QByteArray device = cutUtf8(name.toUtf8(), 31);
    std::copy(device.begin(), device.end(), dm.dmDeviceName.begin());

    const int copies = dest.option("copies").toInt();
    // A missing or unreadable count reads as 0 and becomes 1; the upper limit is what 16 bits
    // hold, so 40000 becomes 32767.
    dm.dmCopies = static_cast<std::int16_t>(copies > 0 ? std::min(copies, 32767) : 1);
    const QByteArray orientation = dest.option("orientation-requested");
    // In IPP 4 and 5 are the two landscape directions; both become 2, and all else, a missing
    // option included, becomes portrait.
    dm.dmOrientation = (orientation == "4" || orientation == "5") ? 2 : 1;
    const QByteArray sides = dest.option("sides");
    // A missing or unknown value means one-sided.
    dm.dmDuplex = sides == "two-sided-long-edge" ? 2 : sides == "two-sided-short-edge" ? 3 : 1;

    const QList<Media> media = mediaOf(dest);
    if (const Media* m = defaultMedia(dest, media))
        setPaper(dm, *m);
    return dm;
}

QByteArray portOf(const Dest& dest)
{
    QByteArray port = dest.option("device-uri");
    if (port.isEmpty())
        port = dest.option("printer-uri-supported");
    return port;
}

QByteArray driverOf(const Dest& dest)
{
    return dest.option("printer-make-and-model");
}

QStringList destinationNames()
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < n; ++i) {
        // Saved instances of a queue share its name, so they are left out to list the queue once.
        if (!dests[i].instance)
            names.append(QString::fromUtf8(dests[i].name));
    }
    cupsFreeDests(n, dests);
    return names;
}

// Appends to the list without clearing it, and returns false if the request fails. The destination
// must exist, because its name is read when it has no URI option.
bool activeJobs(Dest& dest, QList<JobInfo2>* jobs)
{
    QByteArray uri = dest.option("printer-uri-supported");
    if (uri.isEmpty()) {
        char assembled[1024];
        httpAssembleURIf(HTTP_URI_CODING_ALL, assembled, sizeof assembled, "ipp", nullptr,
                         "localhost", ippPort(), "/printers/%s", dest.get()->name);
        uri = assembled;
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                 "not-completed");
    static const char* const wanted[] = {"job-id", "job-state", "job-state-reasons",
                                         "job-impressions", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest frees the request itself, so only the response is deleted here.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        if (response)
            ippDelete(response);
        return false;
    }
    // The response is one flat run of attributes, so a job is gathered piece by piece. State and
    // reasons wait until the job ends, because the status word needs both and they may come in any
    // order.
    JobInfo2 job;
    int state = 0;
    QByteArrayList reasons;
    bool inJob = false;
    // Closes the job being gathered and starts afresh. A job without an id is dropped, and a call
    // outside a job adds nothing.
    auto finish = [&] {
        if (inJob && job.JobId != 0) {
            job.Status = jobStatusWord(state, reasons);
            jobs->append(job);
        }
        job = JobInfo2();
        state = 0;
        reasons.clear();
        inJob = false;
    };
    for (ipp_attribute_t* attr = ippFirstAttribute(response); attr;
         attr = ippNextAttribute(response)) {
        // An attribute outside the job group, such as the separator between two jobs, ends the
        // current job.
        if (ippGetGroupTag(attr) != IPP_TAG_JOB) {
            finish();
            continue;
        }
        inJob = true;
        const char* name = ippGetName(attr);
        if (!name)
            continue;
        const QByteArray key(name);
        if (key == "job-id")
            job.JobId = static_cast<std::uint32_t>(ippGetInteger(attr, 0));
        else if (key == "job-state")
            state = ippGetInteger(attr, 0);
        else if (key == "job-impressions")
            job.TotalPages = static_cast<std::uint32_t>(std::max(0, ippGetInteger(attr, 0)));
        else if (key == "job-state-reasons") {
            for (int i = 0; i < ippGetCount(attr); ++i)
                reasons.append(QByteArray(ippGetString(attr, i, nullptr)));
        } else if (key == "job-printer-state-message") {
            const char* text = ippGetString(attr, 0, nullptr);
            if (text && *text)
                job.pStatus = QByteArray(text);
        }
    }
    // No separator follows the last job, so it is closed here.
    finish();
    ippDelete(response);
    return true;
}

// Stores options of one destination in the user's option file. Options
// equal to the printer's own defaults are left out of the file by CUPS.
bool storeUserOptions(const QString& name, const QList<QPair<QByteArray, QByteArray>>& options)
{
    // The whole list is fetched because cupsSetDests2 saves it as a whole; passing one destination
    // alone would lose the options of the others. dest points into this list and is freed with it.
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* dest = cupsGetDest(name.toUtf8().constData(), nullptr, n, dests);
    if (!dest) {
        cupsFreeDests(n, dests);
        return false;
    }
    // cupsAddOption replaces an option of the same name and may move the array, so both the count
    // and the pointer are taken back.
    for (const auto& [key, value] : options)
        dest->num_options =
            cupsAddOption(key.constData(), value.constData(), dest->num_options, &dest->options);
    const bool ok = cupsSetDests2(CUPS_HTTP_DEFAULT, n, dests) == 0;
    cupsFreeDests(n, dests);
    return ok;
}

// Only opens a connection and closes it again. The call blocks for up to 5000 milliseconds when
// nothing answers.
bool schedulerAnswers()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

} // namespace printers::cups
