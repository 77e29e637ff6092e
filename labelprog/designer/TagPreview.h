#pragma once

#include "engine/TagFormat.h"

#include <QStringList>
#include <QWidget>

namespace labelprog {

// The designer's live picture of the tag, drawn by the same renderer as the
// printed PDF.
class TagPreview : public QWidget
{
    Q_OBJECT

public:
    explicit TagPreview(QWidget* parent = nullptr);

    void setFormat(const TagFormat& format);
    void setValues(const QStringList& values);
    const TagFormat& format() const { return m_format; }

    QSize sizeHint() const override { return {360, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TagFormat m_format;
    QStringList m_values;
    bool m_hasFormat = false;
};

} // namespace labelprog
