// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPageControl.h"

#include "widgets/Fonts.h"

#include <QProxyStyle>
#include <QResizeEvent>
#include <QTabBar>

namespace pt {

namespace {

// Tighter side margins than the platform style's, so seven tabs with their
// pictures share the width.
class TTightTabStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The faces tried in turn, widest first.
QList<QFont> captionFaces()
{
    QFont condensed = pt::UiFont(11);
    condensed.setStretch(QFont::Condensed);
    QFont smaller = condensed;
    smaller.setPixelSize(10);
    return {pt::UiFont(11), pt::UiCondensedFont(11), condensed, smaller};
}

// A tab bar that can tell how wide its shown tabs would be in a face.
class TFittingTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;
    int shownTabsWidth(const QFont &face)
    {
        // The bar measures with its own font, so measure with the face set.
        const QFont old = font();
        setFont(face);
        int total = 0;
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i))
                total += tabSizeHint(i).width();
        setFont(old);
        return total;
    }
};

} // namespace

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new TFittingTabBar(this));
    auto *style = new TTightTabStyle;
    style->setParent(this);
    tabBar()->setStyle(style);
    tabBar()->setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true); // only ever needed if no face fits
}

void TPageControl::SetTabShown(int index, bool shown)
{
    setTabVisible(index, shown);
    setTabEnabled(index, shown);
    FitTabs();
}

void TPageControl::FitTabs()
{
    auto *bar = static_cast<TFittingTabBar *>(tabBar());
    const int room = width() - 4;
    const QList<QFont> faces = captionFaces();
    QFont chosen = faces.last();
    for (const QFont &face : faces) {
        if (bar->shownTabsWidth(face) <= room) {
            chosen = face;
            break;
        }
    }
    if (bar->font() != chosen)
        bar->setFont(chosen);
}

void TPageControl::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    FitTabs();
}

void TPageControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    FitTabs();
}

} // namespace pt
