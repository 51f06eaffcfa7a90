// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TableDrawing.h"
#include "TileBoard.h"

#include <QFont>
#include <QHash>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QTimer;

namespace pt {

/// The drawn part of the periodic-table tab: the 118 tiles, the key tile,
/// the group and period numbers, the series captions, the connector strips
/// and the element-name box. It paints a TTileBoard and reports what the
/// mouse does over each tile part; everything else on the tab is a real
/// widget lying on top of it.
class TTableSurface : public QWidget
{
    Q_OBJECT
public:
    TTableSurface(const TTileBoard &board, QWidget *parent = nullptr);

    /// Fonts of the tiles: 11 px for numbers and values, bold 13 px for
    /// symbols, 13 px for the group and period numbers.
    static QFont SmallFont();
    static QFont SymbolFont();
    static QFont CaptionFont();

    /// The metrics the tile board lays out its labels with.
    static TTileFonts TileFonts();

    /// Tooltips of the symbol labels, by atomic number.
    void setHints(const std::array<QString, ElementCount + 1> &hints) { m_hints = hints; }
    QString hint(int n) const { return IsElement(n) ? m_hints[n] : QString(); }

    /// What tile n shows now, for assistive technology; set by the tab.
    void setDescriber(std::function<QString(int)> describe) { m_describe = std::move(describe); }
    /// Words that follow a tile's name while tiles are lit ("found", "not
    /// found"); empty for none.
    void setLitWords(std::function<QString(int)> words) { m_litWords = std::move(words); }
    /// "Iron, Fe, 26": the element's name in the current language, its
    /// symbol and its number.
    QString AccessibleTileName(int n) const;
    QString TileDescription(int n) const { return m_describe && IsElement(n) ? m_describe(n) : QString(); }

    /// The tile the keyboard focus is on (0 before the table had focus).
    int FocusTile() const { return m_focusTile; }
    /// Moves the keyboard focus to tile n, as if pointed at.
    void SetFocusTile(int n);
    /// Does what a left click on tile n does.
    void ActivateTile(int n);

    /// What has been typed on the table so far, and the tiles it marks
    /// (see TypeToFind); both empty when no typing is under way.
    const QString &TypedText() const { return m_typed; }
    const QList<int> &MarkedTiles() const { return m_marked; }
    /// Ends the typing and takes the marks away.
    void EndTyping();

    /// Sets the series captions and the accessible name in the interface
    /// language.
    void RetranslateUi();

    /// Repaints every tile and nothing else of the tab.
    void updateTiles() { update(m_tileRegion); }
    /// The drawing of the table, which exports share.
    TTableDrawing &drawing() { return m_drawing; }

signals:
    /// The pointer moved over a tile (any part) or the key tile.
    void tileMouseMove(int n);
    /// The pointer moved over the bare tab background.
    void bareMouseMove();
    /// A button went down on a tile part; held has every button now down.
    void tileMouseDown(int n, TilePart part, Qt::MouseButtons held);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    /// The tab shows its menu, everywhere (over a tile, with the element's
    /// page on top).
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool overDecoration(QPoint p) const;
    void paintFocusFrame(QPainter &p);
    void paintMarks(QPainter &p, const QRegion &dirty);
    /// Adds text to what was typed; false when it is no letter to find by.
    bool typeToFind(const QString &text);

    const TTileBoard &m_board;
    TTableDrawing m_drawing;
    std::vector<QRect> m_shapes;
    std::array<QString, ElementCount + 1> m_hints;
    QRegion m_tileRegion;
    bool m_handCursor = false;
    int m_focusTile = 0;
    // The frame shows only while the keyboard drives the focus.
    bool m_keyboardFocus = false;
    std::function<QString(int)> m_describe;
    std::function<QString(int)> m_litWords;
    QString m_typed;
    QList<int> m_marked;
    QTimer *m_typingPause = nullptr;
};

} // namespace pt
