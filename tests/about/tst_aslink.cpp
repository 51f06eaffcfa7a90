// SPDX-License-Identifier: GPL-3.0-or-later
// The link label: what a click opens, how the shadow and the size follow
// the properties, the hover colour and the accelerator.
#include "about/TASLink.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ErrorBox.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace pt;

namespace {

// Centre of the pixels of one colour in a grab of the label.
QPointF centroid(const QImage &image, bool (*match)(QRgb))
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y))) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isBlue(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90;
}

// A label on a white window, so grabs show what the user sees.
struct Stage
{
    QWidget window;
    TASLink *link = new TASLink(&window);
    Stage()
    {
        window.resize(300, 120);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, Qt::white);
        window.setPalette(p);
        window.setAutoFillBackground(true);
        QFont f = link->font();
        f.setPixelSize(24);
        link->setFont(f);
        link->move(20, 20);
    }
};

} // namespace

class TestASLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup()
    {
        pt::DesktopOpen::SetTestHook(nullptr);
        pt::DesktopOpen::SetTestOutcome(true);
        pt::ErrorBox::SetTestHook(nullptr);
    }
    void defaults();
    void click_data();
    void click();
    void shadowOffsets_data();
    void shadowOffsets();
    void shadowSizeGrowsLabel();
    void disabledLook();
    void emptyCaptionKeepsLineHeight();
    void rightAlignedKeepsRightEdge();
    void hoverColourRestored();
    void acceleratorMovesFocus();
    void refusedAddressIsShown_data();
    void refusedAddressIsShown();
    void accessibleLink();

private:
    QList<QUrl> m_opened;
};

void TestASLink::init()
{
    m_opened.clear();
    pt::DesktopOpen::SetTestHook([this](const QUrl &url) { m_opened.append(url); });
}

void TestASLink::defaults()
{
    TASLink link;
    QCOMPARE(link.size(), QSize(65, 17));
    QVERIFY(link.AutoSize());
    QVERIFY(link.ShowAccelChar());
    QVERIFY(link.Transparent());
    QVERIFY(!link.ShowFocus());
    QVERIFY(!link.WordWrap());
    QCOMPARE(link.ShadowSize(), 1);
    QCOMPARE(link.ShadowPos(), spLeftTop);
    QCOMPARE(link.ShadowColor(), link.palette().color(QPalette::Light));
    QCOMPARE(link.LinkColor(), QColor(0, 0, 255));
    QCOMPARE(link.URLType(), utMailto);
    QVERIFY(link.URLEnabled() && link.URLTypeAdd());
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
}

void TestASLink::click_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("opened"); // empty: nothing opened
    const QString longPath = "example.org/" + QString(90, QLatin1Char('p'));
    QTest::newRow("mail, default") << "someone@example.org" << int(utMailto) << true << true
                                   << "mailto:someone@example.org";
    QTest::newRow("bare caption") << "mailto:someone@example.org" << int(utMailto) << false << true
                                  << "mailto:someone@example.org";
    QTest::newRow("http") << "example.org" << int(utHttp) << true << true << "http://example.org";
    QTest::newRow("https") << "example.org/a b" << int(utHttps) << true << true << "https://example.org/a b";
    QTest::newRow("news") << "comp.lang" << int(utNews) << true << true << "news:comp.lang";
    QTest::newRow("longer than 79, whole") << longPath << int(utHttp) << true << true << "http://" + longPath;
    QTest::newRow("link off") << "example.org" << int(utHttp) << true << false << "";
    QTest::newRow("empty caption") << "" << int(utHttp) << true << true << "";
}

void TestASLink::click()
{
    Stage stage;
    TASLink *link = stage.link;
    QFETCH(QString, caption);
    QFETCH(int, type);
    QFETCH(bool, add);
    QFETCH(bool, enabled);
    link->setCaption(caption);
    link->setURLType(TURLType(type));
    link->setURLTypeAdd(add);
    link->setURLEnabled(enabled);
    QSignalSpy clicks(link, &TASLink::clicked);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clicks.size(), 1);
    QFETCH(QString, opened);
    QCOMPARE(m_opened.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(m_opened.first().toString(), opened);
}

void TestASLink::shadowOffsets_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("shadowMinusText");
    QTest::newRow("left top") << int(spLeftTop) << QPoint(-6, -6);
    QTest::newRow("left bottom") << int(spLeftBottom) << QPoint(-6, 6);
    QTest::newRow("right bottom") << int(spRightBottom) << QPoint(6, 6);
    QTest::newRow("right top") << int(spRightTop) << QPoint(6, -6);
}

void TestASLink::shadowOffsets()
{
    // A dot is small enough that text and shadow do not overlap.
    Stage stage;
    TASLink *link = stage.link;
    link->setCaption(QStringLiteral("."));
    link->setFontColor(Qt::blue);
    link->setShadowColor(Qt::red);
    link->setShadowSize(6);
    QFETCH(int, position);
    QFETCH(QPoint, shadowMinusText);
    link->setShadowPos(TShadowPosition(position));
    const QImage image = link->grab().toImage();
    const QPointF delta = centroid(image, isRed) - centroid(image, isBlue);
    QCOMPARE(delta.toPoint(), shadowMinusText);
}

void TestASLink::shadowSizeGrowsLabel()
{
    Stage stage;
    TASLink *link = stage.link;
    link->setCaption(QStringLiteral("example.org"));
    link->setShadowPos(spRightBottom);
    link->setShadowSize(0);
    const QSize flat = link->size();
    link->setShadowSize(2);
    QCOMPARE(link->size(), flat + QSize(2, 2));
}

void TestASLink::disabledLook()
{
    // Disabled with no shadow: grey text over a 1-pixel highlight shadow below right.
    Stage stage;
    TASLink *link = stage.link;
    QPalette p = link->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::blue);
    p.setColor(QPalette::Light, Qt::red);
    link->setPalette(p);
    link->setShadowColor(Qt::green);
    link->setShadowSize(0);
    link->setCaption(QStringLiteral("I"));
    link->setEnabled(false);
    const QImage image = link->grab().toImage();
    const QPointF delta = centroid(image, isRed) - centroid(image, isBlue);
    QVERIFY2(delta.x() > 0.5 && delta.y() > 0.5, qPrintable(QStringLiteral("%1,%2").arg(delta.x()).arg(delta.y())));
    link->setEnabled(true);
    QCOMPARE(centroid(link->grab().toImage(), isRed), QPointF(-1, -1));
}

void TestASLink::emptyCaptionKeepsLineHeight()
{
    Stage stage;
    TASLink *link = stage.link;
    link->setCaption(QStringLiteral("Ag"));
    const int lineHeight = link->height();
    link->setCaption(QString());
    QCOMPARE(link->height(), lineHeight);
    link->setCaption(QStringLiteral("&"));
    QCOMPARE(link->height(), lineHeight);
    QVERIFY(link->width() > 2);
}

void TestASLink::rightAlignedKeepsRightEdge()
{
    Stage stage;
    TASLink *link = stage.link;
    link->setAlignment(TLabelAlignment::Right);
    link->setCaption(QStringLiteral("ab"));
    const int right = link->geometry().right();
    const int width = link->width();
    link->setCaption(QStringLiteral("abcdefgh"));
    QCOMPARE(link->geometry().right(), right);
    QVERIFY(link->width() > width);
    link->setAlignment(TLabelAlignment::Left);
    const int left = link->x();
    link->setCaption(QStringLiteral("ab"));
    QCOMPARE(link->x(), left);
}

void TestASLink::hoverColourRestored()
{
    Stage stage;
    TASLink *link = stage.link;
    link->setCaption(QStringLiteral("example.org"));
    link->setFontColor(Qt::darkGreen);
    link->setLinkColor(Qt::red);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(22, 22));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(link->FontColor(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->FontColor(), QColor(Qt::darkGreen));
}

void TestASLink::acceleratorMovesFocus()
{
    Stage stage;
    auto *edit = new QLineEdit(&stage.window);
    edit->move(20, 60);
    auto *other = new QLineEdit(&stage.window);
    other->move(20, 90);
    stage.link->setCaption(QStringLiteral("&Name"));
    stage.link->setFocusControl(edit);
    stage.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&stage.window));
    other->setFocus();
    QTest::keyClick(&stage.window, Qt::Key_N, Qt::AltModifier);
    QVERIFY(edit->hasFocus());
    // Without the accelerator character shown, the key does nothing.
    other->setFocus();
    stage.link->setShowAccelChar(false);
    QTest::keyClick(&stage.window, Qt::Key_N, Qt::AltModifier);
    QVERIFY(other->hasFocus());
    // The label forgets a focus control that is destroyed.
    delete edit;
    QCOMPARE(stage.link->FocusControl(), nullptr);
}

void TestASLink::refusedAddressIsShown_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("messages");
    const QString refused = QStringLiteral("This desktop has no program that opens the address\nmailto:someone@example.org");
    QTest::newRow("desktop refuses") << false << true << QStringList{refused};
    QTest::newRow("desktop opens") << true << true << QStringList{};
    QTest::newRow("link off") << false << false << QStringList{};
}

// A desktop without a mail or web program: the click says so and names
// the whole address, so that the user can copy it.
void TestASLink::refusedAddressIsShown()
{
    QFETCH(bool, opened);
    QFETCH(bool, enabled);
    QStringList shown;
    pt::ErrorBox::SetTestHook([&shown](const QString &text) { shown << text; });
    pt::DesktopOpen::SetTestOutcome(opened);
    Stage stage;
    stage.link->setCaption(QStringLiteral("someone@example.org"));
    stage.link->setURLEnabled(enabled);
    QTest::mouseClick(stage.link, Qt::LeftButton, {}, QPoint(2, 2));
    QTEST(shown, "messages");
}

// A screen reader hears a link, named by its caption and described by
// where it leads, and can press it.
void TestASLink::accessibleLink()
{
    Stage stage;
    stage.link->setCaption(QStringLiteral("example.org"));
    stage.link->setURLType(utHttps);
    stage.window.show();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(stage.link);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Link);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("example.org"));
    QCOMPARE(a->text(QAccessible::Description), QStringLiteral("https://example.org"));
    QVERIFY(a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_opened.size(), 1);
    stage.link->setCaption(QStringLiteral("R&&D &lab"));
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("R&D lab"));
    stage.link->setURLEnabled(false);
    QCOMPARE(a->role(), QAccessible::StaticText);
    QVERIFY(a->actionInterface()->actionNames().isEmpty());
}

QTEST_MAIN(TestASLink)
#include "tst_aslink.moc"
