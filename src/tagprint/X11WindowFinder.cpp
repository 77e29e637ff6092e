/*
 * Lists the viewable top-level windows of an X display and asks one of them to close. Both public
 * methods start alike: openDisplay makes a connection for that call, an ErrorTrap is set on it and
 * internAtoms fetches the atoms. Listing then takes the root's children, finds the client in each
 * with clientOf and reads it with describe, which prefers netWmName to wmName for the title. The
 * trap must be declared after the connection, because its destructor still talks to the display. A
 * window that vanishes midway shows up as a failed request and is left out.
 */
#include "tagprint/X11WindowFinder.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// Xlib last: its macros (None, Bool, Status, ...) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tagprint {

namespace {

struct DisplayCloser
{
    // unique_ptr calls this only for a non-null pointer, so a display that failed to open is not
    // closed.
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct XFreer
{
    void operator()(void* data) const
    {
        if (data) {
            XFree(data);
        }
    }
};
template <typename T> using XPtr = std::unique_ptr<T, XFreer>;

// While a trap is set, an X error on its connection is kept, not fatal: a
// window may be destroyed between two requests about it. The handler is
// global to Xlib, so the one before is put back afterwards and gets the
// errors of other connections (Qt's, when the program runs on X).
class ErrorTrap
{
public:
    explicit ErrorTrap(Display* display) : m_display(display)
    {
        // One trap at a time: this state is static, so a second trap inside the first would
        // overwrite the saved handler.
        s_display = display;
        s_error = 0;
        s_previous = XSetErrorHandler(&ErrorTrap::keep);
    }
    ~ErrorTrap()
    {
        // Errors arrive later than the requests that caused them. The sync brings in those still
        // on the way while keep is installed; afterwards they would reach the old handler, and
        // Xlib's default one ends the process.
        XSync(m_display, False);
        XSetErrorHandler(s_previous);
        s_display = nullptr;
        s_previous = nullptr;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Whether a request sent since the last call failed.
    bool failed()
    {
        // The sync waits until the server has handled what was sent, so even a request without a
        // reply has had its error passed to keep before s_error is read and cleared.
        XSync(m_display, False);
        return std::exchange(s_error, 0) != 0;
    }

private:
    static int keep(Display* display, XErrorEvent* event)
    {
        if (display == s_display) {
            s_error = event->error_code;
            return 0;
        }
        return s_previous ? s_previous(display, event) : 0;
    }

    Display* m_display;
    static inline Display* s_display = nullptr;
    static inline int s_error = 0;
    static inline XErrorHandler s_previous = nullptr;
};

struct Atoms
{
    Atom wmState = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
};

// Fetches the atoms in one request. False for only_if_exists makes the server create names not
// used so far, so a missing atom means a failed request, not a display without a window manager.
// The names must stay in the order of the members of Atoms, which are filled by position.
bool internAtoms(Display* display, Atoms* atoms)
{
    char* names[] = {const_cast<char*>("WM_STATE"), const_cast<char*>("_NET_WM_NAME"),
                     const_cast<char*>("UTF8_STRING"), const_cast<char*>("WM_PROTOCOLS"),
                     const_cast<char*>("WM_DELETE_WINDOW")};
    Atom values[std::size(names)] = {};
    if (!XInternAtoms(display, names, int(std::size(names)), False, values) ||
        std::find(std::begin(values), std::end(values), Atom(None)) != std::end(values)) {
        return false;
    }
    *atoms = {values[0], values[1], values[2], values[3], values[4]};
    return true;
}

QString displayText(const QByteArray& name)
{
    return QString::fromLocal8Bit(name);
}

DisplayPtr openDisplay(const QString& displayName, QString* error)
{
    const QByteArray name = displayName.isEmpty() ? qgetenv("DISPLAY") : displayName.toLocal8Bit();
    if (name.isEmpty()) {
        *error = QStringLiteral("There is no X display to look at: DISPLAY is not set.");
        return nullptr;
    }
    DisplayPtr display(XOpenDisplay(name.constData()));
    if (!display) {
        *error = QStringLiteral("The X display %1 cannot be opened.").arg(displayText(name));
    }
    return display;
}

QString windowText(WindowId id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}

// The window's children from the bottom of the stacking order up; false
// when the window is gone.
bool children(Display* display, Window window, std::vector<Window>* out)
{
    Window root = 0, parent = 0;
    Window* list = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &list, &count)) {
        return false;
    }
    // Taken over before the copy, so the list is freed even if assign throws. A childless window
    // gives a null list and count 0, an empty range.
    XPtr<Window> owned(list);
    out->assign(list, list + count);
    return true;
}

// Whether the window has the property, of any type.
bool hasProperty(Display* display, Window window, Atom name)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for zero length, so no value is transferred; the server still reports the type, which
    // is None when the property does not exist.
    const int status = XGetWindowProperty(display, window, name, 0, 0, False, AnyPropertyType,
                                          &type, &format, &items, &after, &data);
    XPtr<unsigned char> owned(data);
    return status == Success && type != None;
}

// The client window a window manager's frame holds: the frame itself or its
// first descendant, breadth first, that has WM_STATE; 0 when none has.
Window clientOf(Display* display, Window frame, Atom wmState)
{
    // If frame F holds A and B, and A holds C, the order tried is F, A, B, C, so B wins over C
    // when both have WM_STATE. A window destroyed midway yields neither property nor children and
    // drops out.
    std::deque<Window> todo{frame};
    while (!todo.empty()) {
        const Window window = todo.front();
        todo.pop_front();
        if (hasProperty(display, window, wmState)) {
            return window;
        }
        std::vector<Window> below;
        if (children(display, window, &below)) {
            todo.insert(todo.end(), below.begin(), below.end());
        }
    }
    return 0;
}

// UTF-8 where the bytes are UTF-8, else Latin-1, as ICCCM's STRING is.
QString utf8OrLatin1(const char* text, qsizetype size)
{
    // The decoder converts only on assignment to a QString, so hasError must be asked after that.
    // A lone byte E9 is invalid UTF-8, for example, and the whole text is then read again as
    // Latin-1, where it is "é".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text, size));
    return utf8.hasError() ? QString::fromLatin1(text, size) : decoded;
}

// _NET_WM_NAME as UTF-8; none when the window lacks it.
bool netWmName(Display* display, Window window, const Atoms& atoms, QString* title)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units: at most 65536 * 4 = 262144 bytes are read, and a longer
    // title is cut there.
    const int status = XGetWindowProperty(display, window, atoms.netWmName, 0, 65536, False,
                                          atoms.utf8String, &type, &format, &items, &after, &data);
    XPtr<unsigned char> owned(data);
    // For a property of another type the server reports that type but sends no data, so the type
    // is checked before the data is used.
    if (status != Success || type != atoms.utf8String || format != 8) {
        return false;
    }
    *title = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(items));
    return true;
}

// WM_NAME in whichever encoding the client wrote it.
QString wmName(Display* display, Window window, const Atoms& atoms)
{
    XTextProperty name{};
    if (!XGetWMName(display, window, &name)) {
        return QString();
    }
    XPtr<unsigned char> owned(name.value);
    if (!name.value || name.format != 8) {
        return QString();
    }
    const auto* bytes = reinterpret_cast<const char*>(name.value);
    if (name.encoding == XA_STRING) {
        return QString::fromLatin1(bytes, qsizetype(name.nitems));
    }
    if (name.encoding == atoms.utf8String) {
        return QString::fromUtf8(bytes, qsizetype(name.nitems));
    }
    char** list = nullptr;
    int count = 0;
    // Results below Success are outright failures, such as an unsupported locale. A positive one
    // counts characters that could not be converted, and that text is still used.
    if (Xutf8TextPropertyToTextList(display, &name, &list, &count) < Success || !list) {
        return QString();
    }
    QString title;
    for (int i = 0; i < count; ++i) {
        title += QString::fromUtf8(list[i]);
    }
    XFreeStringList(list);
    return title;
}

// Fills *out when the window is viewable and has a WM_CLASS.
bool describe(Display* display, Window window, const Atoms& atoms, TopLevelWindow* out)
{
    XWindowAttributes attributes{};
    // IsViewable requires the window and all its ancestors to be mapped, so a client inside an
    // unmapped frame drops out too.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) {
        return false;
    }
    // Xlib allocates the two strings separately, and each needs its own XFree.
    XPtr<char> name(hint.res_name);
    XPtr<char> windowClass(hint.res_class);
    out->id = window;
    out->windowClass = hint.res_class
                           ? utf8OrLatin1(hint.res_class, qsizetype(qstrlen(hint.res_class)))
                           : QString();
    if (!netWmName(display, window, atoms, &out->title)) {
        out->title = wmName(display, window, atoms);
    }
    return true;
}

} // namespace

X11WindowFinder::X11WindowFinder(QString displayName) : m_displayName(std::move(displayName)) {}

bool X11WindowFinder::topLevelWindows(QList<TopLevelWindow>* windows, QString* error)
{
    windows->clear();
    const DisplayPtr display = openDisplay(m_displayName, error);
    if (!display) {
        return false;
    }
    Display* d = display.get();
    ErrorTrap trap(d);
    const QString name = displayText(XDisplayString(d));
    const Window root = DefaultRootWindow(d);
    Atoms atoms;
    XWindowAttributes rootAttributes{};
    std::vector<Window> stack;
    if (!internAtoms(d, &atoms) || !XGetWindowAttributes(d, root, &rootAttributes) ||
        !children(d, root, &stack)) {
        *error = QStringLiteral("The windows of the X display %1 cannot be listed.").arg(name);
        return false;
    }
    // Only a window manager redirects the root's children.
    const bool managed = (rootAttributes.all_event_masks & SubstructureRedirectMask) != 0;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) { // the top first
        // Under a window manager, a root child with no WM_STATE window in it, such as a menu that
        // bypasses the manager, gives 0 and is skipped. Without a manager there is no one to set
        // WM_STATE, so the child itself is taken.
        const Window client = managed ? clientOf(d, *it, atoms.wmState) : *it;
        TopLevelWindow window;
        if (client && describe(d, client, atoms, &window)) {
            windows->append(window);
        }
    }
    return true;
}

bool X11WindowFinder::closeWindow(WindowId id, QString* error)
{
    const DisplayPtr display = openDisplay(m_displayName, error);
    if (!display) {
        return false;
    }
    Display* d = display.get();
    ErrorTrap trap(d);
    const Window window = Window(id);
    const QString gone = QStringLiteral("The window %1 no longer exists.").arg(windowText(id));
    Atoms atoms;
    if (!internAtoms(d, &atoms)) {
        *error =
            QStringLiteral("The X display %1 cannot be used.").arg(displayText(XDisplayString(d)));
        return false;
    }
    XWindowAttributes attributes{};
    // Asked first, to tell a vanished window from one that merely lacks the protocol.
    if (!XGetWindowAttributes(d, window, &attributes)) {
        *error = gone;
        return false;
    }
    Atom* protocols = nullptr;
    int count = 0;
    const bool listed = XGetWMProtocols(d, window, &protocols, &count) != 0;
    XPtr<Atom> owned(protocols);
    if (!listed ||
        std::find(protocols, protocols + count, atoms.wmDeleteWindow) == protocols + count) {
        *error =
            QStringLiteral("The window %1 does not take WM_DELETE_WINDOW.").arg(windowText(id));
        return false;
    }
    // The ICCCM close request: a WM_PROTOCOLS message with the wanted protocol as first value and
    // a time as second. Format 32 selects data.l, whatever the size of long.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atoms.wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // XSendEvent does not tell whether the window still existed; that is known only after the sync
    // in failed(). With NoEventMask the event goes to the client that created the window.
    if (!XSendEvent(d, window, False, NoEventMask, &event) || trap.failed()) {
        *error = gone;
        return false;
    }
    return true;
}

} // namespace tagprint
