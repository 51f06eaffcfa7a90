// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSearchTab.h"

#include "widgets/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using pt::Named;

TSearchTab::TSearchTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent)
{
    setObjectName(QStringLiteral("tsSearch"));
    auto *group = Named(new QGroupBox(QStringLiteral(" Keyword Search "), this), "GroupBox1");
    group->setGeometry(8, 8, 617, 110);
    auto *lSearchFor = Named(new QLabel(QStringLiteral("..."), group), "lSearchFor");
    lSearchFor->setGeometry(10, 26, 90, 20);
    eSearchQuery = Named(new QComboBox(group), "eSearchQuery");
    eSearchQuery->setEditable(true);
    eSearchQuery->setInsertPolicy(QComboBox::NoInsert);
    eSearchQuery->setGeometry(104, 24, 380, 24);
    auto *bSearch = Named(new QPushButton(QStringLiteral("GO!"), group), "bSearch");
    bSearch->setGeometry(492, 24, 60, 24);
    auto *cbSAllKeywords = Named(new QCheckBox(QStringLiteral("....."), group), "cbSAllKeywords");
    cbSAllKeywords->setGeometry(104, 54, 300, 20);
    auto *label2 = Named(new QLabel(QStringLiteral("Searching over 92000 words!"), group), "Label2");
    label2->setGeometry(104, 80, 300, 20);

    auto *property = Named(new QGroupBox(QStringLiteral(" Property Search "), this), "GroupBox2");
    property->setGeometry(8, 124, 617, 60);
    auto *bPropertySearch = Named(new QPushButton(QStringLiteral("GO!"), property), "bPropertySearch");
    bPropertySearch->setGeometry(492, 24, 60, 24);
}

QStringList TSearchTab::SearchHistory() const
{
    QStringList entries;
    for (int i = 0; i < eSearchQuery->count(); ++i)
        entries.append(eSearchQuery->itemText(i));
    return entries;
}

void TSearchTab::SetSearchHistory(const QStringList &entries)
{
    eSearchQuery->clear();
    eSearchQuery->addItems(entries);
    eSearchQuery->setCurrentIndex(-1);
}
