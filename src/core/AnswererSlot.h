#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>

namespace core {

// The one answerer a modal service (message boxes, file dialogs) asks: the
// program installs the one that shows the window, a test its script. Asking
// with none installed is a fault of the program and ends it.
template <typename Signature> class AnswererSlot
{
public:
    using Answerer = std::function<Signature>;

    void set(Answerer answerer) { m_answerer = std::move(answerer); }
    void clear() { m_answerer = nullptr; }

    // `what` names the kind of window and `title` the one asked for.
    const Answerer& get(const char* what, const QString& title) const
    {
        if (!m_answerer) {
            qFatal("%s \"%s\" with no answerer installed", what, qPrintable(title));
        }
        return m_answerer;
    }

private:
    Answerer m_answerer;
};

} // namespace core
