// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmSplash.h"
#include "model/Version.h"
#include "widgets/Fonts.h"

#include "widgets/Artwork.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(600, 153);
    setWindowOpacity(222.0 / 255.0);

    auto *picture = new QLabel(this);
    picture->setGeometry(0, 0, 600, 153);
    picture->setPixmap(Artwork::SplashBanner());

    m_title = new QLabel(QString::fromLatin1(pt::Version::ProductName) + QLatin1Char(' ') + pt::Version::Text(), this);
    m_title->setFont(pt::UiFont(19, true));
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    m_title->move(136, 52);
    m_title->adjustSize();

    m_date = new QLabel(QString::fromLatin1(pt::Version::SplashDate), this);
    m_date->setFont(pt::UiFont(13));
    m_date->setStyleSheet(QStringLiteral("color: white;"));
    m_date->move(138, 82);
    m_date->adjustSize();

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
