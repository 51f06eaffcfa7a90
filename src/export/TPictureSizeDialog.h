// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <functional>

class QComboBox;
class QFormLayout;
class QSpinBox;

namespace pt {

/// How large an exported picture is: a sheet of paper for SVG and PDF, a
/// number of pixels for PNG.
struct TPictureSize
{
    bool raster = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QSize pixels;
};

/// Asks for the sheet (A4 to A0, upright or across) or the pixel size of
/// an exported picture; the pixel height follows the width so the picture
/// keeps its shape. Its texts follow a language change while it is open.
class TPictureSizeDialog : public QDialog
{
    Q_OBJECT
public:
    /// The sheets on offer, smallest first.
    static const QList<QPageSize::PageSizeId> &Sheets();
    /// Widest PNG on offer, in pixels.
    static constexpr int MaxPixels = 12000;

    /// Asks for size (its raster field says which kind), starting from what
    /// it holds; false when the user cancelled. picture is the picture's
    /// own size, whose shape the pixel size keeps.
    static bool Ask(QWidget *parent, QSizeF picture, TPictureSize &size);

    /// Answers instead of the dialog (nullptr restores the dialog).
    using Hook = std::function<bool(TPictureSize &size)>;
    static void SetTestHook(Hook hook);

protected:
    void changeEvent(QEvent *event) override;

private:
    TPictureSizeDialog(QWidget *parent, QSizeF picture, const TPictureSize &size);
    void retranslateUi();
    TPictureSize chosen() const;
    void widthChanged(int width);

    QSizeF m_picture;
    TPictureSize m_size;
    QFormLayout *m_form = nullptr;
    QComboBox *m_sheet = nullptr;
    QComboBox *m_orientation = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
};

} // namespace pt
