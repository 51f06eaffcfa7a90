// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTableAccessible.h"

#include "TTableSurface.h"
#include "TableLayout.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

namespace pt {

namespace {

constexpr int kColumns = 18;
// Seven periods, then the lanthanide and actinide rows.
constexpr int kRows = 9;

// Row and column of tile n in the grid as drawn (0-based).
int rowOf(int n)
{
    const int period = TableLayout::ElementPeriod(n);
    if (TableLayout::ElementGroup(n) == 0)
        return period == 6 ? 7 : 8;
    return period - 1;
}

int columnOf(int n)
{
    const int left = TableLayout::TileRect(n).left();
    for (int g = 1; g <= kColumns; ++g)
        if (TableLayout::ColumnLeft(g) == left)
            return g - 1;
    return 0;
}

class TTileAccessible : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface
{
public:
    TTileAccessible(TTableSurface *surface, int n) : m_surface(surface), m_n(n) {}

    bool isValid() const override { return !m_surface.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_surface ? m_surface->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_surface.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_surface)
            return QString();
        if (t == QAccessible::Name)
            return m_surface->AccessibleTileName(m_n);
        if (t == QAccessible::Description)
            return m_surface->TileDescription(m_n);
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_surface)
            return QRect();
        const QRect r = TableLayout::TileRect(m_n);
        return QRect(m_surface->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_surface && m_surface->hasFocus() && m_surface->FocusTile() == m_n;
        s.invisible = !m_surface || !m_surface->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // A cell of the table.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return columnOf(m_n); }
    int rowIndex() const override { return rowOf(m_n); }
    bool isSelected() const override { return false; }
    QAccessibleInterface *table() const override { return parent(); }

    // What can be done with it.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!m_surface)
            return;
        if (name == pressAction())
            m_surface->ActivateTile(m_n);
        else if (name == setFocusAction())
            m_surface->SetFocusTile(m_n);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TTableSurface> m_surface;
    int m_n;
};

class TSurfaceAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TSurfaceAccessible(TTableSurface *surface) : QAccessibleWidget(surface, QAccessible::Table) {}
    ~TSurfaceAccessible() override
    {
        for (QAccessible::Id id : m_ids)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    TTableSurface *surface() const { return static_cast<TTableSurface *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return surface()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    // The surface reaches far past the tab to lie under its controls; a
    // screen reader is told the extent of the tiles.
    QRect rect() const override
    {
        const TTableSurface *s = surface();
        if (!s->isVisible())
            return QRect();
        QRect tiles;
        for (int n = 1; n <= ElementCount; ++n)
            tiles |= TableLayout::TileRect(n);
        return QRect(s->mapToGlobal(tiles.topLeft()), tiles.size());
    }
    int childCount() const override { return ElementCount; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= ElementCount)
            return nullptr;
        QAccessible::Id &id = m_ids[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TTileAccessible(surface(), index + 1));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < ElementCount; ++i)
            if (m_ids[i] && QAccessible::accessibleInterface(m_ids[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = surface()->mapFromGlobal(QPoint(x, y));
        for (int n = 1; n <= ElementCount; ++n)
            if (TableLayout::TileRect(n).contains(local))
                return child(n - 1);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const int n = surface()->FocusTile();
        return surface()->hasFocus() && n > 0 ? child(n - 1) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The grid as drawn.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        for (int n = 1; n <= ElementCount; ++n)
            if (rowOf(n) == row && columnOf(n) == column)
                return child(n - 1);
        return nullptr;
    }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override
    {
        return QCoreApplication::translate("TableAccessible", "Group %1").arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        if (row == 7)
            return CategoryText(CatLanthanides);
        if (row == 8)
            return CategoryText(CatActinides);
        return QCoreApplication::translate("TableAccessible", "Period %1").arg(row + 1);
    }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    mutable std::array<QAccessible::Id, ElementCount> m_ids{};
};

} // namespace

namespace TableAccessible {

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TTableSurface::staticMetaObject.className()) && object && object->isWidgetType())
        return new TSurfaceAccessible(static_cast<TTableSurface *>(object));
    return nullptr;
}

void NotifyTilesChanged(TTableSurface *surface)
{
    const int n = surface->FocusTile();
    if (!QAccessible::isActive() || !surface->hasFocus() || !IsElement(n))
        return;
    QAccessibleEvent changed(surface, QAccessible::DescriptionChanged);
    changed.setChild(n - 1);
    QAccessible::updateAccessibility(&changed);
}

} // namespace TableAccessible

} // namespace pt
