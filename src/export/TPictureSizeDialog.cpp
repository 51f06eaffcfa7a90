// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPictureSizeDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

namespace pt {

namespace {
TPictureSizeDialog::Hook &hook()
{
    static TPictureSizeDialog::Hook h;
    return h;
}
} // namespace

const QList<QPageSize::PageSizeId> &TPictureSizeDialog::Sheets()
{
    static const QList<QPageSize::PageSizeId> sheets{QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A1,
                                                      QPageSize::A0};
    return sheets;
}

void TPictureSizeDialog::SetTestHook(Hook h) { hook() = std::move(h); }

bool TPictureSizeDialog::Ask(QWidget *parent, QSizeF picture, TPictureSize &size)
{
    if (hook())
        return hook()(size);
    TPictureSizeDialog dialog(parent, picture, size);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    size = dialog.chosen();
    return true;
}

TPictureSizeDialog::TPictureSizeDialog(QWidget *parent, QSizeF picture, const TPictureSize &size)
    : QDialog(parent), m_picture(picture), m_size(size)
{
    setObjectName(QStringLiteral("pictureSizeDialog"));
    m_form = new QFormLayout(this);
    // Each field with its caption before it (set by retranslateUi).
    const auto row = [this](QWidget *field) {
        auto *label = new QLabel(this);
        label->setBuddy(field);
        m_form->addRow(label, field);
    };
    if (size.raster) {
        m_width = new QSpinBox(this);
        m_width->setObjectName(QStringLiteral("pictureWidth"));
        m_width->setRange(16, MaxPixels);
        m_height = new QSpinBox(this);
        m_height->setObjectName(QStringLiteral("pictureHeight"));
        m_height->setRange(1, MaxPixels * 4);
        m_height->setReadOnly(true);
        m_height->setButtonSymbols(QAbstractSpinBox::NoButtons);
        row(m_width);
        row(m_height);
        connect(m_width, &QSpinBox::valueChanged, this, &TPictureSizeDialog::widthChanged);
        m_width->setValue(size.pixels.width() > 0 ? size.pixels.width() : 2400);
        widthChanged(m_width->value());
    } else {
        m_sheet = new QComboBox(this);
        m_sheet->setObjectName(QStringLiteral("pictureSheet"));
        for (QPageSize::PageSizeId id : Sheets())
            m_sheet->addItem(QPageSize::name(id), int(id));
        m_sheet->setCurrentIndex(std::max(0, int(Sheets().indexOf(size.paper))));
        m_orientation = new QComboBox(this);
        m_orientation->setObjectName(QStringLiteral("pictureOrientation"));
        m_orientation->addItem(QString(), int(QPageLayout::Landscape));
        m_orientation->addItem(QString(), int(QPageLayout::Portrait));
        m_orientation->setCurrentIndex(size.orientation == QPageLayout::Landscape ? 0 : 1);
        row(m_sheet);
        row(m_orientation);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_form->addRow(buttons);
    retranslateUi();
}

void TPictureSizeDialog::retranslateUi()
{
    const auto caption = [this](QWidget *field, const QString &text) {
        if (auto *label = qobject_cast<QLabel *>(m_form->labelForField(field)))
            label->setText(text);
    };
    if (m_size.raster) {
        setWindowTitle(tr("Picture size"));
        m_width->setSuffix(tr(" px"));
        m_height->setSuffix(tr(" px"));
        caption(m_width, tr("&Width:"));
        caption(m_height, tr("Height:"));
    } else {
        setWindowTitle(tr("Paper size"));
        m_orientation->setItemText(0, tr("Landscape"));
        m_orientation->setItemText(1, tr("Portrait"));
        caption(m_sheet, tr("&Paper:"));
        caption(m_orientation, tr("&Orientation:"));
    }
    // Wide enough for its title beside the title bar's buttons, which
    // would otherwise cut it short ("Tamañ... papel").
    const int titleRoom = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) + 140;
    setMinimumWidth(std::max(minimumSizeHint().width(), titleRoom));
}

void TPictureSizeDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TPictureSizeDialog::widthChanged(int width)
{
    if (m_picture.isEmpty())
        return;
    m_height->setValue(std::max(1, int(std::lround(width * m_picture.height() / m_picture.width()))));
}

TPictureSize TPictureSizeDialog::chosen() const
{
    TPictureSize size = m_size;
    if (size.raster) {
        size.pixels = QSize(m_width->value(), m_height->value());
    } else {
        size.paper = QPageSize::PageSizeId(m_sheet->currentData().toInt());
        size.orientation = QPageLayout::Orientation(m_orientation->currentData().toInt());
    }
    return size;
}

} // namespace pt
