// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <vector>

class QLabel;
class QStyle;

namespace pt {

/// Sets label captions and fits each label to its caption as
/// QWidget::adjustSize does, remembering the size of every caption a label
/// has shown in its font and style: the display modes bring back the same
/// few captions again and again, and measuring one means shaping it.
class TFittedCaptions
{
public:
    void setText(QLabel *label, const QString &text);

private:
    struct TKnown
    {
        const QLabel *label = nullptr;
        QString text;
        QFont font;
        const QStyle *style = nullptr;
        QSize size;
    };
    std::vector<TKnown> m_known;
};

} // namespace pt
