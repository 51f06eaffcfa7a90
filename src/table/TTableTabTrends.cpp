// SPDX-License-Identifier: GPL-3.0-or-later
// What the table teaches beyond its colours: the elements found, lit on
// the table; the timeline of discoveries; the trend arrows of a colouring.
#include "TTableTab.h"

#include "DisplayModes.h"
#include "TTableAccessible.h"
#include "TTableSurface.h"
#include "model/DataPaths.h"
#include "model/ElementDatabase.h"
#include "widgets/CaptionFit.h"
#include "widgets/ErrorBox.h"
#include "widgets/Named.h"
#include "widgets/TClickLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <tuple>

namespace pt {

namespace {

// How a colouring's property changes across a period and down a group, in
// words a student reads beside the arrows, and the glossary entry that
// explains why. Texts of the "TableTrends" translation context.
struct TTrend
{
    // The position in cbDisplayMode this row belongs to. updateTrendBox looks rows up by it, so
    // moving entries in that box means changing these numbers too.
    int mode;
    // The texts are kept untranslated and go through trendText each time they are shown, so they
    // follow a change of language.
    const char *across;
    const char *down;
    // The file name given to DataFiles::GlossaryPage when the reader clicks "Why?".
    const char *page;
    const char *topic;
};
// The macro only marks the texts for translation. Its context must stay the one trendText uses, or
// the translations are not found. A mode without a row here gets the sentence about no simple
// trend.
constexpr TTrend kTrends[] = {
    {3, QT_TRANSLATE_NOOP("TableTrends", "Across a period the atoms get smaller: more protons pull the shells in."),
     QT_TRANSLATE_NOOP("TableTrends", "Down a group the atoms get larger: each period adds a shell."),
     "atomicradius.htm", QT_TRANSLATE_NOOP("TableTrends", "Atomic radius")},
    {11,
     QT_TRANSLATE_NOOP("TableTrends",
                       "Across a period it rises: more protons pull harder on the electrons of a bond."),
     QT_TRANSLATE_NOOP("TableTrends",
                       "Down a group it falls: the bonding electrons lie further from the nucleus."),
     "electronegativity.htm", QT_TRANSLATE_NOOP("TableTrends", "Electronegativity")},
    {12,
     QT_TRANSLATE_NOOP("TableTrends",
                       "Across a period it rises: the nucleus holds its outer electrons more tightly."),
     QT_TRANSLATE_NOOP("TableTrends",
                       "Down a group it falls: the outer electron is further out and shielded by inner shells."),
     "ionisation.htm", QT_TRANSLATE_NOOP("TableTrends", "Ionisation energy")},
    {13,
     QT_TRANSLATE_NOOP("TableTrends",
                       "Across a period it mostly rises, up to the halogens; noble gases take no extra electron."),
     QT_TRANSLATE_NOOP("TableTrends", "Down a group it mostly falls, though the second period is an exception."),
     "electronaffinity.htm", QT_TRANSLATE_NOOP("TableTrends", "Electron affinity")},
    {14, QT_TRANSLATE_NOOP("TableTrends", "Across a period the atoms get smaller: more protons pull the shells in."),
     QT_TRANSLATE_NOOP("TableTrends", "Down a group the atoms get larger: each period adds a shell."),
     "covalentradius.htm", QT_TRANSLATE_NOOP("TableTrends", "Covalent radius")},
    {16,
     QT_TRANSLATE_NOOP("TableTrends",
                       "Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8."),
     QT_TRANSLATE_NOOP("TableTrends",
                       "Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16."),
     "oxidationstate.htm", QT_TRANSLATE_NOOP("TableTrends", "Oxidation states")},
};

// Gives null for a mode without a row, so the caller has to test the result before using it.
const TTrend *trendOf(int mode)
{
    for (const TTrend &t : kTrends) {
        if (t.mode == mode)
            return &t;
    }
    return nullptr;
}

QString trendText(const char *text) { return QCoreApplication::translate("TableTrends", text); }

// The timeline's frame lies over the state row, down to the foot of its buttons.
constexpr QRect kPanelRect(0, 544, 625, 92);
// One year a step: from 1669 to 2026 is 357 steps, about 21 seconds of playing.
constexpr int kTimelineStepMs = 60;

} // namespace

// A clock set too early cannot shorten the timeline: 1999 still gives 2026, while 2031 gives 2031.
int TTableTab::TimelineEnd() { return std::max(2026, QDate::currentDate().year()); }

// ---- What is found, lit on the table ----

void TTableTab::buildFoundBar()
{
    lFound = Named(new QLabel(this), "lFound");
    // The line repeats words handed in by the caller; as plain text, anything in them that looks
    // like markup is shown as it stands.
    lFound->setTextFormat(Qt::PlainText);
    lFound->setGeometry(4, 640, 328, 24);
    lFound->hide();
    sbClearFound = Named(new QToolButton(this), "sbClearFound");
    sbClearFound->setGeometry(336, 640, 140, 24);
    sbClearFound->setToolButtonStyle(Qt::ToolButtonTextOnly);
    sbClearFound->setText(tr("Show all (Esc)"));
    sbClearFound->setToolTip(tr("Light every tile again"));
    sbClearFound->hide();
    ConnectGuarded(sbClearFound, &QToolButton::clicked, this, [this] { ClearFound(); });
    // The surface gets a function and not fixed words, so what it says of a tile follows the
    // search and the year of the moment.
    m_surface->setLitWords([this](int n) { return litWords(n); });
}

// An empty list with a word is still a search, one that found nothing: no tile is lit and the line
// counts 0. Only when the word is empty too is the light put out.
bool TTableTab::ShowFoundElements(const QList<int> &elements, const QString &what)
{
    if (elements.isEmpty() && what.isEmpty())
        ClearFound();
    else
        SetFoundElements(elements, what);
    return true;
}

// Replaces whatever was lit before. Numbers that are no elements are dropped before they can index
// the set, and a number given twice counts once, since the set holds one flag for each element.
void TTableTab::SetFoundElements(const QList<int> &elements, const QString &what)
{
    TLitSet lit{};
    for (const int n : elements) {
        if (IsElement(n))
            lit[n] = true;
    }
    m_found = lit;
    m_foundWhat = what;
    // Forgets which category or state lit the tiles. A caller that wants it remembered must set it
    // after this method returns, as LightCategory does.
    m_foundCategory = 0;
    m_foundState = 0;
    uncheckStateButtons();
    applyLit();
}

void TTableTab::ClearFound()
{
    // No value means no search, with every tile lit. That differs from a set with no flag on,
    // which is a search without a find.
    m_found.reset();
    m_foundWhat.clear();
    m_foundCategory = 0;
    m_foundState = 0;
    sbDisplayAll->setChecked(true);
    applyLit();
}

void TTableTab::LightCategory(int category)
{
    // Asking again for the category already lit puts it out, so the same click works as a switch.
    if (m_foundCategory == category && m_found) {
        ClearFound();
        return;
    }
    QList<int> members;
    for (int n = 1; n <= ElementCount; ++n) {
        if (ElementCategory(n) == category)
            members.append(n);
    }
    SetFoundElements(members, CategoryText(category));
    // Must come after SetFoundElements, which sets this to 0; the other way round a second click
    // would light the category again instead of clearing it.
    m_foundCategory = category;
}

void TTableTab::uncheckStateButtons()
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop and put back afterwards.
    m_stateGroup->setExclusive(false);
    for (QAbstractButton *b : m_stateGroup->buttons())
        b->setChecked(false);
    m_stateGroup->setExclusive(true);
}

QString TTableTab::FoundText() const
{
    if (!m_found)
        return {};
    // One element reads as such in English too, which has no plural forms
    // of its own to load.
    const int count = int(std::count(m_found->begin(), m_found->end(), true));
    if (m_foundWhat.isEmpty())
        return count == 1 ? tr("1 element found") : tr("%n elements found", nullptr, count);
    // The count goes in first, the caller's words last, so a percent sign in those words is not
    // taken for a place to fill. "gas" with 11 lit tiles reads "gas: 11 elements".
    return (count == 1 ? tr("%1: 1 element") : tr("%1: %n elements", nullptr, count)).arg(m_foundWhat);
}

void TTableTab::showFoundLine()
{
    const bool shown = m_found.has_value();
    lFound->setVisible(shown);
    sbClearFound->setVisible(shown);
    if (!shown)
        return;
    // Set again at each showing, to be in the language now on.
    sbClearFound->setText(tr("Show all (Esc)"));
    sbClearFound->setToolTip(tr("Light every tile again"));
    const QString text = FoundText();
    lFound->setToolTip(text);
    lFound->setAccessibleName(text);
    // Only the visible text is cut to the label's width; the tooltip and the accessible name above
    // keep the whole of it.
    lFound->setText(QFontMetrics(lFound->font()).elidedText(text, Qt::ElideRight, lFound->width()));
}

QString TTableTab::litWords(int n) const
{
    if (!m_board.LitActive() || !IsElement(n))
        return {};
    // Comes before the search: an element that was searched for but is dated after the year shown
    // is called not yet discovered, not found.
    if (TimelineShown() && m_db.DiscoveryYearKnown[n] && m_db.DiscoveryYear[n] > TimelineYear())
        return tr("not yet discovered");
    if (m_found)
        return (*m_found)[n] ? tr("found") : tr("not found");
    return {};
}

// Brings the board, the line below it, the tiles and the accessible view in step with m_found and
// the timeline. Whatever changes one of those two must call this afterwards.
void TTableTab::applyLit()
{
    // Works on a copy, so the search itself is not narrowed by the timeline and comes back whole
    // when the timeline is closed.
    std::optional<TLitSet> lit = m_found;
    if (TimelineShown()) {
        const int year = TimelineYear();
        TLitSet known{};
        // With a search on, a tile must pass both tests. A found element dated 1800 is dark at
        // 1799 and lit from 1800 on; one without a known year stays dark.
        for (int n = 1; n <= ElementCount; ++n)
            known[n] = m_db.DiscoveryYearKnown[n] && m_db.DiscoveryYear[n] <= year && (!lit || (*lit)[n]);
        lit = known;
    }
    // The board takes the new set first, because the repaint and the accessible notice after it
    // lead to reading it.
    m_board.SetLit(lit);
    showFoundLine();
    m_surface->updateTiles();
    TableAccessible::NotifyTilesChanged(m_surface);
}

void TTableTab::keyPressEvent(QKeyEvent *event)
{
    // Escape puts the light out, or stops the timeline playing.
    if (event->key() == Qt::Key_Escape && (m_found || TimelinePlaying())) {
        Guarded(
            [this] {
                // When the timeline plays over a search, the first Escape stops the playing and a
                // second one clears the search.
                if (TimelinePlaying())
                    ToggleTimelinePlay();
                else
                    ClearFound();
            },
            this);
        event->accept();
        return;
    }
    TViewTab::keyPressEvent(event);
}

// ---- The timeline ----

void TTableTab::buildTimelinePanel()
{
    pTimeline = Named(new QFrame(this), "pTimeline");
    pTimeline->setGeometry(kPanelRect);
    pTimeline->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The frame lies on top of the state row; without a filled background that row would show
    // through.
    pTimeline->setAutoFillBackground(true);

    sbPlay = Named(new QToolButton(pTimeline), "sbPlay");
    sbPlay->setGeometry(9, 3, 30, 26);
    sbPlay->setIconSize(QSize(16, 16));
    ConnectGuarded(sbPlay, &QToolButton::clicked, this, [this] { ToggleTimelinePlay(); });

    tbYear = Named(new QSlider(Qt::Horizontal, pTimeline), "tbYear");
    tbYear->setGeometry(44, 1, 480, 28);
    // The range comes before the value, as a slider cuts a value to the range it has, by default 0
    // to 99.
    tbYear->setRange(TimelineStart, TimelineEnd());
    tbYear->setSingleStep(1);
    tbYear->setPageStep(10);
    tbYear->setTickInterval(50);
    tbYear->setTickPosition(QSlider::TicksBelow);
    tbYear->setValue(TimelineEnd());
    // Connected only after the first setValue, because timelineChanged writes to labels that are
    // made further down.
    ConnectGuarded(tbYear, &QSlider::valueChanged, this, [this] { timelineChanged(); });

    lYear = Named(new QLabel(pTimeline), "lYear");
    lYear->setTextFormat(Qt::PlainText);
    QFont big = lYear->font();
    big.setPixelSize(18);
    big.setBold(true);
    lYear->setFont(big);
    lYear->setGeometry(530, 2, 90, 24);
    lYearKnown = Named(new QLabel(pTimeline), "lYearKnown");
    lYearKnown->setTextFormat(Qt::PlainText);
    lYearKnown->setGeometry(530, 28, 90, 16);
    lYearNews = Named(new QLabel(pTimeline), "lYearNews");
    lYearNews->setTextFormat(Qt::PlainText);
    lYearNews->setGeometry(9, 32, 515, 40);
    lYearNews->setWordWrap(true);
    lYearNews->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Not kept in a member: showTimelineTexts finds the button by this name and uses it without a
    // test, so both names must change together.
    auto *back = Named(new QToolButton(pTimeline), "sbTimelineBack");
    back->setGeometry(530, 48, 88, 24);
    ConnectGuarded(back, &QToolButton::clicked, this, [this] { SelectDisplayMode(DisplayModes::DefaultView); });

    m_timelineTimer = new QTimer(this);
    m_timelineTimer->setObjectName(QStringLiteral("TimerTimeline"));
    m_timelineTimer->setInterval(kTimelineStepMs);
    ConnectGuarded(m_timelineTimer, &QTimer::timeout, this, [this] { TimelineTick(); });
    // Waits until the labels and buttons exist, since it writes to all of them.
    showTimelineTexts();
    pTimeline->hide();
}

// Asks isHidden and not isVisible, so the answer stays true while the whole tab is out of sight.
// Before the panel is built it is false.
bool TTableTab::TimelineShown() const { return pTimeline && !pTimeline->isHidden(); }

// The slider is the one place where the year is kept.
int TTableTab::TimelineYear() const { return tbYear->value(); }

void TTableTab::showTimeline(bool shown)
{
    if (shown == TimelineShown())
        return;
    if (shown) {
        // The temperature panel and the timeline are not shown together, so opening this one
        // closes the other and goes back to the button for all states.
        if (!pTemp->isHidden()) {
            pTemp->hide();
            sbDisplayAll->setChecked(true);
        }
        pTimeline->show();
        pTimeline->raise();
        setStateRowCovered(true);
        showTimelineTexts();
    } else {
        // Asked before hiding, because a hidden widget loses the focus. The focus then goes to the
        // mode box, so a keyboard user is not left without a place.
        const bool focused = pTimeline->isAncestorOf(QApplication::focusWidget());
        // Otherwise the timer would go on moving the slider behind the closed panel.
        m_timelineTimer->stop();
        pTimeline->hide();
        setStateRowCovered(false);
        if (focused)
            cbDisplayMode->setFocus(Qt::OtherFocusReason);
    }
}

void TTableTab::SetTimelineYear(int year)
{
    Guarded(
        [this, year] {
            if (cbDisplayMode->currentIndex() != DisplayModes::DiscoveryYearMode)
                SelectDisplayMode(DisplayModes::DiscoveryYearMode);
            const int clamped = std::clamp(year, TimelineStart, TimelineEnd());
            // A slider sends no signal when its value stays the same, so the refresh is then
            // called directly.
            if (tbYear->value() == clamped)
                timelineChanged();
            else
                tbYear->setValue(clamped);
        },
        this);
}

void TTableTab::timelineChanged()
{
    showTimelineTexts();
    // The texts are renewed in any case, but the year bears on the lit tiles only while the
    // timeline is open.
    if (TimelineShown())
        applyLit();
}

QString TTableTab::TimelineNews() const
{
    const int year = TimelineYear();
    if (year <= TimelineStart) {
        QStringList names;
        for (int n = 1; n <= ElementCount; ++n) {
            // Year 0 stands for antiquity in the data; these elements are named at the slider's
            // start.
            if (m_db.DiscoveryYearKnown[n] && m_db.DiscoveryYear[n] == 0)
                names.append(m_db.ElementNames[n]);
        }
        return tr("Known since antiquity: %1").arg(names.join(QStringLiteral(", ")));
    }
    QStringList names;
    int latest = 0;
    for (int n = 1; n <= ElementCount; ++n) {
        if (!m_db.DiscoveryYearKnown[n])
            continue;
        const int found = m_db.DiscoveryYear[n];
        // Gathers this year's elements and, in the same pass, the nearest earlier year. With finds
        // in 1735 and 1751, the year 1740 has no names and latest becomes 1735. Antiquity's 0
        // never exceeds latest, so it does not count as a last discovery.
        if (found == year)
            names.append(m_db.ElementNames[n]);
        else if (found < year && found > latest)
            latest = found;
    }
    if (!names.isEmpty())
        return tr("Discovered in %1: %2").arg(year).arg(names.join(QStringLiteral(", ")));
    // A second pass, as latest is certain only after the first, and several elements may share
    // that year.
    QStringList before;
    for (int n = 1; n <= ElementCount; ++n) {
        if (m_db.DiscoveryYearKnown[n] && latest > 0 && m_db.DiscoveryYear[n] == latest)
            before.append(m_db.ElementNames[n]);
    }
    // Reached when no dated discovery lies before the year, so there is none to name.
    if (before.isEmpty())
        return tr("No element was discovered in %1.").arg(year);
    return tr("No element was discovered in %1. The last before it: %2 (%3).")
        .arg(year)
        .arg(before.join(QStringLiteral(", ")))
        .arg(latest);
}

void TTableTab::showTimelineTexts()
{
    const int year = TimelineYear();
    lYear->setText(year <= TimelineStart ? tr("Antiquity") : QString::number(year));
    pt::FitCaption(lYear, lYear->width());
    int known = 0;
    for (int n = 1; n <= ElementCount; ++n)
        known += m_db.DiscoveryYearKnown[n] && m_db.DiscoveryYear[n] <= year ? 1 : 0;
    lYearKnown->setText(tr("%n known", nullptr, known));
    const QString news = TimelineNews();
    lYearNews->setText(news);
    lYearNews->setToolTip(news);
    tbYear->setAccessibleName(tr("Year of the timeline"));
    // Put together from the two labels, so it must follow their setText calls.
    tbYear->setAccessibleDescription(lYear->text() + QStringLiteral(", ") + lYearKnown->text());
    tbYear->setToolTip(tr("drag this slider to see which elements were known in each year"));
    // The button shows what the timer is doing now; whoever starts or stops the timer calls this
    // method afterwards.
    const bool playing = TimelinePlaying();
    sbPlay->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    sbPlay->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    sbPlay->setToolTip(sbPlay->accessibleName());
    auto *back = pTimeline->findChild<QToolButton *>(QStringLiteral("sbTimelineBack"));
    back->setText(tr("back"));
}

bool TTableTab::TimelinePlaying() const { return m_timelineTimer && m_timelineTimer->isActive(); }

void TTableTab::ToggleTimelinePlay()
{
    if (TimelinePlaying()) {
        m_timelineTimer->stop();
    } else {
        // The panel is opened before the timer starts, so the steps have something to show.
        if (!TimelineShown())
            SelectDisplayMode(DisplayModes::DiscoveryYearMode);
        // At the last year playing starts over from the beginning; anywhere else it goes on from
        // the year shown.
        if (tbYear->value() >= tbYear->maximum())
            tbYear->setValue(tbYear->minimum());
        m_timelineTimer->start();
    }
    showTimelineTexts();
}

void TTableTab::TimelineTick()
{
    // The stop comes one tick after the last year was reached, so that year is shown like the
    // others.
    if (tbYear->value() >= tbYear->maximum()) {
        m_timelineTimer->stop();
        showTimelineTexts();
        return;
    }
    // The years before the first dated discovery pass at once.
    int next = tbYear->value() + 1;
    if (next < 1669)
        next = 1669;
    // Texts and tiles are not touched here: the slider's valueChanged signal leads to
    // timelineChanged, just as when it is dragged.
    tbYear->setValue(next);
}

// ---- The trend arrows ----

void TTableTab::buildTrendBox()
{
    cbTrends = Named(new QCheckBox(this), "cbTrends");
    cbTrends->setGeometry(8, 540, 270, 20);
    // The handler uses pTrends and its labels, made below, so the box must not be checked before
    // this method is done.
    ConnectGuarded(cbTrends, &QCheckBox::toggled, this, [this] { updateTrendBox(); });

    pTrends = Named(new QFrame(this), "pTrends");
    pTrends->setGeometry(92, 2, 200, 130);
    pTrends->setFrameStyle(QFrame::Box | QFrame::Plain);
    pTrends->setAutoFillBackground(true);
    // Big arrows lead each sentence: the direction is what a class sees
    // from the back of the room.
    QFont arrowFont = font();
    arrowFont.setPixelSize(20);
    arrowFont.setBold(true);
    const auto plain = [this](const char *name, const QRect &box) {
        auto *l = Named(new QLabel(pTrends), name);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(box);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    // The names matter: updateTrendBox and Picture find the arrows by them. Each y matches the top
    // of the sentence beside it, 2 and 58.
    for (const auto &[name, text, y] : {std::tuple{"lArrowAcross", "\u2192", 2}, std::tuple{"lArrowDown", "\u2193", 58}}) {
        QLabel *arrow = plain(name, QRect(3, y, 20, 24));
        arrow->setFont(arrowFont);
        arrow->setText(QString::fromUtf8(text));
        arrow->setAccessibleName(QString());
    }
    lTrendAcross = plain("lTrendAcross", QRect(24, 2, 172, 56));
    lTrendDown = plain("lTrendDown", QRect(24, 58, 172, 56));
    auto *more = Named(new TClickLabel(QString(), pTrends), "lTrendMore");
    more->setGeometry(4, 113, 192, 15);
    QPalette link = more->palette();
    link.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    more->setPalette(link);
    QFont underlined = more->font();
    underlined.setUnderline(true);
    more->setFont(underlined);
    lTrendMore = more;
    connect(more, &TClickLabel::clicked, this, [this] {
        Guarded(
            [this] {
                // updateTrendBox leaves the page name in this property; it is empty for a mode
                // without a trend, and then a click opens nothing.
                const QString page = lTrendMore->property("page").toString();
                if (!page.isEmpty())
                    emit openPage(DataFiles::GlossaryPage(page));
            },
            this);
    });
    pTrends->hide();

    lScaleNote = Named(new QLabel(this), "lScaleNote");
    lScaleNote->setTextFormat(Qt::PlainText);
    lScaleNote->setGeometry(339, 542, 286, 16);
    lScaleNote->hide();
    cbTrends->setText(tr("Show trend arrows"));
    cbTrends->setToolTip(tr("How the property shown changes across a period and down a group"));
}

void TTableTab::SetTrendArrows(bool on) { cbTrends->setChecked(on); }

bool TTableTab::TrendArrowsShown() const { return pTrends && !pTrends->isHidden(); }

QString TTableTab::TrendText() const
{
    if (!TrendArrowsShown())
        return {};
    // Without a sentence for the group the join ends in a space, which trimmed takes off.
    return QStringList{lTrendAcross->text(), lTrendDown->text()}.join(QLatin1Char(' ')).trimmed();
}

// Fits the box to the mode now chosen and to the check mark, so it has to run after either
// changes.
void TTableTab::updateTrendBox()
{
    cbTrends->setText(tr("Show trend arrows"));
    cbTrends->setToolTip(tr("How the property shown changes across a period and down a group"));
    const int m = cbDisplayMode->currentIndex();
    // The default view colours by no property, so it has no arrows even with the box checked; the
    // check mark stays for the next mode.
    const bool shown = cbTrends->isChecked() && m != DisplayModes::DefaultView;
    pTrends->setVisible(shown);
    if (!shown)
        return;
    pTrends->raise();
    const TTrend *trend = trendOf(m);
    const QString across = trend ? trendText(trend->across)
                                 : tr("This property has no simple trend: its values rise and fall across a period.");
    const QString down = trend ? trendText(trend->down) : QString();
    lTrendAcross->setText(across);
    lTrendDown->setText(down);
    // A mode without a trend has one sentence only, and a down arrow with nothing beside it would
    // mislead.
    pTrends->findChild<QLabel *>(QStringLiteral("lArrowDown"))->setVisible(!down.isEmpty());
    lTrendMore->setVisible(trend != nullptr);
    lTrendMore->setText(trend ? tr("Why? Read: %1").arg(trendText(trend->topic)) : QString());
    lTrendMore->setProperty("page", trend ? QString::fromLatin1(trend->page) : QString());
}

} // namespace pt
