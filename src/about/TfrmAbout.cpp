// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmAbout.h"

#include "AboutArtwork.h"
#include "AboutCredits.h"
#include "TASLink.h"
#include "model/Version.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace pt {

using pt::Named;

namespace {

QLabel *textLabel(QWidget *parent, const char *name, const QString &text, int x, int y, bool bold = false)
{
    auto *l = Named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(pt::UiFont(11, bold));
    l->move(x, y);
    l->adjustSize();
    return l;
}

void panel(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *f = Named(new QFrame(parent), name);
    f->setGeometry(x, y, w, h);
    f->setFrameShape(QFrame::Box);
    f->setStyleSheet(QStringLiteral("QFrame { background: white; border: 1px solid black; }"));
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Periodic Table"));
    setFixedSize(Width, Height);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    FormCreate();
}

void TfrmAbout::FormCreate()
{
    auto *banner = Named(new QLabel(this), "Image1");
    banner->setGeometry(0, 0, Width, 153);
    banner->setPixmap(AboutArtwork::Banner());
    // Later controls lie on top of earlier ones, as the panels frame them.
    panel(this, "Shape1", 0, 152, Width, 145);
    panel(this, "Shape3", 0, 296, Width, 114);
    panel(this, "Shape2", 0, 409, Width, 30);
    buildUpperBlock();
    buildCredits();
    buildBottomStrip();

    m_sprite = AboutArtwork::Ball();
    m_frame = QImage(TAboutCube::BoxSize, TAboutCube::BoxSize, QImage::Format_RGB32);
    m_frame.fill(Qt::white);
    m_timer.setInterval(FrameInterval);
    ConnectGuarded(&m_timer, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The keyboard reads the box from top to bottom: the two addresses, the
    // button beside them, the credits and the home page at the foot.
    QList<QWidget *> chain;
    for (const char *name : {"ASLink2", "ASLink1", "SpeedButton1", "ASLink4", "ASLink5", "ASLink6", "ASLink7", "ASLink3"})
        chain.append(findChild<QWidget *>(QString::fromLatin1(name)));
    pt::SetFocusChain(chain);
    retranslateUi();
}

void TfrmAbout::buildUpperBlock()
{
    pbAbout = Named(new QWidget(this), "pbAbout");
    pbAbout->setGeometry(8, 160, TAboutCube::BoxSize, TAboutCube::BoxSize);
    pbAbout->setAttribute(Qt::WA_OpaquePaintEvent);
    pbAbout->installEventFilter(this);

    textLabel(this, "lDate", pt::Version::Date(), 152, 232);
    textLabel(this, "lVersion", pt::Version::Text(), 152, 248);

    // The project has no mailbox: its issue tracker is the way to reach it.
    // Its address is longer than a mail address, so both links start at
    // LinkColumn, and their captions end just left of it.
    addressRow("Label2", tr("contact:"), "ASLink2", QString::fromLatin1(AboutCredits::IssuesAddress), 184,
               Qt::red);
    addressRow("Label1", tr("web:"), "ASLink1", QString::fromLatin1(AboutCredits::HomeAddress), 200,
               Qt::blue);

    auto *ok = Named(new QPushButton(tr("&ok"), this), "SpeedButton1");
    ok->setGeometry(512, 264, 81, 25);
    ok->setFont(pt::UiFont(11));
    // Return closes the box: the button is its default and has the
    // keyboard when the box opens (the links follow it in the Tab order).
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ConnectGuarded(ok, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmAbout::buildCredits()
{
    textLabel(this, "Label5", tr("Image Credits"), 4, 302, true);
    // Condensed, so the whole thanks fits on its line.
    auto *thanks =
        textLabel(this, "Label7",
                  tr("Without the permission of these fine fellows and companies this software would be "
                     "severely lacking. Many thanks to you all."),
                  8, 320);
    thanks->setFont(pt::UiCondensedFont(10));
    thanks->adjustSize();
    const char *labelNames[] = {"Label6", "Label8", "Label9", "Label10"};
    const char *linkNames[] = {"ASLink4", "ASLink5", "ASLink6", "ASLink7"};
    for (int i = 0; i < AboutCredits::CreditCount; ++i) {
        const AboutCredits::TCredit &credit = AboutCredits::Credits[i];
        const int y = 344 + 16 * i;
        textLabel(this, labelNames[i], tr(credit.text), 32, y);
        link(linkNames[i], QString::fromLatin1(credit.site), 335, y, QColor(128, 0, 128));
    }
}

void TfrmAbout::buildBottomStrip()
{
    auto *logo = Named(new QLabel(this), "Image2");
    logo->setGeometry(80, 416, 80, 15);
    logo->setPixmap(AboutArtwork::Logo());
    textLabel(this, "Label4", tr("Free software (GPL 3 or later) from"), 168, 416);
    link("ASLink3", QString::fromLatin1(AboutCredits::HomeAddress), 391, 415, QColor(128, 0, 0));
}

void TfrmAbout::addressRow(const char *labelName, const QString &caption, const char *linkName, const QString &address,
                           int y, const QColor &hover)
{
    auto *l = textLabel(this, labelName, caption, 0, y);
    l->setGeometry(LinkColumn - 62, y, 58, l->height());
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    link(linkName, address, LinkColumn, y, hover);
}

TASLink *TfrmAbout::link(const char *name, const QString &caption, int x, int y, const QColor &hover)
{
    auto *l = Named(new TASLink(this), name);
    l->setFont(pt::UiFont(11));
    l->move(x, y);
    l->setFontColor(Qt::black);
    l->setShadowColor(QColor(218, 218, 218));
    l->setURLType(utHttps);
    l->setLinkColor(hover);
    l->setCaption(caption);
    l->setAccessibleName(caption);
    l->setFocusPolicy(Qt::TabFocus); // Enter or Space opens it

    return l;
}

void TfrmAbout::retranslateUi()
{
    const std::pair<const char *, QString> texts[] = {
        {"Label2", tr("contact:")},
        {"Label1", tr("web:")},
        {"Label5", tr("Image Credits")},
        {"Label7", tr("Without the permission of these fine fellows and companies this software would be "
                      "severely lacking. Many thanks to you all.")},
        {"Label6", tr(AboutCredits::Credits[0].text)},
        {"Label8", tr(AboutCredits::Credits[1].text)},
        {"Label9", tr(AboutCredits::Credits[2].text)},
        {"Label10", tr(AboutCredits::Credits[3].text)},
        {"Label4", tr("Free software (GPL 3 or later) from")},
    };
    for (const auto &[name, text] : texts) {
        auto *l = findChild<QLabel *>(QLatin1String(name));
        l->setText(text);
        if (l->alignment() & Qt::AlignRight)
            continue; // the address captions keep their column
        l->adjustSize();
    }
    findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->setText(tr("&ok"));
    // The home page follows its caption on the bottom line.
    const QLabel *from = findChild<QLabel *>(QStringLiteral("Label4"));
    auto *home = findChild<QWidget *>(QStringLiteral("ASLink3"));
    home->move(qMax(391, from->geometry().right() + 5), home->y());
}

void TfrmAbout::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->setFocus(Qt::ActiveWindowFocusReason);
    m_timer.start(); // FormShow
}

void TfrmAbout::hideEvent(QHideEvent *event)
{
    m_timer.stop(); // FormClose, whichever way the box went away
    QDialog::hideEvent(event);
}

void TfrmAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmAbout::Timer1Timer()
{
    m_cube.Step();
    m_frame.fill(Qt::white);
    {
        QPainter p(&m_frame);
        for (int slot = 1; slot <= TAboutCube::CornerCount; ++slot)
            p.drawImage(m_cube.ScreenPosition(m_cube.DrawingSlot(slot)), m_sprite);
    }
    pbAbout->update();
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pbAbout && event->type() == QEvent::Paint) {
        // The frame is composed off-screen and copied in one step.
        QPainter p(pbAbout);
        p.drawImage(0, 0, m_frame);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowAboutBox(QWidget *owner)
{
    auto *box = owner ? owner->findChild<TfrmAbout *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!box)
        box = new TfrmAbout(owner);
    box->ShowModal();
}

} // namespace pt
