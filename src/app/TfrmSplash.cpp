// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmSplash.h"

#include "Artwork.h"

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

    m_title = new QLabel(QStringLiteral("Periodic Table v2.9"), this);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(19);
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    m_title->move(136, 52);
    m_title->adjustSize();

    m_date = new QLabel(QStringLiteral("January 20th 2007"), this);
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPixelSize(13);
    m_date->setFont(plain);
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
