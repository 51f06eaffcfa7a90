// SPDX-License-Identifier: GPL-3.0-or-later
// A pop-up menu opened by a button is in the accessibility tree while it
// is open, below its button, so that a screen reader can walk its items.
#include "widgets/PopupMenuAccess.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace pt;

namespace {

// Depth-first search of the tree from the application down.
QAccessibleInterface *findInTree(QAccessibleInterface *at, const QObject *wanted, int depth = 0)
{
    if (!at || depth > 12)
        return nullptr;
    if (at->object() == wanted)
        return at;
    for (int i = 0; i < at->childCount(); ++i)
        if (QAccessibleInterface *found = findInTree(at->child(i), wanted, depth + 1))
            return found;
    return nullptr;
}

} // namespace

class TestPopupMenuAccess : public QObject
{
    Q_OBJECT
private slots:
    void menuHangsBelowItsButton();
};

void TestPopupMenuAccess::menuHangsBelowItsButton()
{
    QWidget window;
    auto *button = new QToolButton(&window);
    button->setText(QStringLiteral("&Language"));
    auto *menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("puLanguage"));
    for (const char *language : {"English", "Deutsch", "Nederlands"})
        menu->addAction(QString::fromLatin1(language));
    QObject::connect(button, &QToolButton::clicked, menu,
                     [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    QAccessibleInterface *early = QAccessible::queryAccessibleInterface(button); // asked before: replaced
    QVERIFY(early);
    SetPopupMenu(button, menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("puLanguage")), menu);

    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface *b = findInTree(root, button);
    QVERIFY(b);
    QCOMPARE(b->role(), QAccessible::ButtonMenu);
    QCOMPARE(b->text(QAccessible::Name), QStringLiteral("Language"));
    QVERIFY(b->state().hasPopup);
    QVERIFY(!b->state().expanded);
    QCOMPARE(b->childCount(), 0);
    QVERIFY(!findInTree(root, menu));

    // Pressed as a screen reader presses it.
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(b->state().expanded);
    QAccessibleInterface *m = findInTree(root, menu);
    QVERIFY2(m, "the open menu is in the tree");
    QCOMPARE(m->role(), QAccessible::PopupMenu);
    QCOMPARE(b->indexOfChild(m), 0);
    QCOMPARE(m->childCount(), 3);
    QCOMPARE(m->child(1)->text(QAccessible::Name), QStringLiteral("Deutsch"));
    QCOMPARE(m->child(1)->role(), QAccessible::MenuItem);

    menu->hide();
    QCOMPARE(b->childCount(), 0);
    QVERIFY(!b->state().expanded);
}

QTEST_MAIN(TestPopupMenuAccess)
#include "tst_popupmenu_access.moc"
