// SPDX-License-Identifier: GPL-3.0-or-later
// The element property search frame: five criterion rows.
#include "TSearchTab.h"

#include "i18n/UiTranslation.h"
#include "widgets/CaptionFit.h"
#include "widgets/ErrorBox.h"
#include "widgets/Named.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace pt {

using pt::Named;

namespace {
// Lays out the criterion rows of the property search and runs them against the element database.
// bPropertySearchClick gathers each row's field, comparison and value into the criteria, shows the
// matching items under one root and passes their elements to publishFound. typedNumber prepares a
// value for the search, while propertyCriteriaText describes the rows with the values as they were
// typed. The three control arrays filled by the builder link these steps, and the tab order and
// the change of language use them too.
constexpr int kElementsIcon = 6;
constexpr int kRowTop = 38;
constexpr int kRowStep = 28;

// Returns the control in its own type, so it can be created and named in one expression. Names
// count from 1: "cbPS" in row 0 becomes "cbPS1".
template <typename W> W *rowControl(W *w, const char *prefix, int row)
{
    w->setObjectName(QString::fromLatin1(prefix) + QString::number(row + 1));
    return w;
}
} // namespace

void TSearchTab::buildPropertySearch()
{
    auto *group = Named(new QGroupBox(tr(" Element Property Search "), this), "GroupBox2");
    group->setGeometry(8, 136, 615, 178);
    const struct
    {
        QString text;
        int x;
    } headings[] = {{tr("Parameter"), 12}, {tr("Test"), 232}, {tr("Value"), 300}};
    // The headings stand at the x of the columns below them: 12, 232 and 300. RetranslateUi sets
    // their texts by the same order.
    for (int i = 0; i < 3; ++i) {
        m_headings[i] = new QLabel(headings[i].text, group);
        m_headings[i]->setTextFormat(Qt::PlainText);
        m_headings[i]->move(headings[i].x, 20);
    }

    for (int r = 0; r < PropertySearchRows; ++r) {
        // Row 0 lies at 38 and row 4 at 38 + 4 * 28 = 150, where its 24 high controls end at 174,
        // just inside the group's 178. A further row would need a taller group.
        const int y = kRowTop + r * kRowStep;
        auto *field = rowControl(new QComboBox(group), "cbPS", r);
        field->addItems(PropertySearchCaptions());
        // Makes room for the whole list, so it opens without scrolling.
        field->setMaxVisibleItems(PropertySearchCaptions().size());
        field->setGeometry(12, y, 212, 24);
        auto *comparator = rowControl(new QComboBox(group), "cbPSC", r);
        comparator->addItems(PropertyComparisonCaptions());
        comparator->setGeometry(232, y, 60, 24);
        auto *value = rowControl(new QLineEdit(group), "ePSV", r);
        value->setGeometry(300, y, 180, 24);
        // Enter in a value box searches, as Enter in the query box does.
        ConnectGuarded(value, &QLineEdit::returnPressed, this, [this] { bPropertySearchClick(); });
        PropertySearchFields[r] = field;
        PropertySearchComparators[r] = comparator;
        PropertySearchValues[r] = value;
    }
    bPropertySearch = Named(new QPushButton(QStringLiteral("GO!"), group), "bPropertySearch");
    bPropertySearch->setGeometry(488, kRowTop, 60, 24);
    pt::SetCaptionBox(bPropertySearch, bPropertySearch->width());
    AddCaptionLine(bPropertySearch, CaptionLine::SearchButton);
    lSearchResultsProperty = Named(new QLabel(group), "lSearchResultsProperty");
    lSearchResultsProperty->setTextFormat(Qt::PlainText);
    lSearchResultsProperty->setGeometry(488, kRowTop + 32, 120, 60);
    lSearchResultsProperty->setWordWrap(true);
    lSearchResultsProperty->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ConnectGuarded(bPropertySearch, &QPushButton::clicked, this, [this] { bPropertySearchClick(); });
}

void TSearchTab::bPropertySearchClick()
{
    tvSearch->clear();
    // Added before the search runs, so "Elements" stands in the tree even when nothing matches.
    QTreeWidgetItem *root = addRoot(tr("Elements"), kElementsIcon);
    TPropertyCriteria criteria;
    // Rows left blank are passed on as well, so a row's place in criteria is its place on the tab.
    for (int r = 0; r < PropertySearchRows; ++r)
        criteria[r] = {PropertySearchFields[r]->currentIndex(), PropertySearchComparators[r]->currentIndex(),
                       typedNumber(PropertySearchValues[r]->text())};
    const QList<TSearchItem> items = PropertySearchItems(m_db, criteria);
    for (const TSearchItem &item : items)
        addItem(root, item);
    lSearchResultsProperty->setText(PropertyResultText(int(items.size())));
    m_propertyFound = int(items.size());
    m_lastSearch = LastSearch::Property;
    // FoundElements takes groups, so the items are wrapped in one without a caption. It looks at
    // their entries, not at the caption or icon.
    publishFound(FoundElements({TSearchGroup{QString(), kElementsIcon, items}}), propertyCriteriaText());
    sbSExpandAllClick();
}

QString TSearchTab::typedNumber(const QString &typed)
{
    // "2,5" where the interface language writes a decimal comma; the search
    // reads numbers as the data files write them.
    if (UiTranslation::InterfaceLocale().decimalPoint() == QLatin1String(",") && !typed.contains(QLatin1Char('.')))
        return QString(typed).replace(QLatin1Char(','), QLatin1Char('.'));
    // Reached when the locale writes no decimal comma or the text already has a point. With a
    // comma locale "2,5" becomes "2.5" above, but "1,234.5" comes through here unchanged.
    return typed;
}

// The signs are picked by the comparator's index, so their order must match that of
// PropertyComparisonCaptions. An index of -1, a box with no selection, leaves the row out.
QString TSearchTab::propertyCriteriaText() const
{
    // The comparisons as a reader writes them.
    const QStringList signs{QStringLiteral("\u2264"), QStringLiteral("="), QStringLiteral("\u2265")};
    QStringList parts;
    for (int r = 0; r < PropertySearchRows; ++r) {
        const QString value = PropertySearchValues[r]->text().trimmed();
        const int c = PropertySearchComparators[r]->currentIndex();
        if (value.isEmpty() || c < 0 || c >= signs.size())
            continue;
        // The three texts go in with one call to arg(), so a "%1" typed as a value isn't itself
        // replaced. The value is shown as typed, so "2,5" keeps its comma.
        parts.append(QStringLiteral("%1 %2 %3").arg(PropertySearchFields[r]->currentText(), signs[c], value));
    }
    // Without a usable row the text is empty.
    return parts.join(QStringLiteral(", "));
}

} // namespace pt
