#pragma once

#include <QString>

namespace import {

// The fields a workbook gives an order when it starts.
struct ImportedOrder
{
    QString sampleNo;
    QString styleNo;
    QString styleName;
    QString price;
    QString quality; // lines end in CR LF
};

// The order editor as the imports drive it, the way an operator would: the
// main window implements it with its own operations.
class ImportEditor
{
public:
    virtual ~ImportEditor();

    // A new order, the last tag format of the list, the sample number added
    // to the sample list, and the record's fields.
    virtual void startOrder(const ImportedOrder& order) = 0;
    virtual QString quality() const = 0; // lines end in CR LF
    virtual void setQuality(const QString& text) = 0;
    virtual void setOrigin(const QString& text) = 0;

    // The grid, as its extents show it now.
    virtual int sizeMax() const = 0;
    virtual int colorMax() const = 0;
    virtual QString size(int column) const = 0;
    virtual QString color(int row) const = 0;
    virtual void setSize(int column, const QString& text) = 0;
    virtual void setColor(int row, const QString& text) = 0;
    virtual void setQuantity(int row, int column, const QString& text) = 0;
    // The "+" buttons: they refuse, with their own message, when full.
    virtual void addSizeColumn() = 0;
    virtual void addColorRow() = 0;

    // Waits until the operator has completed the required fields, then
    // saves. False when the import must stop instead (the window closes);
    // the order on screen is then not saved.
    virtual bool waitAndSave() = 0;
    // How far the walk is; lets pending events run. False: stop.
    virtual bool progress(int done, int total) = 0;
};

} // namespace import
