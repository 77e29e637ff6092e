#pragma once

#include "import/ImportEditor.h"

#include <QList>
#include <QStringList>

#include <array>

// The editor as the imports see it, kept in memory: a grid of 6 sizes by 7
// colours that grows only by its "+" operations (refusing when full, with
// the grid's message), and a record of every order saved.
class FakeEditor : public import::ImportEditor
{
public:
    struct Saved
    {
        import::ImportedOrder order;
        QString origin;
        QStringList grid; // sizes, then "colour: q0 q1 ..." per row
    };

    QList<Saved> saved;
    QStringList messages;
    QList<int> progressDone;
    int stopAtSave = -1; // the save (from 0) that stops the import instead
    QString origin;

    void startOrder(const import::ImportedOrder& order) override;
    QString quality() const override { return m_order.quality; }
    void setQuality(const QString& text) override { m_order.quality = text; }
    void setOrigin(const QString& text) override { origin = text; }
    int sizeMax() const override { return m_sizeMax; }
    int colorMax() const override { return m_colorMax; }
    QString size(int column) const override;
    QString color(int row) const override;
    void setSize(int column, const QString& text) override;
    void setColor(int row, const QString& text) override;
    void setQuantity(int row, int column, const QString& text) override;
    void addSizeColumn() override;
    void addColorRow() override;
    bool waitAndSave() override;
    bool progress(int done, int total) override;

    QStringList grid() const;

private:
    import::ImportedOrder m_order;
    int m_sizeMax = 0;
    int m_colorMax = 0;
    std::array<QString, 6> m_sizes;
    std::array<QString, 7> m_colors;
    std::array<std::array<QString, 6>, 7> m_cells;
};
