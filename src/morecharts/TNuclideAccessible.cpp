// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNuclideAccessible.h"

#include "TNuclideChart.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace pt {

namespace {

// Gives the self-drawn chart an accessible object with at most one child, the nuclide that holds
// the chart's inner focus. Qt gets the chart's interface from factory, and that interface makes
// the cell object when it is first asked for and keeps its id. The cell stores no nuclide but
// reads FocusNuclide() for each question, so one object serves all positions. NotifyFocus
// therefore has to run after each move, or a client would go on with the old name.
class TCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit TCellAccessible(TNuclideChart *chart) : m_chart(chart) {}

    bool isValid() const override { return !m_chart.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_chart ? m_chart->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_chart.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_chart || t != QAccessible::Name)
            return QString();
        return m_chart->Describe(m_chart->FocusNuclide());
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Accessibility works in screen coordinates, hence mapToGlobal. toAlignedRect rounds outwards,
    // so the whole cell is covered.
    QRect rect() const override
    {
        if (!m_chart || !m_chart->Table() || m_chart->FocusNuclide() < 0)
            return QRect();
        const TNuclide &n = m_chart->Table()->All()[m_chart->FocusNuclide()];
        const QRect r = m_chart->View().CellRect(n.neutrons(), n.z).toAlignedRect();
        return QRect(m_chart->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_chart && m_chart->hasFocus();
        s.invisible = !m_chart || !m_chart->isVisible();
        return s;
    }
    // Qt reaches the action methods below through this cast; without it the cell would offer no
    // press action.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Emits the chart's own signal, so a press from assistive technology opens the nuclide as
        // the press key does.
        if (m_chart && name == pressAction() && m_chart->FocusNuclide() >= 0)
            emit m_chart->nuclideActivated(m_chart->FocusNuclide());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TNuclideChart> m_chart;
};

class TChartAccessible : public QAccessibleWidget
{
public:
    explicit TChartAccessible(TNuclideChart *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~TChartAccessible() override
    {
        // Qt's cache holds the registered cell until its id is given up, so it is released
        // together with the chart's interface.
        if (m_cell)
            QAccessible::deleteAccessibleInterface(m_cell);
    }
    TNuclideChart *chart() const { return static_cast<TNuclideChart *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget itself wins over this default.
        if (t == QAccessible::Name && chart()->accessibleName().isEmpty())
            return TNuclideChart::tr("Chart of the nuclides");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return chart()->FocusNuclide() >= 0 ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index != 0 || chart()->FocusNuclide() < 0)
            return nullptr;
        // An id of 0 means that the cell has not been made yet. Later calls look up the same
        // object, so clients see one steady child.
        if (!m_cell)
            m_cell = QAccessible::registerAccessibleInterface(new TCellAccessible(chart()));
        return QAccessible::accessibleInterface(m_cell);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_cell && QAccessible::accessibleInterface(m_cell) == child ? 0 : -1;
    }
    QAccessibleInterface *focusChild() const override { return chart()->hasFocus() ? child(0) : nullptr; }

private:
    mutable QAccessible::Id m_cell = 0;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TNuclideChart::staticMetaObject.className()) && object && object->isWidgetType())
        return new TChartAccessible(static_cast<TNuclideChart *>(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

namespace NuclideAccessible {

void Install()
{
    // The initialiser of a local static runs once, however many charts are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void NotifyFocus(TNuclideChart *chart)
{
    // Without a listening client, the keyboard in the chart and a focus nuclide there is nothing
    // to announce.
    if (!QAccessible::isActive() || !chart->hasFocus() || chart->FocusNuclide() < 0)
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(chart);
    if (!iface || !iface->child(0))
        return;
    QAccessibleEvent focus(iface->child(0), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    // The same object stands for each nuclide, so the focus event alone does not say that its text
    // is now different.
    QAccessibleEvent name(iface->child(0), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

} // namespace NuclideAccessible

} // namespace pt
