// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmSplash.h"
#include "model/Version.h"
#include "widgets/Artwork.h"
#include "widgets/Fonts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace pt {

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Artwork::SplashWidth, Artwork::SplashHeight);
    setWindowOpacity(222.0 / 255.0);

    auto *picture = new QLabel(this);
    picture->setGeometry(0, 0, Artwork::SplashWidth, Artwork::SplashHeight);
    picture->setPixmap(Artwork::SplashBanner());

    // White text through the palette (a style sheet would bring in the
    // style-sheet machinery before the first window shows). The labels span
    // the room up to the tiles, one line of their face high (23 and 16 px,
    // what they measure sized to their text), so that no font has to be
    // loaded and measured before the splash is on the screen.
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    auto label = [this, &white](const QString &text, const QFont &font, QPoint at, int height) {
        auto *l = new QLabel(text, this);
        l->setFont(font);
        l->setPalette(white);
        l->setGeometry(QRect(at, QSize(Artwork::SplashTilesLeft - at.x(), height)));
        return l;
    };
    m_title = label(QString::fromLatin1(pt::Version::ProductName) + QLatin1Char(' ') + pt::Version::Text(),
                    pt::UiFont(19, true), QPoint(136, 52), 23);
    m_date = label(QString::fromLatin1(pt::Version::SplashDate), pt::UiFont(13), QPoint(138, 82), 16);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1.setInterval(TimerInterval);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);
    Timer1.start();
}

void TfrmSplash::Timer1Timer()
{
    Timer1.stop();
    hide();
}

} // namespace pt
